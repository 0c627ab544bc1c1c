/*
 * Builds the action buttons for one backpack record, known by its tab and key, and carries out the
 * one that is tapped. init chooses the set of buttons by tab, and each passes through addChoice as
 * a Choice whose refusal text, if filled, is prompted in place of the action. Growth actions open
 * a screen or send a preview request and note the backpack as the entrance. Using goods and
 * composing fragments also lower the local stack. The layer must leave through removeoneself,
 * which clears the grid's pointer to it first.
 */
#include "backpack/BackpackFunction.h"

#include "backpack/BackShow.h"
#include "backpack/BackpackRules.h"
#include "backpack/IntensifyEquip.h"
#include "backpack/PackItems.h"
#include "backpack/PageText.h"
#include "cards/AdvanceData.h"
#include "cards/SkillUpgrade.h"
#include "core/CardRules.h"
#include "core/MainScene.h"
#include "data/Backpacks.h"
#include "data/GrowthData.h"
#include "net/Request.h"
#include "tables/EntourageXML.h"
#include "widgets/Modal.h"

namespace tavik {
namespace {

constexpr int kPriority = -1;
// The lower number gets a touch first, so a button reacts before the layer, whose ccTouchEnded
// closes the whole ring.
constexpr int kButtonPriority = -2;
constexpr int kHelperLevel = 10;

constexpr Point kLeft{-103, 0};
constexpr Point kRight{103, 0};
constexpr Point kUp{0, 103};
constexpr Point kDown{0, -103};
// Cards can have five buttons, which are laid out on a square grid of this spacing instead of the
// cross used by the other tabs.
constexpr int kCardPitch = 114;

// The codes that a button carries beside the opening levels: an entry in use or too few fragments, a feature not yet
// open; a card's helper button has its own, for a card that takes no helpers and one that takes them.
constexpr int kUnavailableCode = 99;
constexpr int kNotOpenCode = -1;
constexpr int kNoHelpersCode = 11;
constexpr int kTakesHelpersCode = 1;

// An empty string is the sign for an allowed action, here and in refusalBelow; addChoice and the
// default of Choice::grey both go by it.
std::string refusalIf(bool refused, std::string_view key) {
    return refused ? text(key) : std::string();
}

std::string refusalBelow(int level) {
    return player().level < level ? format("J_DENGJIKAIFANG", level) : std::string();
}

// Partner of refusalBelow with the same comparison, so text and code agree: at player level 12 and
// opening level 20 the code is 20, and from level 20 on it is 0.
int codeBelow(int level) {
    return player().level < level ? level : 0;
}

// Tests the level again at the moment of acting and, unlike refusalBelow, shows the prompt itself.
bool mayAdvance() {
    if (player().level < kAdvanceLevel) {
        prompt(format("NF_DJ%DJKQ", kAdvanceLevel));
        return false;
    }
    return true;
}

// Goods that restore a whole bar count against the day's uses, which the VIP level sets.
bool bookRestoring(const ARTICLEDATA& goods) {
    // Whatever is not stamina is treated as energy, so the caller has to make sure that the goods
    // are restorative.
    const bool stamina = goods.kind == GoodsKind::Stamina;
    const bool counted = goods.effectValue == (stamina ? kMaxStamina : kMaxEnergy);
    // A reference, so that the subtraction at the end changes the player's own counter.
    int& usesLeft = stamina ? player().staminaUsesLeft : player().energyUsesLeft;
    if (counted && usesLeft < 1) {
        prompt(stamina ? format("J_VIPWUFASHIYONG2", goods.effectValue) : text("J_VIPWUFASHIYONG"));
        return false;
    }
    // The use is subtracted only after this call agrees, so a refusal here costs nothing. With one
    // use left, a full-bar item passes and leaves 0, and the next one is stopped by the check
    // above; smaller items never touch the counter.
    if (!announceRestoring(goods)) {
        return false;
    }
    usesLeft -= counted ? 1 : 0;
    return true;
}

}  // namespace

bool CBackpackFunction::init() {
    Layer::init();
    claimTouches(kPriority);
    addChild(dimLayer());
    disposeButton();
    return true;
}

void CBackpackFunction::ccTouchEnded(const Touch& /*touch*/) {
    removeoneself();
}

// The parent has to be asked before the layer is removed, as it has none afterwards. The layer may
// be gone once this returns, so it comes last in the actions that call it.
void CBackpackFunction::removeoneself() {
    if (auto* grid = dynamic_cast<CBackShow*>(getParent())) {
        grid->setFunction(nullptr);
    }
    removeFromParent();
}

void CBackpackFunction::disposeButton() {
    switch (m_pack) {
        case BackpackTab::Cards: return addCardChoices();
        case BackpackTab::Equipment: return addEquipChoices();
        case BackpackTab::Goods: return addGoodsChoices();
        case BackpackTab::Skills: return addSkillChoices();
        case BackpackTab::Fragments: return addFragmentChoices();
    }
}

// The handler keeps its own copy of the choice, as the caller's is a temporary. Grey and refusal
// are separate: a grey button with an empty refusal still runs its action.
void CBackpackFunction::addChoice(Point offset, const Choice& choice, std::string_view picture) {
    const auto choose = [this, choice] { choice.refusal.empty() ? (this->*choice.act)() : prompt(choice.refusal); };
    CCButton* button =
        getButton(choice.grey ? graySprite("ui/biggreen.png") : sprite(picture), choose,
                  {.caption = text(choice.captionKey), .fontSize = 30, .priority = kButtonPriority, .id = choice.code});
    if (auto* caption = dynamic_cast<Label*>(button->caption())) {
        fitLine(caption, 98);
    }
    place(this, button, m_centre + offset);
}

// A record in use keeps its sell button, which then answers with the refusal and carries the code
// 99.
void CBackpackFunction::addSellChoice(bool inUse) {
    addChoice(kLeft,
              {"J_CHUSHOU", &CBackpackFunction::sell, refusalIf(inUse, "J_SHIYONGZHONG"), inUse ? kUnavailableCode : 0},
              "ui/bigred.png");
}

// The leading role gets only the level-up and helper buttons. For other cards, training, advancing
// and raising quality open at the same level and therefore share one refusal and one code.
void CBackpackFunction::addCardChoices() {
    const CARDDATA* card = getCardDataFromPackage(m_key);
    if (!card) {
        return;
    }
    addChoice({kCardPitch, 0}, {"J_SHENGJI", &CBackpackFunction::levelUpCard});
    if (!isLeadingRole(card->cardId)) {
        const std::string tooEarly = refusalBelow(kAdvanceLevel);
        const int code = codeBelow(kAdvanceLevel);
        addChoice({-kCardPitch, 0}, {"J_TRAIN", &CBackpackFunction::trainCard, tooEarly, code}, "ui/bigred.png");
        addChoice({-kCardPitch, -kCardPitch}, {"J_ADVANCE", &CBackpackFunction::advanceCard, tooEarly, code});
        addChoice({0, -kCardPitch}, {"J_SHENGPING", &CBackpackFunction::raiseCardQuality, tooEarly, code});
    }
    helperButton(*card);
}

// The reasons are tested in order: player level, whether the card can have helpers at all, then
// whether it is itself a helper. The codes are 10 for too low a level, 11 for a card that takes no
// helpers, 0 for one that is helping another and 1 for one that may go ahead.
void CBackpackFunction::helperButton(const CARDDATA& card) {
    std::string refusal = refusalBelow(kHelperLevel);
    int code = kHelperLevel;
    if (refusal.empty()) {
        const bool takesHelpers = CEntourageXML::Get()->findHelperAllot(card.vocation) && card.quality != kQualityWhite;
        refusal = takesHelpers ? refusalIf(card.helperOf != 0, "F_WFSY") : text("F_CKBKJH");
        code = !takesHelpers ? kNoHelpersCode : card.helperOf != 0 ? 0 : kTakesHelpersCode;
    }
    addChoice({kCardPitch, -kCardPitch}, {"F_XZ", &CBackpackFunction::helperFunction, refusal, code});
}

void CBackpackFunction::addEquipChoices() {
    if (const EQUIPDATA* piece = getEquipDataFromPackage(m_key)) {
        addChoice(kRight, {"J_SHENGJI", &CBackpackFunction::strengthenEquip});
        addSellChoice(piece->ownerKey != 0);
        addChoice(kUp, {"J_ADVANCE", &CBackpackFunction::advanceEquip, refusalBelow(kAdvanceLevel),
                        codeBelow(kAdvanceLevel)});
        // There is no action behind this button, so it must carry a refusal; addChoice would
        // otherwise call through a null pointer.
        addChoice(kDown, {"J_BAOSHI", nullptr, text("P_GONGNENGWEIKAIFANG"), kNotOpenCode});
    }
}

void CBackpackFunction::addGoodsChoices() {
    if (const ARTICLEDATA* goods = stackAt(m_pack, m_key)) {
        const std::string tooEarly = refusalBelow(openingLevelOf(goods->kind));
        // Materials are grey without a refusal, so a tap does reach useGoods, where
        // disposeGoodsUse explains that they cannot be used.
        addChoice(kRight, {"J_SHIYONG", &CBackpackFunction::useGoods, tooEarly, codeBelow(openingLevelOf(goods->kind)),
                           !tooEarly.empty() || isMaterial(goods->kind)});
        addSellChoice(false);
    }
}

void CBackpackFunction::addSkillChoices() {
    if (const SKILLDATA* skill = getSkillDataFromPackage(SkillPack::Backpack, m_key)) {
        addChoice(kRight, {"J_SHENGJI", &CBackpackFunction::upgradeSkill});
        addSellChoice(skill->ownerKey != 0);
    }
}

void CBackpackFunction::addFragmentChoices() {
    if (const ARTICLEDATA* fragments = stackAt(m_pack, m_key)) {
        // The exact number is enough: with 10 needed, 9 fragments are refused and 10 pass.
        // cmp_less compares the values correctly even if one side is unsigned.
        const bool tooFew = std::cmp_less(fragments->count, fragmentsNeeded(fragments->quality));
        addChoice(kRight, {"LK_HECHENG", &CBackpackFunction::compose, refusalIf(tooFew, "GOODSSLBZ"),
                           tooFew ? kUnavailableCode : 0});
        addSellChoice(false);
    }
}

void CBackpackFunction::levelUpCard() {
    scene().replaceUpgrade(m_key, GrowthEntrance::Backpack);
}

void CBackpackFunction::trainCard() {
    scene().replaceTrain(m_key, GrowthEntrance::Backpack);
}

void CBackpackFunction::advanceCard() {
    const CARDDATA* card = getCardDataFromPackage(m_key);
    if (!card || !mayAdvance()) {
        return;
    }
    const int maxStage = getMaxStage(AdvanceType::Card, card->quality);
    // A maximum below 1 means that this quality has no stages, which gets a different message from
    // having reached the last one.
    if (card->stage >= maxStage) {
        return prompt(text(maxStage < 1 ? "J_CARDSHENGJIE" : "J_ADVANCETISHI"));
    }
    // The card must have reached the level cap of its present stage: with a cap of 40, level 39 is
    // refused and level 40 goes on to the request.
    if (const int cap = getCardLvBuyStage(card->quality, card->stage); card->level < cap) {
        return prompt(format("J_DENGJIWEIDAO", cap));
    }
    request(Request::CardAdvancePreview).u16(m_key).sendAndWait();
    CAdvanceData::Get()->expect(AdvanceTarget::Card, GrowthEntrance::Backpack);
}

void CBackpackFunction::raiseCardQuality() {
    const CARDDATA* card = getCardDataFromPackage(m_key);
    if (!card) {
        return;
    }
    // Purple is the end for every card, while maxQuality may end the rise earlier for a particular
    // one.
    if (card->quality == kQualityPurple || card->quality >= card->maxQuality) {
        return prompt(text("J_JINKA_WUXUSP"));
    }
    // The level asked for belongs to the highest stage of this quality, not to the stage the card
    // has now.
    const int needed = getCardLvBuyStage(card->quality, getMaxStage(AdvanceType::Card, card->quality));
    if (card->level < needed) {
        return prompt(format("J_DENGJBUZHU_BNSP", needed));
    }
    request(Request::CardQualityPreview).u8(card->quality).u16(card->cardId).u16(m_key).sendAndWait();
    CardAdvancedUIData::instance()->entrance = GrowthEntrance::Backpack;
}

void CBackpackFunction::helperFunction() {
    request(Request::Helpers).u16(m_key).sendAndWait();
    scene().replaceHelperUi(m_key, HelperEntrance::Backpack);
    removeoneself();
}

void CBackpackFunction::strengthenEquip() {
    request(Request::StrengthenPreview).u16(m_key).sendAndWait();
    CIntensifyEquip::s_iEntrance = GrowthEntrance::Backpack;
}

// Unlike a card, a piece is not asked for a level, only for a stage below its maximum. The target
// handed to expect depends on the kind of piece.
void CBackpackFunction::advanceEquip() {
    const EQUIPDATA* piece = getEquipDataFromPackage(m_key);
    if (!piece || !mayAdvance()) {
        return;
    }
    if (piece->stage >= getMaxStage(AdvanceType::Equip, piece->quality)) {
        return prompt(text("J_ADVANCETISHI"));
    }
    request(Request::EquipAdvancePreview).u16(m_key).sendAndWait();
    CAdvanceData::Get()->expect(advanceTargetOf(piece->equipId), GrowthEntrance::Backpack);
}

void CBackpackFunction::upgradeSkill() {
    request(Request::SkillUpgradePreview).u8(SkillType::Backpack).u16(m_key).sendAndWait();
    CSkillUpgrade::s_iEntrance = GrowthEntrance::Backpack;
}

// The ring closes however the attempt ends, so disposeGoodsUse is free to return early after a
// prompt.
void CBackpackFunction::useGoods() {
    disposeGoodsUse();
    removeoneself();
}

void CBackpackFunction::disposeGoodsUse() {
    const ARTICLEDATA* goods = stackAt(m_pack, m_key);
    // bookRestoring both tests and counts the use, so it must run just once per attempt and only
    // for restoratives.
    if (!goods || (isRestorative(goods->kind) && !bookRestoring(*goods))) {
        return;
    }
    // A full equipment pack stops the chest before anything is sent or taken from the stack.
    if (goods->kind == GoodsKind::Usable && isEquipChest(goods->goodsId) && player().equipCount >= kPackSize) {
        return prompt(text("EQUIP_PACKAGEFULL"));
    }
    if (isMaterial(goods->kind)) {
        return prompt(text("J_WUFASHIYONG"));
    }
    // Goods that open a feature end here: no use request goes out and the stack keeps its count.
    if (openFeatureOf(goods->kind)) {
        return;
    }
    RequestBuilder use = request(Request::UseGoods);
    use.u16(m_key).u8(1);
    isRestorative(goods->kind) ? use.send() : use.sendAndWait();
    // Matches the single piece named in the request, so the local stack follows without being
    // loaded again.
    takeFromStack(m_pack, m_key, 1);
}

// Does not count the fragments again; it relies on addFragmentChoices, whose refusal keeps a tap
// from getting here with too few.
void CBackpackFunction::compose() {
    if (const ARTICLEDATA* fragments = stackAt(m_pack, m_key)) {
        request(Request::ComposeFragments).u16(m_key).sendAndWait();
        takeFromStack(m_pack, m_key, fragmentsNeeded(fragments->quality));
    }
    removeoneself();
}

// Equipment and skills go to the selling screen, while goods and fragments get a dialog for the
// one stack. Cards have no sell button and do not come here.
void CBackpackFunction::sell() {
    if (m_pack == BackpackTab::Equipment || m_pack == BackpackTab::Skills) {
        scene().sellGoodsFromBackpack(m_pack, m_key);
    } else {
        scene().replaceItemTipsForSell(m_pack, m_key);
    }
    removeoneself();
}

}  // namespace tavik
