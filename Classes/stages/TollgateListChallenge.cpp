// The stage list's detail panel, and the way from its challenge button to the fight.

#include <algorithm>

#include "battle/OpenFightLayer.h"
#include "core/CardRules.h"
#include "core/MainScene.h"
#include "data/Backpacks.h"
#include "data/TollgateData.h"
#include "data/User.h"
#include "net/ReplyFlags.h"
#include "net/Request.h"
#include "stages/StageRules.h"
#include "stages/TollgateListLayer.h"
#include "stages/UnGotoFight.h"
#include "tables/XmlRow.h"
#include "widgets/ItemIcon.h"
#include "widgets/ListView.h"

namespace tavik {
namespace {

constexpr Size kPanel{325, 185};
constexpr Size kFigureBox{150, 70};

// Cards, skills and equipment have folders of their own. Goods are split further by goodsKind, as
// souls and fragments use the folder of the thing they belong to. Other gain types give an empty
// folder.
std::string iconFolder(const DROPGOODSDATA& drop) {
    switch (drop.gainType) {
        case ItemKind::Card:
        case ItemKind::Skill:
        case ItemKind::Equip: return getWay(drop.gainType);
        case ItemKind::Goods: break;
        default: return {};
    }
    constexpr GoodsKind kSkillFragment{13};
    constexpr GoodsKind kEquipFragment{14};
    if (drop.goodsKind == GoodsKind::HolyChip) {
        return "icon/holymonsters/";
    }
    return getWay(drop.goodsKind == GoodsKind::Soul  ? ItemKind::Card
                  : drop.goodsKind == kSkillFragment ? ItemKind::Skill
                  : drop.goodsKind == kEquipFragment ? ItemKind::Equip
                                                     : ItemKind::Goods);
}

/// Where the first drops are shown.
std::vector<float> dropColumns(const TOLLCONFIG& config) {
    // The columns also decide how many drops are read, as addDrops takes drops[i] for column i.
    // One column stands in the middle of the 325 wide panel, and it relies on showDetails having
    // ruled out an empty list.
    if (config.kind == StageKind::Pick) {
        return {162.5f};
    }
    // Two columns need two drops, hence the size check. They stand 70 to either side of the
    // middle.
    if (config.kind == StageKind::Boss && config.drops.size() > 1) {
        return {92.5f, 232.5f};
    }
    return {};
}

bool isAnyPackFull() {
    const USERDATA& user = player();
    // One full pack is enough for the warning. The largest of the four counts is compared, and a
    // count equal to kPackSize is already full.
    return CardListIsOverFlow(1) ||
           std::max({user.equipCount, user.goodsCount, user.skillCount, user.fragmentCount}) >= kPackSize;
}

void advanceTutorial(int stageId) {
    // The server does not hear of the last step until the tutorial is over.
    constexpr int kLastGuidedFight = 15;
    // A reference, so the increment below changes the player's own step. Step 0 means that there
    // is nothing to advance.
    int& step = player().guideStep;
    if (step == 0) {
        return;
    }
    // The old step is compared and the new one is sent: step 6 becomes 7 and the server gets 7.
    // Step 15 becomes 16 without a request.
    if (step++ != kLastGuidedFight) {
        request(Request::TutorialStep).u8(step).send();
    }
    statisticalData(strFormat("BATTLE%d", stageId - 1000), "", 1);
}

}  // namespace

void CTollgateListLayer::showDetails(const TOLLGATE& stage) {
    // The stage must have a row in CTollgateString, because the result is dereferenced at once.
    const TOLLCONFIG& config = *CTollgateString::Get()->Find(stage.id);
    m_details = place(this, nineSlice("ui/promptBoxBg.png", kPanel), {195, 388}, {.z = 1, .tag = Tag::Details});
    const auto addFigure = [this](const std::string& words, Point at, int z, Colour colour = kCream) {
        place(m_details, getLabel(words, 20, colour, kFigureBox, Align::Left), at, {.z = z});
    };
    place(m_details, getLabel(config.description, 20, kCream, {300, 90}, Align::Left), {160, 135}, {.z = 1});
    addFigure(text("W_XIAOHAO") + config.staminaCost, {260, 30}, 2);
    addFigure(text("FUBEN_TZCS") + ":", {90, 30}, 1);
    addFigure(strFormat("%d/%d", stage.triesToday, int{config.dailyLimit}), {182, 30}, 1, kGreen);
    addFigure(text("W_HUODEJY") + config.experience, {260, 0}, 4);
    addFigure(text("J_CHUSHOUHDTQ") + config.coins, {90, 0}, 3);
    if (config.kind != StageKind::Normal && !config.drops.empty()) {
        addDrops(config);
    }
}

void CTollgateListLayer::addDrops(const TOLLCONFIG& config) {
    // The drops panel is a child of the details panel, so it goes when that is removed. Its x of
    // 725 is counted from the left edge of that panel and puts it far to the right.
    Node* panel = place(m_details, nineSlice("ui/promptBoxBg.png", kPanel), {725, 92.5}, {.z = 5, .tag = Tag::Drops});
    place(panel, getLabel(text("W_RANDOM"), 20, kWhite, kFigureBox), {162.5, 140});
    const std::vector<float> columns = dropColumns(config);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const DROPGOODSDATA& drop = config.drops[i];
        const bool isGoods = drop.gainType == ItemKind::Goods;
        // If getShop gives no icon, nothing is recorded in m_dropIcons, but the drop's name is
        // still shown. The drop is stored beside its icon so that the two stay matched.
        if (Node* icon = getShop(drop.quality, iconFolder(drop) + drop.iconName, isGoods, drop.goodsKind)) {
            m_dropIcons.push_back({place(panel, icon, {columns[i], 69.5}, {.z = 1}), drop});
        }
        place(panel, fitText(getLabel(drop.name, 20, kCream, kFigureBox)), {columns[i], 110}, {.z = 1});
    }
}

