#pragma once

#include "engine/Layer.h"

namespace tavik {

class CRoomInteface;
class CTeamHandle;

/// The screen of a visit to a team dungeon. It shows the hall, a room, or at last the team's formation.
class CFormATeamManage : public Layer {
public:
    enum class Content { Hall = 1, Room = 2 };

    static constexpr int kPriority = 200;
    static constexpr int kButtonPriority = 199;

    explicit CFormATeamManage(int dungeonId);
    ~CFormATeamManage() override;

    bool init() override;
    void update(float seconds) override;

    void changeHallOrRoom(Content content);
    /// A page of the hall has arrived. In a room, that means that the player was removed from it.
    void backToHall();
    void replaceTeamFormation();
    /// Leaves the room or, from the hall, the dungeon.
    void close();

    CTeamHandle* getTeamHandle() const;
    /// The lists of rooms and chat lines follow on the next frame.
    void setUpdataState(bool changed) { m_changed = changed; }

private:
    void loadBaseUi();
    void loadEctypeHall();
    void playBGM();

    int m_dungeonId;
    Content m_content = Content::Hall;
    bool m_changed = false;
    Ref<CRoomInteface> m_hall;
    Ref<CTeamHandle> m_room;
};

/// Asks for the hall again and opens it, after a fight or a formation that came to nothing.
void reenterDungeonHall();

}  // namespace tavik
