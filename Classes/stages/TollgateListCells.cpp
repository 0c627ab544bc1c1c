// The stage list's strip: a cell for each stage, then one for each award.

#include "backpack/PropsTips.h"
#include "core/CardRules.h"
#include "core/MainScene.h"
#include "data/ItemTables.h"
#include "data/TollgateData.h"
#include "net/Request.h"
#include "stages/StageLook.h"
#include "stages/StageRules.h"
#include "stages/TollgateListLayer.h"
#include "widgets/Effects.h"
#include "widgets/ListView.h"

namespace tavik {
namespace {

constexpr float kRestingY = 58;
// Raised far enough to show the challenge button beneath, and no further: the name then keeps clear of the strip
// panel's top rule.
constexpr float kRaisedY = 84;
constexpr Point kIconAt{72, 73.5};
// Relative to the base's lower left corner, so the button moves with it: its centre is at y 21
// while the base rests and at 47 once it is raised.
constexpr Point kButtonAt{72, -37};

std::string_view basePicture(StageKind kind) {
    switch (kind) {
        case StageKind::Normal: return "tollgate/zd01.png";
        case StageKind::Pick: return "tollgate/zd02.png";
        default: return "tollgate/zd03.png";
    }
}

void addName(Node* base, std::string_view name) {
    place(base, fitText(getLabel(name, 20, kCream, {150, 30})), {72, 155},
          {.z = 2, .tag = CTollgateListLayer::Tag::Name});
}

void addStar(Node* base, float x, bool earned) {
    place(base, sprite("tollgate/star1.png"), {x, 25}, {.z = 20, .scale = 0.5f});
    if (earned) {
        place(base, sprite("tollgate/star2.png"), {x, 25}, {.z = 21, .scale = 0.5f});
    }
}

void showPrice(CCButton* button, std::int64_t price) {
    // A free try shows only the picture. A paid one shows the price as its caption, moved right to
    // make room for the currency icon.
    if (price == 0) {
        place(button, sprite("ui/zhan.png"), {}, {.z = 32});
        return;
    }
    button->setCaption(std::to_string(price) + text("P_XIANSHI"), 23);
    button->caption()->setPositionX(20);
    place(button, sprite("ui/xianshi.png"), {-38, 0}, {.z = 32});
}

int stageCount() {
    return static_cast<int>(CTollgateData::Get()->GetTollPack().size());
}

}  // namespace

// Cell indices run through the stages first and then the awards: with 10 stages, index 11 is award
// 1. The subtraction cannot go below zero, because smaller indices were taken by the first branch.
// An index past the last award leaves the cell empty.
void CTollgateListLayer::createCell(TableCell* cell, int index) {
    if (index < stageCount()) {
        addStage(cell, index);
    } else if (const std::size_t which = index - stageCount(); which < CTollgateData::Get()->getAward().size()) {
        addAward(cell, which);
    }
}

void CTollgateListLayer::addStage(TableCell* cell, int index) {
    CTollgateData& data = *CTollgateData::Get();
    const std::uint32_t stageId = data.GetTollPack().at(index).id;
    const TOLLCONFIG* config = CTollgateString::Get()->Find(stageId);
    // A stage without a table row is reported and its cell stays empty. It still takes up its
    // index, so the cells after it keep their places.
    if (!config) {
        return reportDataError("mapid error!", "not mapid: %d", static_cast<int>(stageId));
    }
    Node* base = place(cell, sprite(basePicture(config->kind)), {0, kRestingY},
                       {.z = 1, .tag = Tag::StageBase, .anchor = anchor::kBottomLeft});
    place(base, sprite("tollgate/zdxz.png"), {72, 42.5}, {.z = -1, .tag = Tag::Highlight});
    place(base, sprite(foeFrame(config->kind)), kIconAt, {.z = 2, .tag = Tag::Frame});
    Node* monster = place(base, sprite("icon/card/" + config->monsterPicture), kIconAt, {.z = 2, .tag = Tag::Icon});
    // A button without a picture covers the portrait, so that a tap on the monster selects the
    // cell.
    const ButtonOptions overMonster{.priority = kButtonPriority, .size = Size{140, 140}};
    place(monster,
          getButton(
              nullptr, [this, index] { callIconBut(index); }, overMonster),
          {40, 40});
    addName(base, config->name);
    for (int star = 0; star < kMaxStageStars; ++star) {
        // Stars stand 45 apart, at x 27, 72, 117. With 2 stars earned, the stars at index 0 and 1
        // get the earned picture on top.
        addStar(base, 27 + 45 * static_cast<float>(star), star < data.getStarData().at(index));
    }
    // A locked stage keeps its challenge button under another tag, so that selecting the cell never shows it;
    // the stage after the open one shows a grey button instead.
    const bool open = index <= data.GetOpenIdx();
    addChallengeButton(base, index, *config, open ? Tag::Challenge : Tag::LockedChallenge);
    // With the open index at 3, cells 0 to 3 carry the real button under Tag::Challenge and cell 4
    // carries the grey picture under it. Cell 5 has no child with that tag, so selecting it raises
    // the cell and shows the highlight but no button.
    if (index == data.GetOpenIdx() + 1) {
        place(base, sprite("ui/buttonAsh.png"), kButtonAt, {.z = 2, .tag = Tag::Challenge, .visible = false});
    }
    // Cells are built again as the strip scrolls, so the selection is restored from m_selected and
    // not from the old nodes.
    markSelected(base, index == m_selected);
}

void CTollgateListLayer::addChallengeButton(Node* base, int index, const TOLLCONFIG& config, Tag tag) {
    const TOLLGATE& stage = CTollgateData::Get()->GetTollPack().at(index);
    CCButton* button = getButton(kGreenButton, [this](CCButton* sender) { btnChallengeCallBack(sender); },
                                 {.priority = kButtonPriority, .idx = static_cast<int>(stage.id)});
    place(base, button, kButtonAt, {.z = 2, .tag = tag, .visible = false});
    showPrice(button, priceOfTry(stage.triesToday, config.dailyLimit));
    // Only the furthest open stage gets the endless effect. It is a child of the button and so
    // hides and shows with it.
    if (index == CTollgateData::Get()->GetOpenIdx()) {
        place(button, effectForever("anniu"), {}, {.z = 2});
    }
}

void CTollgateListLayer::addAward(TableCell* cell, std::size_t which) {
    const AWARD& award = CTollgateData::Get()->getAward().at(which);
    const bool forStars = which == CTollgateData::kStarAward;
    // The star award needs the full count of stars, while the pass award needs the open index to
    // have reached the kAllPassed mark.
    const bool earned = forStars ? award.starsEarned == award.starsNeeded
                                 : CTollgateData::Get()->GetOpenIdx() == CTollgateData::kAllPassed;
    const bool claimable = earned && !award.claimed;

    // A claimable award starts out raised, without being selected, because its claim button lies
    // beneath the base.
    Node* base = place(cell, sprite("tollgate/zd01.png"), {0, claimable ? kRaisedY : kRestingY},
                       {.z = 1, .tag = Tag::AwardBase, .anchor = anchor::kBottomLeft});
    place(base, sprite("ui/mapIcon.png"), kIconAt, {.z = 2, .tag = Tag::Frame});
    // An award that is already claimed when its cell is built gets neither the icon nor the tap
    // area, just the frame and the captions.
    if (!award.claimed) {
        const ButtonOptions overIcon{.priority = kButtonPriority, .size = Size{120, 120}};
        place(base,
              getButton(
                  nullptr, [this, which] { lookAward(which); }, overIcon),
              kIconAt, {.z = 100});
        place(base, sprite(getWay(award.kind) + award.iconName), kIconAt, {.z = 2, .tag = Tag::AwardIcon});
    }
    if (claimable) {
        const ButtonOptions claim{.caption = text("J_LINGQU"), .priority = kButtonPriority};
        place(base,
              getButton(
                  kGreenButton, [this, which] { getPassAward(which); }, claim),
              kButtonAt, {.z = 21, .tag = Tag::Claim});
    }
    addName(base, forStars ? text("P_MANXING") + text("Q_REWARD") : text("P_TONGGUAN"));
    if (forStars) {
        addStar(base, 42, true);
        const std::string count = strFormat("%d/%d", award.starsEarned, award.starsNeeded);
        place(base, getLabel(count, 22, kWhite, {100, 30}, Align::Left), {115, 15}, {.z = 21});
    }
}

// Gives null if the strip holds no cell for the index at the moment, or if the cell is of the
// other kind. Callers must allow for both.
Node* CTollgateListLayer::baseOf(int index, Tag kind) const {
    const TableCell* cell = m_table->cellAtIndex(index);
    return cell ? cell->getChildByTag(kind) : nullptr;
}

void CTollgateListLayer::markSelected(Node* base, bool selected) {
    // Null is accepted, so the result of baseOf can be passed in as it is.
    if (base) {
        setShown(base->getChildByTag(Tag::Highlight), selected);
        setShown(base->getChildByTag(Tag::Challenge), selected);
        // Running actions are stopped first, since a move still under way would overwrite the
        // position set below.
        base->stopAllActions();
        base->setPositionY(selected ? kRaisedY : kRestingY);
    }
}

void CTollgateListLayer::callIconBut(int index) {
    if (m_tapped) {
        seleteNode(index);
    }
}

void CTollgateListLayer::lookAward(std::size_t which) {
    constexpr int kTipsPosition = 9;
    const AWARD& award = CTollgateData::Get()->getAward().at(which);
    scene().replacePropsTips({.name = award.name, .goodsId = award.itemId, .position = kTipsPosition});
}

void CTollgateListLayer::getPassAward(std::size_t which) {
    // Remembered before the request goes out, because reNewAwardIcon takes no argument and finds
    // the award through this field. The request carries just the area; its type tells which award
    // is meant.
    m_claimedAward = which;
    const bool forStars = which == CTollgateData::kStarAward;
    request(forStars ? Request::ClaimStarAward : Request::ClaimPassAward).u32(m_mapId).sendAndWait();
}

void CTollgateListLayer::reNewAwardIcon() {
    // The data is updated even if the cell is out of view, so that addAward builds it as claimed
    // later. With 10 stages, award 1 is looked up as cell 11.
    CTollgateData::Get()->getAward().at(m_claimedAward).claimed = true;
    if (Node* base = baseOf(stageCount() + static_cast<int>(m_claimedAward), Tag::AwardBase)) {
        base->removeChildByTag(Tag::AwardIcon);
        base->removeChildByTag(Tag::Claim);
        base->setPositionY(kRestingY);
    }
}

}  // namespace tavik
