/*
 * Shows a card beside its promoted form, with the materials needed, and plays the promotion once
 * the server agrees. The offer and the player's stock fill the screen; a request locks the
 * buttons, and a refusal unlocks them. Success spends the materials locally and starts a chain of
 * timed steps: the materials fly into the old card, it merges into the new one, and the new card
 * moves to the centre before the confirm button and final attributes appear. The steps rely on
 * each other's durations, so changing one time means checking its neighbours.
 */
#include "cards/AdvancedLayer.h"

#include "cards/Describe.h"
#include "cards/GrowthUi.h"
#include "core/CardRules.h"
#include "core/MainScene.h"
#include "core/SoundController.h"
#include "data/Backpacks.h"
#include "data/ItemTables.h"
#include "lineup/CardShow.h"
#include "net/Request.h"
#include "tables/CardMapXML.h"
#include "tables/SkillMapXML.h"
#include "widgets/AttributeRows.h"
#include "widgets/Effects.h"
#include "widgets/ItemIcon.h"

namespace tavik {
namespace {

constexpr int kPriority = -4;
constexpr int kButtonPriority = -128;
constexpr int kAdvanceTag = 101;
constexpr int kCloseTag = 999;
constexpr int kDescriptionTag = 2005;
constexpr std::string_view kAbsorbSound = "xiu.mp3";
constexpr Point kBeforeAt{210, 360};
constexpr Point kAfterAt{500, 360};
constexpr float kCardScale = 0.7F;

// A card that can be promoted has passed all the stages of its quality.
int _getUpSortStage(int quality) {
    return getMaxStage(AdvanceType::Card, quality);
}

// Four consecutive ids share a tier: 1000 to 1003 give 1, and 1006 gives 6 / 4 + 1 = 2.
int materialTier(int goodsId) {
    constexpr int kFirstMaterial = 1000;
    constexpr int kMaterialsPerTier = 4;
    return (goodsId - kFirstMaterial) / kMaterialsPerTier + 1;
}

std::string_view qualityParticles(int quality) {
    switch (quality) {
        case kQualityGreen: return "particles/green.plist";
        case kQualityBlue: return "particles/blue.plist";
        case kQualityPurple: return "particles/purple.plist";
        // The empty name tells playPartiCall to show neither particles nor message.
        default: return {};
    }
}

void backToLineup() {
    scene().replaceCard(LineupMode::Own);
}

}  // namespace

CAdvancedLayer::CAdvancedLayer(int cardKey, GrowthEntrance /*entrance*/, int cardIdAfter)
    : m_cardKey(cardKey), m_cardIdAfter(cardIdAfter), m_offer(*CardAdvancedUIData::instance()) {
    sound().preloadEffectSound(kAbsorbSound);
}

void CAdvancedLayer::onExit() {
    // The sound is stopped before its data, preloaded in the constructor, is released.
    sound().stopEffectSound();
    sound().releaseEffectSound(kAbsorbSound);
    Layer::onExit();
}

bool CAdvancedLayer::init() {
    Layer::init();
    claimTouches(kPriority);
    addFrame();
    const SKILLMAPXML* skill = CSkillMapXML::Get()->FindSkillById(m_offer.skillId);
    const CARDDATA* card = getCardDataFromPackage(m_cardKey);
    // Without the skill or the card the screen still opens, but only with its frame and close
    // button; there is no advance button to send a request from.
    if (!skill || !card) {
        return true;
    }
    // The id is kept from before the promotion because the request names the card by it as well as
    // by its key.
    m_cardId = card->cardId;
    addSkill(*skill);
    place(this,
          label(text("J_XUYAOYXDJ"), {.font = std::string(kHelvetica),
                                      .size = 22,
                                      .box = {250, 40},
                                      .align = Align::Centre,
                                      .vertical = VerticalAlign::Centre,
                                      .colour = kYellow}),
          {202, 200}, {.z = 3});
    addAttributes(*card);
    place(this, sprite("ui/arrowYellow.png"), {353, 360});
    CCButton* advance = getButton(kPlainButton, [this] { requestPromotion(); },
                                  {.caption = text("J_SHENGPING"), .fontSize = 30, .priority = kButtonPriority});
    place(this, advance, {742, 145}, {.z = 1, .tag = kAdvanceTag});
    addCardViews(*card);
    for (int slot = 0; slot < kPromotionMaterials; ++slot) {
        updateGoodsByTag(slot, false);
    }
    return true;
}

void CAdvancedLayer::addFrame() {
    place(this, sprite(kGrowthBackdrop), kWindowCentre, {.scale = 1.1F});
    place(this, sprite("ui/uiback.png"), kWindowCentre);
    place(this, getButton(kCloseButton, backToLineup, {.priority = kButtonPriority}), {863, 563},
          {.z = 3, .tag = kCloseTag});
    place(this, leftLabel(text("C_SHENGJIQIAN"), 22, kYellow, {120, 40}), {170, 510});
    place(this, leftLabel(text("C_SHENGJIHOU"), 22, kYellow, {120, 40}), {480, 510});
    place(this, leftLabel(text("J_SHUXING") + ":", 22, kYellow, {120, 40}), {680, 510});
    place(this, nineSlice("ui/s9panel.png", {250, 410}), {740, 290});
}

void CAdvancedLayer::addSkill(const SKILLMAPXML& skill) {
    place(this, getShop(skill.quality, getWay(ItemKind::Skill) + skill.iconName), {680, 430}, {.z = 3});
    place(this, leftLabel(text("J_JINENG2"), 22, kWhite, {120, 40}), {800, 455}, {.z = 3});
    place(this, leftLabel(skill.name, 22, kGreen, {120, 40}), {800, 420}, {.z = 3});
    place(this, leftLabel(skill.typeText, 22, kWhite, {120, 60}), {800, 375}, {.z = 3});
}

void CAdvancedLayer::addAttributes(const CARDDATA& card) {
    addAttributeRows(this, mainAttributeRows(card),
                     {.captions = {{683, 320}, 22, kCream}, .values = {{755, 320}, 20}, .pitch = 35, .z = 3});
    float y = 320;
    // The gains stand at heights 320, 285 and 250, level with the attribute rows, which start at
    // 320 with the same pitch of 35. Both places must change together.
    for (const int gain : {m_offer.attackGain, m_offer.defenceGain, m_offer.hpGain}) {
        place(this, leftLabel(strFormat("+%d", gain), 20, kGreen), {835, y}, {.z = 3});
        y -= 35;
    }
}

void CAdvancedLayer::addCardViews(const CARDDATA& card) {
    CardFace face = faceOf(card);
    // The old card is drawn with all the stages of its quality, whatever its record says. The
    // promoted one starts again at stage 0, one quality higher.
    face.stage = _getUpSortStage(card.quality);
    // The old card lies one level above the new one, so it stays in front when it moves onto it
    // during the merge.
    m_before = place(this, cardView(face), kBeforeAt, {.z = 100, .scale = kCardScale});
    if (const CARDMAPXML* promoted = getCardByXml(m_cardIdAfter)) {
        face.picture = promoted->pictureName;
        face.stage = 0;
        ++face.quality;
        m_after = place(this, cardView(face), kAfterAt, {.z = 99, .scale = kCardScale});
    }
}

// Rebuilds one material's button from the current stock. It runs for each slot when the screen
// opens and again as each material is absorbed, when the count has already gone down. The new
// button does not inherit the lock from setButtonsDisabled, so the caller has to pass it.
void CAdvancedLayer::updateGoodsByTag(int slot, bool disable) {
    removeNode(m_materials.at(slot));
    const int goodsId = m_offer.materialIds.at(slot);
    const std::uint32_t count = goodsHeld(goodsId);
    // The flag can only fall: one missing material makes it false, and later slots cannot raise it
    // again.
    m_materialsComplete = m_materialsComplete && count > 0;
    // The frame of a held material follows the tier of the first material, so all held ones look
    // alike; a missing one gets the white frame.
    const std::string frame = getBoxNameBytag(count > 0 ? materialTier(m_offer.materialIds.front()) : kQualityWhite);
    CCButton* button = getButton({frame, frame, frame}, [this, goodsId] { loadDescribeOfData(goodsId); },
                                 {.priority = kButtonPriority, .disabled = disable});
    m_materials.at(slot) = place(this, button, {156 + 100 * slot, 140});
    place(button, getCCSprite(goodsIconPath(goodsId), {}, count == 0), {}, {.z = 3});
    if (count > 0) {
        place(button, flipped(sprite("ui/numBg.png")), {27, -33}, {.z = 3});
        place(button, getLabel(std::to_string(count), 19, kWhite, {50, 30}), {27, -38}, {.z = 3});
    }
}

void CAdvancedLayer::loadDescribeOfData(int goodsId) {
    // The old description goes first, so that at most one is open under this tag.
    removeChildByTag(kDescriptionTag);
    place(this, createNode<CCDescribe>(), {-43, 55}, {.z = 2005, .tag = kDescriptionTag})->getDataLoadUi(goodsId);
}

bool CAdvancedLayer::ccTouchBegan(const Touch& /*touch*/) {
    removeChildByTag(kDescriptionTag);
    return m_idle;
}

void CAdvancedLayer::setButtonsDisabled(bool disabled) {
    for (const Ref<Node>& child : getChildren()) {
        // Only direct children are reached. That covers the close, advance and material buttons,
        // but not buttons nested inside other nodes.
        if (auto* button = dynamic_cast<CCButton*>(child.get())) {
            button->setDisable(disabled);
        }
    }
}

void CAdvancedLayer::requestPromotion() {
    if (!m_materialsComplete) {
        return prompt(text("J_CAILIAOBUZHU"));
    }
    auto promotion = request(Request::RaiseCardQuality);
    promotion.u16(m_cardId).u16(m_cardKey);
    for (const int goodsId : m_offer.materialIds) {
        // Each material is sent as its id followed by a count of 1, matching the single unit
        // upQualityConfirm takes from the stock.
        promotion.u16(goodsId).u8(1);
    }
    promotion.u16(0).send();
    removeChildByTag(kDescriptionTag);  // it would cover the result
    // The request is sent without waiting, so the locked buttons are what prevents a second one
    // before the answer.
    setButtonsDisabled(true);
}

void CAdvancedLayer::upQualityConfirm() {
    // The stock is reduced before the animation starts, because absorbMaterial redraws each button
    // from it.
    for (const int goodsId : m_offer.materialIds) {
        upDataGoodsById(goodsId, 1);
    }
    prompt(text("J_SHENGPINCHENGG"));
    schedule(&CAdvancedLayer::playAni, 0.2F);
}

// The screen itself keeps the time of each step, so that a missing picture cannot hold the result up.
void CAdvancedLayer::playAni() {
    m_idle = false;
    // One material goes per tick of 0.2 seconds. With five, they leave between 0.2 and 1.0
    // seconds, and the sixth tick, at 1.2, goes on to the merge.
    if (m_absorbed < kPromotionMaterials) {
        return absorbMaterial(m_absorbed++);
    }
    // Without this the timer would start another merge 0.2 seconds later.
    unschedule(&CAdvancedLayer::playAni);
    m_absorbed = 0;
    // The opening delay lets the last material land: it leaves at 1.0 seconds, arrives at 1.3 and
    // its pulse ends at 1.4, while the card starts to move at 1.5.
    const Action merge = sequence(delay(0.3F), spawn(rotateTo(0.3F, -3), moveTo(0.3F, kAfterAt), scaleTo(0.3F, 0.2F),
                                                     rotateTo(0.3F, 30), fadeIn(0.3F)));
    animate(m_before, merge);
    after(merge.duration(), [this] {
        removeNode(m_before);
        replaceCall();
    });
}

void CAdvancedLayer::absorbMaterial(int slot) {
    updateGoodsByTag(slot, true);
    const Point from{165 + 95 * slot, 140};
    const auto pulse = [this] { animate(m_before, sequence(scaleTo(0.05F, 0.75F), scaleTo(0.05F, kCardScale))); };
    place(this, particleBurst("particles/skillUp1.plist"), from, {.z = 10000});
    animate(place(this, particleBurst("particles/skillUp2.plist"), from, {.z = 1000}),
            sequence(moveTo(0.3F, kBeforeAt), call(pulse), removeSelf()));
    sound().playEffct(kAbsorbSound);
}

void CAdvancedLayer::replaceCall() {
    // At level 5 the curtain covers the frame, attributes and materials, which lie at 3 or below,
    // but stays behind the cards. It appears after 0.4 seconds, just as the new card begins to
    // move.
    Node* curtain = place(this, sprite(kGrowthBackdrop), kWindowCentre, {.z = 5, .scale = 1.11F, .visible = false});
    animate(curtain, sequence(delay(0.4F), showSelf(), fadeIn(0.3F)));
    after(0.4F, [this] { rightNodeCall(); });
}

void CAdvancedLayer::rightNodeCall() {
    animate(m_after, sequence(scaleTo(0.1F, 1.05F), spawn(orbit(0.4F, 0, -360), moveTo(0.4F, kWindowCentre))));
    after(0.1F, [] { sound().playEffct("shengji.mp3"); });
    // The card swells for 0.1 seconds and travels for 0.4, so the particles burst at 0.5, when it
    // reaches the centre. The button follows half a second later.
    after(0.5F, [this] { playPartiCall(); });
    after(1.0F, [this] { showBtnCall(); });
}

void CAdvancedLayer::playPartiCall() {
    // The record already holds the new quality, so the particles match the promoted card.
    const CARDDATA* card = getCardDataFromPackage(m_cardKey);
    if (const std::string_view file = qualityParticles(card ? card->quality : 0); !file.empty()) {
        place(this, particleBurst(file), kWindowCentre, {.z = 1000});
        prompt(text("J_SHENGPINCHENGG"));
    }
}

void CAdvancedLayer::showBtnCall() {
    CCButton* confirm =
        getButton(kPlainButton, backToLineup, {.caption = text("P_QUEDING"), .priority = kButtonPriority});
    // The attributes wait until the button has faded in, which takes 0.2 seconds.
    place(this, confirm, {480, 60}, {.z = 1001})->run(sequence(fadeIn(0.2F), call([this] { showProCall(); })));
}

void CAdvancedLayer::showProCall() {
    const CARDDATA* card = getCardDataFromPackage(m_cardKey);
    if (!card) {
        return;
    }
    // The box starts behind the card, at level 6 against 99, and slides out to the right from 495
    // to 765. Its values come from the rewritten record, so they include the gains.
    Node* box = place(this, nineSlice(kGrowthPanel, {205, 325}), {495, 285}, {.z = 6});
    place(box, getLabel(text("J_SHENGPINCHENGG"), 30, kYellow, {150, 45}), {102.5F, 273});
    place(box, getLabel(text("J_ZX") + text("J_SHUXING") + ":", 24, kCream, {150, 45}), {102.5F, 220});
    addAttributeRows(box, mainAttributeRows(*card),
                     {.captions = {{86, 175}, 22, kCream}, .values = {{150, 175}}, .pitch = 55});
    animate(box, moveBy(0.3F, {270, 0}));
}

}  // namespace tavik
