#pragma once

#include <memory>

#include "engine/Label.h"
#include "tables/EctypeXML.h"
#include "widgets/ListView.h"

namespace tavik {

class CEctypeData;
class CWorldChatData;

/// The hall of a team dungeon: what it drops, its rooms, and the latest lines of the world chat.
class CRoomInteface : public Layer {
public:
    /// What the hall's tables are looked up by.
    enum class Tag { ChatTable = 10000, RoomTable = 10001, DropTable = 10002 };

    explicit CRoomInteface(int dungeonId);

    bool init() override;
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;

    /// Until this is first called, no room can be made or joined.
    void renewCanFightNumber();
    void renewTalkList();
    void renewRoomList();

private:
    void ectype();
    void roomList();
    void chatModule();
    void loadAllTableView();
    void talkCell(TableCell* cell, std::size_t index) const;
    void roomCell(TableCell* cell, std::size_t index);
    void goodsCell(TableCell* cell, int equipId);

    bool refuseWithoutEntries() const;
    void callCreateRoom();
    void joinRoom(int number);
    void goodsInfoCheck(int equipId);

    ECTYPECELL m_dungeon;
    std::shared_ptr<CEctypeData> m_data;
    std::shared_ptr<const CWorldChatData> m_chat;
    Ref<CListView> m_talkList;
    Ref<CListView> m_roomList;
    Ref<Label> m_entries;
    int m_usedEntries = 0;
    int m_allowedEntries = 0;
    bool m_isClick = true;  ///< The last touch did not scroll the drops.
};

}  // namespace tavik