void CTollgateListLayer::btnChallengeCallBack(CCButton* sender) {
    if (isAnyPackFull()) {
        return scene().replacePackageMsg(PackWarning::BeforeStageFight, sender);
    }
    statisticalData("GAMEMAP", "", 1);
    processFightBtn(sender);
}

void CTollgateListLayer::processFightBtn(CCButton* sender) {
    // A second tap during the half second before the request must not start another fight. The
    // flag is set only after the checks below have passed, so a refused try can be repeated.
    if (m_fightRequested) {
        return;
    }
    advanceTutorial(sender->getIdx());
    // Kept in a member because fightReq runs later and takes no argument. Stage 1003 gives
    // position 3 for setMapIdx, which counts from 1, and index 2 for setChosenIdx, which counts
    // from 0.
    m_chosenStageId = sender->getIdx();
    scene().setMapIdx(positionOfStage(m_chosenStageId));
    CTollgateData& data = *CTollgateData::Get();
    data.setChosenStage(m_chosenStageId);
    // The strip can be touched under the backpack warning, but the stars belong to the stage that is fought.
    data.setChosenIdx(positionOfStage(m_chosenStageId) - 1);

    const TOLLGATE* stage = data.getChosenStage();
    const TOLLCONFIG* config = CTollgateString::Get()->Find(m_chosenStageId);
    if (!stage || !config) {
        return;
    }
    // Uses the same rule as the caption that showPrice put on the button, so the price checked
    // matches the price shown for the same number of tries.
    const std::int64_t price = priceOfTry(stage->triesToday, config->dailyLimit);
    if (!canAfford(*config, price)) {
        return;
    }
    m_fightRequested = true;
    sender->setDisable(true);
    place(getParent(), COpenFightLayer::create(), {}, {.z = COpenFightLayer::kZ})->Close();
    scheduleOnce(&CTollgateListLayer::fightReq, 0.5f);
    if (price > 0) {
        statisticalData("MAGICSTONE_MAP", "", 1);
    }
}

// Tells the player what is short. The server does the charging.
bool CTollgateListLayer::canAfford(const TOLLCONFIG& config, std::int64_t price) {
    // Premium currency is checked before stamina, so a player short of both is told only about the
    // currency. A free try has price 0 and passes with an empty purse.
    if (player().premium < price) {
        prompt(text("J_XSBZQXZQT"));
        return false;
    }
    if (player().stamina < wholeNumber(config.staminaCost)) {
        CUnGotoFight::instance(this);
        return false;
    }
    return true;
}

void CTollgateListLayer::fightReq() {
    request(Request::StageFight).u32(m_chosenStageId).sendAndWait();
    const Point offset = m_table->getContentOffset();
    // Saves where the strip stands for the return from the fight. A positive y is cut to 0, so 12
    // becomes 0 while -30 stays. CMainScene::replaceAreaMap clears both the offset and the flag.
    scene().setContentOffset({offset.x, std::min(offset.y, 0.0f)});
    scene().setConOFlag(true);
    C_iMapId = static_cast<int>(m_chosenStageId);
}

}  // namespace tavik
