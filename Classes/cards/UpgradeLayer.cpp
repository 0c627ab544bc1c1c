/*
 * Feeds experience pills to a card and levels it up. Touching a pill slot, briefly or held down,
 * leads to addSaverCall(), which only collects pills, experience and cost for a preview; the card,
 * the coins and the backpack stay unchanged. sendFedGoods() sends the collection, and
 * upgradeConfirm() applies the reply or restores the counts, then empties the collection. Timers
 * then play one round of effects for each level gained. The tutorial runs alongside and limits
 * which slot can be used.
 */
#include "cards/UpgradeLayer.h"

#include <algorithm>

#include "cards/GrowthUi.h"
#include "core/MainScene.h"
#include "core/Saturating.h"
#include "core/SoundController.h"
#include "data/Backpacks.h"
#include "data/GrowthData.h"
#include "lineup/CardShow.h"
#include "lineup/LineupGuide.h"
#include "net/Request.h"
#include "widgets/Effects.h"
#include "widgets/ItemIcon.h"
#include "widgets/MsgLayer.h"
#include "widgets/PromptBoxLayer.h"

namespace tavik {
namespace {

constexpr int kPriority = -2;
constexpr int kButtonPriority = -3;
constexpr int kPriorityOverGuide = -129;
constexpr int kRaisedButtonPriority = -130;

constexpr int kGuideFed = kGuideLevelUp + 1;
constexpr int kGuideSlot = 2;
enum PilotStep { kPointAtPill = 3, kPointAtLevelUp = 4, kPointAtClose = 5 };

constexpr float kHoldDelay = 1.0F;
constexpr float kHoldInterval = 0.1F;
constexpr float kHeldScale = 1.1F;
constexpr Point kExpFrameAt{240, 145};

// The lines count from 1, so an index into the texts is the line less one.
enum TipLine { kLevelLine = 1, kLifeLine, kAttackLine, kDefenceLine };

constexpr std::string_view kLevelSound = "shengji.mp3";

// What the reply says of the nth level gained, counted from 1.
std::optional<std::array<std::string, kDefenceLine>> levelLines(int baseLevel, int nth) {
    const auto& levels = CCardUpgradeData::instance()->levels;
    // When the reply lists fewer levels than were gained, the last listed gains are repeated while
    // the level number goes on. With two listed, the third level shows the second one's gains. An
    // empty list gives no lines.
    const int listed = std::min(nth, static_cast<int>(levels.size()));
    if (listed < 1) {
        return std::nullopt;
    }
    const CCardUpgradeInfo& gains = levels.at(listed - 1);
    // The order must match TipLine, which playTipsAni() uses to pick a text.
    return std::array{format("J_KAPAISHENGJDAO%JI", baseLevel + nth), format("J_SHENGMING1", gains.hp),
                      format("J_GONGJI1", gains.attack), format("J_FANGYI1", gains.defence)};
}

bool inTutorial() {
    return player().guideStep != 0;
}

void setBar(Progress* bar, float percent) {
    if (bar) {
        bar->setPercent(percent);
    }
}

}  // namespace

bool CUpgradeLayer::init() {
    Layer::init();
    claimTouches(inTutorial() ? kPriorityOverGuide : kPriority);
    // The order matters: loadDynamic() fills the slots and labels made here, and breakGuide()
    // needs the two buttons.
    loadStaticUI();
    loadDynamic();
    breakGuide(player().guideStep);
    return true;
}

void CUpgradeLayer::loadStaticUI() {
    addGrowthBoard(this);
    m_closeButton = getButton(kCloseButton, [this] { close(); }, {.priority = kButtonPriority});
    place(this, m_closeButton.get(), {860, 560}, {.z = 1, .tag = kCloseTag});
    // The bar is made only if its frame was, which is why setBar() accepts null.
    if (place(this, sprite("ui/jingyankuang.png"), kExpFrameAt)) {
        m_expBar = place(this, progress("ui/jingyantiao.png"), {237, 146}, {.z = 1});
    }

    m_levelCaption =
        place(this, leftLabel(text("J_DENGJI"), 22, kYellow, {60, 30}), {}, {.z = 1, .tag = kLevelCaptionTag});
    m_levelLabel = place(this, leftLabel("", 22, kWhite, {50, 30}));
    m_arrow = place(this, sprite("ui/arrowGreen.png"), {240, 108});
    m_previewLabel = place(this, leftLabel("", 22, kGreen, {50, 30}), {300, 105});
    showLevels(std::nullopt);

    place(this, leftLabel(text("J_HUODE"), 22, kYellow, {150, 30}), {540, 195});
    place(this, sprite("ui/pic_JY.png"), {550, 195});
    m_expLabel = place(this, leftLabel("0", 22), {640, 195});
    // The coin and the amount stand a little right, clear of the caption.
    place(this, leftLabel(text("J_XIAOHAO"), 22, kYellow, {150, 30}), {750, 195});
    place(this, sprite("ui/jinbi.png"), {752, 195});
    m_costLabel = place(this, leftLabel("0", 22), {827, 195});

    for (int index = 0; index < kExpPillCount; ++index) {
        // Three slots fill a row. Index 4 stands at 510 + 110 = 620 and 495 - 110 = 385.
        const Point at{510 + 110 * (index % 3), 495 - 110 * (index / 3)};
        m_slots.at(index).node = place(this, sprite("ui/propsBg1.png"), at, {.z = 1, .tag = kSlotTag + index});
    }
    m_levelUpButton = getButton(kPlainButton, [this] { sendFedGoods(); },
                                {.caption = text("J_SHENGJI"), .fontSize = 30, .priority = kButtonPriority});
    place(this, m_levelUpButton.get(), {633, 120}, {.z = 1, .tag = kLevelUpTag});
}

void CUpgradeLayer::loadDynamic() {
    if (const CARDDATA* card = getCardDataFromPackage(m_cardKey)) {
        place(this, cardView(faceOf(*card)), {232, 371});
        // The level limit comes from quality and stage. It is set before showCardState(), which
        // compares the level with it.
        m_maxLevel = getCardLvBuyStage(card->quality, card->stage);
        m_expTable = ExpTable(card->quality, m_maxLevel);
    }
    showCardState();
}

// The card and the pills as they are, with nothing fed.
void CUpgradeLayer::showCardState() {
    for (int index = 0; index < kExpPillCount; ++index) {
        // The counts are read from the backpack again, which undoes the preview's deductions.
        m_slots.at(index).left = goodsHeld(getExpDanIdByTag(index));
        fillSlot(index);
    }
    if (const CARDDATA* card = getCardDataFromPackage(m_cardKey)) {
        m_level = m_targetLevel = card->level;
        m_atMax = m_level >= m_maxLevel;
        // At least 1, so the division below never has a zero divisor. With 50 of 200 points the
        // bar stands at 25.
        const int needed = std::max(1, getNeedExpByLv(card->quality, card->level));
        setBar(m_expBar, static_cast<float>(card->exp) / static_cast<float>(needed) * 100);
        showLevels(std::nullopt);
    }
}

void CUpgradeLayer::fillSlot(int index) {
    const Slot& slot = m_slots.at(index);
    if (!slot.node) {
        return;
    }
    const int goodsId = getExpDanIdByTag(index);
    // An empty slot has no goods to ask, so it gets the white frame and a grey icon.
    const ARTICLEDATA* goods = slot.left > 0 ? getGoodsDataById(goodsId) : nullptr;
    // The slot is rebuilt whole on each change, so the old count has to go first.
    slot.node->removeAllChildren();
    place(slot.node, sprite(getBoxNameBytag(goods ? goods->quality : kQualityWhite)), {53, 53},
          {.z = 5, .tag = kSlotFrameTag});
    place(slot.node, getCCSprite(goodsIconPath(goodsId), {}, !goods), {53, 53}, {.z = 6, .tag = kSlotIconTag});
    place(slot.node, flipped(sprite("ui/numBg.png")), {80, 21}, {.z = 7, .tag = kSlotCountBackTag});
    place(slot.node, getLabel(std::to_string(slot.left), 17, kWhite, {50, 30}), {85, 12},
          {.z = 8, .tag = kSlotCountTag});
}

void CUpgradeLayer::showTotals() {
    m_expLabel->setString(std::to_string(m_expAdded));
    m_costLabel->setString(std::to_string(m_coinCost));
}

void CUpgradeLayer::showLevels(std::optional<int> previewLevel) {
    // The current level moves left by 60 to make room for the arrow and the previewed level.
    const float shift = previewLevel ? -60 : 0;
    m_levelCaption->setPosition({226 + shift, 105});
    m_levelLabel->setPosition({280 + shift, 105});
    m_levelLabel->setString(std::to_string(m_level));
    m_previewLabel->setString(std::to_string(previewLevel.value_or(m_level)));
    m_previewLabel->setVisible(previewLevel.has_value());
    setShown(m_arrow, previewLevel.has_value());
}

void CUpgradeLayer::showPreview(std::uint32_t exp) {
    // The total is always counted from the card's real level, not from the last preview, so exp
    // must include everything fed so far.
    const int level = m_expTable.getLvByExp2(m_level, exp, player().level);
    // m_targetLevel remembers the highest level previewed, so the effect plays only when a pill
    // reaches a new one, not for each pill.
    if (level > m_targetLevel) {
        m_targetLevel = level;
        place(this, effectOnce("jingyan"), kExpFrameAt);
    }
    // At the highest level there is nothing left to fill, and the bar is shown empty.
    const std::uint32_t percent = level < m_maxLevel ? m_expTable.getUpFinishExp(m_level, exp, player().level) : 0;
    setBar(m_expBar, static_cast<float>(percent));
    showLevels(std::min(level, m_maxLevel));
    showTotals();
}

bool CUpgradeLayer::ccTouchBegan(const Touch& touch) {
    // A hold left over from an earlier touch must end before a new slot is taken.
    stopFeeding();
    m_heldSlot.reset();
    m_repeating = false;
    for (int index = 0; index < kExpPillCount && !m_heldSlot; ++index) {
        const Slot& slot = m_slots.at(index);
        // In the tutorial only the slot at kGuideSlot reacts.
        const bool usable = slot.node && slot.left > 0 && (!inTutorial() || index == kGuideSlot);
        if (usable && slot.node->containsWorldPoint(touch.location)) {
            m_heldSlot = index;
            slot.node->setScale(kHeldScale);
            // The first automatic pill comes after a full second; a shorter touch counts as a tap.
            schedule(&CUpgradeLayer::continuousEatExp, kHoldDelay);
        }
    }
    return true;
}

void CUpgradeLayer::ccTouchMoved(const Touch& touch) {
    // Leaving the slot stops the timer, but m_heldSlot is kept. Coming back and letting go there
    // still counts as a tap if repeating had not begun.
    if (!heldSlotContains(touch)) {
        stopFeeding();
    }
}

void CUpgradeLayer::ccTouchEnded(const Touch& touch) {
    // Once the hold has started to repeat, letting go must not feed one pill more.
    if (heldSlotContains(touch) && !m_repeating) {
        addSaverCall(*m_heldSlot);
    }
    stopFeeding();
}

bool CUpgradeLayer::heldSlotContains(const Touch& touch) const {
    return m_heldSlot && m_slots.at(*m_heldSlot).node->containsWorldPoint(touch.location);
}

void CUpgradeLayer::continuousEatExp() {
    // The first run swaps the long delay for the short interval. Later runs find m_repeating
    // already set and leave the timer alone.
    if (!std::exchange(m_repeating, true)) {
        schedule(&CUpgradeLayer::continuousEatExp, kHoldInterval);
    }
    if (m_heldSlot && m_slots.at(*m_heldSlot).left > 0) {
        addSaverCall(*m_heldSlot);
    } else {
        stopFeeding();
    }
}

void CUpgradeLayer::restroreExpIcon() {
    if (m_heldSlot) {
        m_slots.at(*m_heldSlot).node->setScale(1);
    }
}

void CUpgradeLayer::stopFeeding() {
    restroreExpIcon();
    unschedule(&CUpgradeLayer::continuousEatExp);
}

void CUpgradeLayer::refuseFeed(std::string_view textKey) {
    prompt(text(textKey));
    stopFeeding();
}

void CUpgradeLayer::addSaverCall(int index) {
    // The checks come before the totals, so a refused pill costs nothing and stays in its slot.
    const CARDDATA* card = getCardDataFromPackage(m_cardKey);
    if (!card) {
        return refuseFeed("J_QXZYSJDKP");
    }
    if (m_targetLevel >= m_maxLevel) {
        return refuseFeed("DJ_YDSX");
    }
    if (m_atMax) {
        return refuseFeed("J_KAPAIDADAOZGJ");
    }
    // The first pill that passes these checks moves the tutorial on to the level-up button.
    if (player().guideStep == kGuideLevelUp) {
        player().guideStep = kGuideFed;
        breakGuide(kGuideFed);
    }
    if (m_targetLevel >= kCardLevelsPerPlayerLevel * player().level) {
        // The player's level also limits the card. The flag lets the next attempt stop at the
        // earlier check.
        m_atMax = true;
        return refuseFeed("J_KAPAIDADAOZGJ");
    }
    // The price of this pill is added to what is already collected. Saturating keeps an overflow
    // from wrapping to a small sum that would seem affordable.
    if (player().coins < addSaturated(m_coinCost, feedingCost(index))) {
        return refuseFeed("J_TONGQIANBZ");
    }

    m_expAdded = addSaturated(m_expAdded, getExpAddByTag(index));
    m_coinCost = addSaturated(m_coinCost, feedingCost(index));
    // card->exp stays as it was until the reply, so it is added to the whole collected amount each
    // time.
    showPreview(addSaturated(card->exp, m_expAdded));
    addSaverInfo(getExpDanIdByTag(index));
    updateSaverInfo(index);
    // The counter alternates between 0 and 1, so every second pill makes a sound and fast feeding
    // is less noisy.
    if (s_iEatCount == 0) {
        sound().playEffct("20000.mp3");
    }
    s_iEatCount = (s_iEatCount + 1) % 2;
    // updateSaverInfo() has just enlarged a slot that still has pills; shrinking it shortly
    // afterwards makes it pulse.
    scheduleOnce(&CUpgradeLayer::restroreExpIcon, 0.05F);
}

void CUpgradeLayer::addSaverInfo(int goodsId) {
    // Pills of one kind share an entry, so the request carries each goods id once with its count.
    const auto fed = std::ranges::find(m_fedGoods, goodsId, &GoodsInfo_::goodsId);
    if (fed == m_fedGoods.end()) {
        m_fedGoods.push_back({goodsId, 1});
    } else {
        ++fed->count;
    }
}

void CUpgradeLayer::updateSaverInfo(int index) {
    Slot& slot = m_slots.at(index);
    slot.left -= slot.left > 0 ? 1 : 0;
    slot.node->setScale(slot.left > 0 ? kHeldScale : 1);
    fillSlot(index);
}

void CUpgradeLayer::sendFedGoods() {
    const CARDDATA* card = getCardDataFromPackage(m_cardKey);
    if (!card || m_fedGoods.empty()) {
        return prompt(text("J_QIANGXUANZCL"));
    }
    auto levelUp = request(Request::LevelUpCard);
    // The request holds the card's id and key, then pairs of goods id and count. A zero follows
    // the last pair, in the place of another goods id.
    levelUp.u16(card->cardId).u16(m_cardKey);
    for (const GoodsInfo_& fed : m_fedGoods) {
        levelUp.u16(fed.goodsId).u16(fed.count);
    }
    levelUp.u16(0).sendAndWait();
    // The tutorial can now point at the close button.
    breakGuide(player().guideStep);
}

void CUpgradeLayer::upgradeConfirm() {
    const CCardUpgradeData& upgrade = *CCardUpgradeData::instance();
    if (upgrade.result) {
        applyResult();
    } else {
        // The backpack was not touched while feeding, so reading it again restores the slots, the
        // bar and the level.
        showCardState();
        CCMsgLayer::instance({.title = text("P_TISHI"), .message = text("J_SHENGJISHIBAI"), .closeButton = true});
    }
    // Cleared only now, because applyResult() still needs the fed pills and their cost.
    m_fedGoods.clear();
    m_expAdded = m_coinCost = 0;
    showTotals();
}

void CUpgradeLayer::applyResult() {
    const CCardUpgradeData& upgrade = *CCardUpgradeData::instance();
    CARDDATA* card = getCardDataFromPackage(m_cardKey);
    if (!card) {
        return;
    }
    // Kept before the card's level rises, because the animation counts its levels from here.
    m_baseLevel = card->level;
    // The reply gives the level as a gain, but the values below as new totals.
    card->level = addSaturated(card->level, upgrade.levelsGained);
    card->hp = upgrade.hp;
    card->attack = upgrade.attack;
    card->defence = upgrade.defence;
    card->exp = upgrade.exp;
    card->nextExp = upgrade.nextExp;
    card->potential = upgrade.potential;
    for (const GoodsInfo_& fed : m_fedGoods) {
        // This is where the pills really leave the backpack.
        upDataGoodsById(fed.goodsId, fed.count);
    }
    payCoins(m_coinCost);

    m_level = card->level;
    m_atMax = false;
    m_animLevels = 0;
    showLevels(std::nullopt);
    // Experience alone may have grown, in which case there is no level to animate.
    if (upgrade.levelsGained == 0) {
        return prompt(text("J_KAPAISHUXZJ"));
    }
    s_iLeftLevels = upgrade.levelsGained;
    // Timers of an earlier animation or hold would interfere with the new counters.
    unscheduleAll();
    // A timer runs once more than its repeat count. For 3 levels playAni() runs four times, and
    // the last run finds nothing left and stops.
    schedule(&CUpgradeLayer::playAni, 1.8F, {.repeat = upgrade.levelsGained, .delay = 0});
}

void CUpgradeLayer::playAni() {
    if (s_iLeftLevels == 0) {
        m_animLevels = 0;
        return unschedule(&CUpgradeLayer::playAni);
    }
    --s_iLeftLevels;
    ++m_animLevels;
    particleEffects();
    s_iTipLine = kLevelLine;  // an earlier screen may have been left in the middle of its lines
    // The repeat count of 3 gives four runs, one for each line. They finish well before the next
    // level's turn.
    schedule(&CUpgradeLayer::playTipsAni, 0.1F, {.repeat = kDefenceLine - kLevelLine, .delay = 0});
}

void CUpgradeLayer::playTipsAni() {
    const auto lines = levelLines(m_baseLevel, m_animLevels);
    if (!lines) {
        return;
    }
    if (s_iTipLine == kLevelLine) {
        sound().playEffct(kLevelSound);
    }
    CPromptBoxLayer::instance4(lines->at(s_iTipLine - 1), s_iTipLine, s_iTipLine == kLevelLine ? kWhite : kGreen);
    // The line goes 1, 2, 3, 4 and back to 1, ready for the next level.
    s_iTipLine = s_iTipLine % kDefenceLine + 1;
}

void CUpgradeLayer::particleEffects() {
    place(this, particleBurst("particles/upgrade_advanced.plist"), {230, 355}, {.z = 4});
}

void CUpgradeLayer::playAni3() {
    if (s_iLeftLevels == 0) {
        m_animLevels = 0;
        unschedule(&CUpgradeLayer::particleEffects);
        return unschedule(&CUpgradeLayer::playAni3);
    }
    --s_iLeftLevels;
    ++m_animLevels;
    playAni2();
}

void CUpgradeLayer::playAni2() {
    if (const auto lines = levelLines(m_baseLevel, m_animLevels)) {
        sound().playEffct(kLevelSound);
        CPromptBoxLayer::instance2(*lines, kWhite);
        schedule(&CUpgradeLayer::particleEffects, 0.5F, {.repeat = 100});
    }
}

void CUpgradeLayer::close() const {
    // A tutorial player who came from the lineup goes to the main screen instead of back to the
    // lineup.
    if (m_entrance == GrowthEntrance::Lineup && inTutorial()) {
        scene().replaceMain();
    } else {
        leaveGrowthScreen(m_entrance, BackpackTab::Cards);
    }
}

void CUpgradeLayer::breakGuide(int step) {
    if (step == 0) {
        return;
    }
    if (step == kGuideLevelUp) {
        return scene().loadPilotUi(kGuideLevelUp, kPointAtPill, true);
    }
    // The level-up button's own priority serves as the memory here. Until it is raised the guide
    // points at it; once raised, the next call takes the request as sent and points at the close
    // button.
    const bool sent = m_levelUpButton->getTouchPriority() == kRaisedButtonPriority;
    scene().loadPilotUi(kGuideLevelUp, sent ? kPointAtClose : kPointAtLevelUp, true);
    raiseForGuide(sent ? m_closeButton : m_levelUpButton);
}

}  // namespace tavik
