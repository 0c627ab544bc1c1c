#pragma once

#include <vector>

#include "core/Ui.h"
#include "stages/StaminaGauge.h"
#include "tables/TollgateString.h"

namespace tavik {

class CListView;
class TableCell;
struct TOLLGATE;

/// The stages of one map and its two awards, with the details of the selected stage and its challenge.
class CTollgateListLayer : public Layer {
public:
    /// What the screen and its cells are looked up by.
    enum class Tag {
        // On the screen.
        Home = 100,
        CommonTab = 777,
        EliteTab = 778,
        Details = 999,
        Drops = 1,  // on the details
        // On a cell, and on its base.
        Frame = 100,
        Icon = 101,
        AwardIcon = Icon,
        Claim = 102,
        StageBase = 103,
        Name = 201,
        Highlight = 450,
        Challenge = 451,
        LockedChallenge = -451,
        AwardBase = 666
    };

    static CTollgateListLayer* create() { return createNode<CTollgateListLayer>(); }

    bool init() override;
    void onExit() override;
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;

    /// The challenge, from behind the check of the backpacks. The button's idx is the stage's id.
    void processFightBtn(CCButton* sender);
    /// The award last claimed has arrived.
    void reNewAwardIcon();
    void updatePower() { m_stamina.refresh(); }

private:
    struct DropIcon {
        Ref<Node> icon;
        DROPGOODSDATA drop;
    };

    static constexpr int kButtonPriority = 2;
    static constexpr int kNoCell = -1;

    // The screen: TollgateListLayer.cpp
    void loadTollgateUi();
    void addTabs();
    void addHead();
    void showFirstSelection();
    void seleteNode(int index);
    void commonList();
    void eliteList();
    void playerMusic();
    void btnCloseCallBack();
    void errorCustoms(int step);
    void breakGuide(int step);

    // The strip: TollgateListCells.cpp
    void createCell(TableCell* cell, int index);
    void addStage(TableCell* cell, int index);
    void addChallengeButton(Node* base, int index, const TOLLCONFIG& config, Tag tag);
    void addAward(TableCell* cell, std::size_t which);
    void callIconBut(int index);
    void lookAward(std::size_t which);
    void getPassAward(std::size_t which);
    /// Null unless that cell is loaded and has such a base.
    Node* baseOf(int index, Tag kind) const;
    static void markSelected(Node* base, bool selected);

    // Details and challenge: TollgateListChallenge.cpp
    void showDetails(const TOLLGATE& stage);
    void addDrops(const TOLLCONFIG& config);
    void btnChallengeCallBack(CCButton* sender);
    bool canAfford(const TOLLCONFIG& config, std::int64_t price);
    void fightReq();

    Ref<CListView> m_table;
    Ref<Node> m_details;
    Ref<CCButton> m_home;
    Ref<CCButton> m_commonTab;
    Ref<CCButton> m_eliteTab;
    StaminaGauge m_stamina;
    std::vector<DropIcon> m_dropIcons;
    int m_mapId = 0;
    int m_selected = kNoCell;
    std::uint32_t m_chosenStageId = 0;
    std::size_t m_claimedAward = 0;
    bool m_fightRequested = false;
    bool m_touchMoved = false;
    bool m_tapped = false;
};

}  // namespace tavik
