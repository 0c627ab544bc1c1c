#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Layer.h"

namespace tavik {

class CBattleGainData;

/// What a team dungeon's result shows.
struct DungeonResult {
    struct Prize {
        std::uint32_t userId = 0;
        std::string memberName;
        std::string iconFile;
        int quality = 0;
        std::string itemName;
        bool fragment = false;
    };

    bool won = false;
    std::vector<Prize> prizes;  ///< By ascending user id.
};

/// The screen after every fight: what it brought, and the way back to where it came from.
class CFightSummary final : public Layer {
public:
    explicit CFightSummary(bool won);
    ~CFightSummary() override;

    bool init() override;
    /// Builds the whole screen of a team dungeon.
    void ectype(const DungeonResult& result);

private:
    enum Priority { kButtonPriority = 99, kOverTeamBoxes = 100, kTeamBoxPriority = 103, kOverBoxes, kBoxPriority };

    /// Adds a node at an offset from the middle of the screen.
    template <class T>
    T* add(T* node, Point offset, const Placement& placement = {}) {
        return place(this, node, kWindowCentre + offset, placement);
    }

    // The common rows and the way back: FightSummary.cpp
    void selectEntrance();
    void loadBaseUi();
    void announceOutcome(bool won, Point offset);
    void earningsAndExp();
    void expProportion();
    void prestige();
    void keepMoney();
    void pickUpMoney(std::uint32_t coins, std::uint32_t stones);
    void addEarningsRow(float y, std::string_view captionKey, std::uint32_t coins, std::string_view otherPicture,
                        std::uint32_t otherAmount);
    void starUi();
    void loadFunctionButton();
    void addExitButton(std::string_view captionKey, Point offset, std::function<void()> leave);
    void confirmCallback();

    // Cards and boxes that turn over, and plundering again: FightSummaryFlips.cpp
    void selfMotionOverTurn();
    void touchOverTrun();
    void touchOverTrunCallBack(std::size_t tapped, Node* button);
    void playSoundAndShowMoney(Node* button);
    void spoilsBox(const std::vector<DungeonResult::Prize>& prizes);
    void ectypeVoerTrun(std::size_t tapped, std::size_t own);
    // The box's button carries `id`.
    Node* addBox(Point offset, std::size_t pulseBeats, Priority priority, std::function<void(Node* button)> tapped,
                 Code id, std::optional<Code> tag = {});
    void turnBox(Node* box, float wait, const Action& then);
    void againLoot();
    void lootAgainRequest();

    // The tower's and the team dungeons' panels: FightSummaryPanels.cpp
    void towerWin();
    void offerRecruiting();
    void recruitShop();
    void ectype();
    void fightLoseHint(Point offset);
    void ectypeFunctionButton();
    void returnRoom();

    CBattleGainData& m_gains;
    bool m_won;
    std::vector<Ref<Node>> m_boxes;
    bool m_confirmShown = false;
    bool m_ownsGains = true;  ///< Until the items list is left to the next plunder.
    bool m_flipSoundOwed = true;
};

inline constexpr std::string_view kFlipSound = "juanzhou.mp3";
inline constexpr std::string_view kCoinsSound = "shouhuotongbi.mp3";

}  // namespace tavik
