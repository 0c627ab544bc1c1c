/*
 * Shows one card of a line-up with its skills, equipment and details, and opens a popup for a
 * pressed slot. Own cards come from m_mapFormation and the player's packages, visited ones from
 * m_friendCards; the lookup methods try the visited list first, so drawing code need not tell them
 * apart. The static m_iIdx is the selection shared with the strip of places, whose update calls
 * showCard when it sees a change. showCard then renews tab, slots and panel. The buttons have to
 * exist before the guide or a renewal touches them.
 */
#include "lineup/Entourage.h"

#include "backpack/Attribute.h"
#include "backpack/PageText.h"
#include "backpack/TipsInfoManage.h"
#include "core/CardRules.h"
#include "core/MainScene.h"
#include "core/Ui.h"
#include "data/Backpacks.h"
#include "data/CardManager.h"
#include "engine/Log.h"
#include "lineup/EntourageIconList.h"
#include "lineup/EntourageInfo.h"
#include "lineup/EntourageList.h"
#include "lineup/LineupGuide.h"
#include "lineup/LineupRules.h"
#include "lineup/QualityGlow.h"
#include "widgets/AttributeRows.h"

namespace tavik {
namespace {

constexpr int kPriority = 100;
constexpr int kOverlayPriority = -128;
constexpr int kItemTag = 10;
constexpr int kFirstSlotTag = 30;
constexpr int kHomeTag = 50;
constexpr int kFormationTag = 51;
constexpr int kBaseSkillSlot = 0;
// Also the first equipment slot: it must equal kSkillSlots, because slot - kWeaponSlot is the
// index into a card's equipment, as 4 - 3 = 1 for the second piece.
constexpr int kWeaponSlot = 3;

constexpr std::array<std::string_view, 6> kSlotCaptions{"",       "J_JINENGER", "J_JINENGSAN",
                                                        "J_WUQI", "J_FUZHUANG", "J_FABAO"};

// The popup hides its opener. Null when it could not be built.
CTipsInfoManage* openTips(TipsKind kind, TipsItem item, int key, Node* opener) {
    scene().replaceTispInfoUi(kind, item, key, opener);
    return scene().getTipsInfoManage();
}

CTipsInfoManage* openSkillTips(TipsKind kind, const SKILLDATA& skill, int key, Node* opener) {
    CTipsInfoManage* tips = openTips(kind, TipsItem::Skill, key, opener);
    if (tips) {
        // A skill has no main value and no set, so both go as 0; compare the equipment's call in
        // _friendEquipShow.
        tips->getExternalInfo(0, skill.skillId, skill.level, CTipsInfoManage::kNoStage, 0);
        tips->selectLoadUi();
    }
    return tips;
}

// Skills and equipment name these fields alike, but the number for `plus` comes from different
// ones, so the caller passes it. The tag lets renewAllCardEquip take the icon off again.
template <class Item>
void showItem(Node* slot, const Item& item, int plus) {
    Sprite* icon = getCardIcon(item.quality, item.level, item.iconFile, plus);
    place(icon, fitLine(getLabel(item.name, 22, kWhite, {120, 40}), 120), {40, -40}, {.z = 1});
    place(slot, withQualityGlow(icon, item.quality, 5), {}, {.z = 5, .tag = kItemTag});
}

}  // namespace

CEntourage::CEntourage(LineupMode mode, std::vector<FRIENDCARDDATA> visited)
    : m_iMode(mode), m_friendCards(std::move(visited)) {}

CEntourage::~CEntourage() = default;

bool CEntourage::init() {
    Layer::init();
    loadBaseUi();
    if (player().guideStep != 0) {
        breakGuide(player().guideStep);
    }
    claimTouches(kPriority);
    return true;
}

void CEntourage::loadBaseUi() {
    place(this, sprite("ui/cardbackground.png"), kWindowCentre);
    place(this, nineSlice("ui/loadbg.png", {295, 435}), {803, 343});
    if (Sprite* line = place(this, sprite("ui/line.png"), {803, 460})) {
        line->setScaleX(1.28f);
    }
    loadButton();
    if (isOwn()) {
        // Must be filled before the strip and the slots below are built, as they find own cards
        // through it.
        m_mapFormation = lineupOrder(CCardManager::Get()->places());
        // The index outlives the screen while the line-up may shrink: index 4 with three cards
        // left goes back to 0.
        if (m_iIdx >= cardCount()) {
            m_iIdx = 0;
        }
    }
    place(this, createNode<CEntourageList>(*this), {60, 160});
    place(this, createNode<CEntourageIconList>(*this), {23, 20});
    _loadEquip();
    renewAllCardInfo(m_iIdx);
}

void CEntourage::loadButton() {
    m_homeButton = getButton({"ui/home.png"}, [this] { exitLayer(); }, {.priority = kButtonPriority});
    place(this, m_homeButton.get(), {886, 596}, {.z = 3, .tag = kHomeTag});

    // Both tabs run the same toggle. That works because the chosen tab is disabled, so a press can
    // only come from the other.
    const auto tab = [this](std::string_view captionKey) {
        return getButton({"ui/backbutton1.png", "ui/tabbutton3.png", "ui/tabbutton3.png"},
                         [this] { intensifyOrAttribute(); },
                         {.caption = text(captionKey), .priority = kButtonPriority});
    };
    m_pAttributeTab = place(this, tab("J_SHUXING"), {736, 507});
    m_pIntensifyTab = place(this, tab("J_QIANHUA_"), {876, 507});
    m_pAttributeTab->setDisable(true);

    if (isOwn()) {
        m_formationButton = getButton({"ui/lyq1.png", "ui/lyq2.png", "ui/lyq1.png"},
                                      [] { scene().replaceNewFormation(); }, {.priority = kButtonPriority});
        place(this, m_formationButton.get(), {801, 72}, {.tag = kFormationTag});
    } else {
        // A disabled tab otherwise looks chosen, so on a visit, where growth stays closed, it gets
        // a grey picture instead.
        m_pIntensifyTab->setImageForState(graySprite("ui/backbutton1.png"), ButtonState::Disabled);
        m_pIntensifyTab->setDisable(true);
    }
}

void CEntourage::_loadEquip() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // The skills fill the left column and the equipment the right, in rows 150 apart: slot 4
        // has row 4 % 3 = 1 and lands at (566, 365).
        const Point at{slot < kSkillSlots ? 96.0f : 566.0f, 515 - 150.0f * (slot % kSkillSlots)};
        const std::string caption = slot == kBaseSkillSlot ? "" : text(kSlotCaptions[slot]);
        m_slots[slot] = getButton({"ui/propsBg2.png"}, [this, slot] { _equipProcess(slot); },
                                  {.caption = caption, .priority = kButtonPriority, .id = slot});
        place(this, m_slots[slot].get(), at, {.z = 1, .tag = kFirstSlotTag + slot});
        place(this, nineSlice("ui/promptBoxBg1.png", {110, 35}), at - Point{0, 71});
    }
    renewAllCardEquip(m_iIdx);
}

void CEntourage::breakGuide(int step) {
    scene().loadPilotUi(step, 1, true);
    switch (step) {
        case kGuideFillPlace: return raiseForGuide(m_formationButton);
        case kGuideWearWeapon:
        case kGuideStrengthenWeapon: return raiseForGuide(m_slots[kWeaponSlot]);
        case kGuideLevelUp: return m_pIntensifyTab->setButtonPriority(kOverlayPriority);
        // Steps without a control of their own here raise the way off the screen.
        default: return raiseForGuide(m_homeButton);
    }
}

int CEntourage::cardCount() const {
    return isOwn() ? CCardManager::Get()->GetFightNumber() : static_cast<int>(m_friendCards.size());
}

int CEntourage::openCount() const {
    return isOwn() ? getTeamMax(player().level) : cardCount();
}

FORMATION_PLAYER* CEntourage::placeAt(int index) const {
    // Uses find, because operator[] would add an empty place. On a visit the map stays empty, so
    // the answer is null there.
    const auto found = m_mapFormation.find(index);
    return found != m_mapFormation.end() ? found->second : nullptr;
}

const FRIENDCARDDATA* CEntourage::visitedAt(int index) const {
    return index >= 0 && index < std::ssize(m_friendCards) ? &m_friendCards[index] : nullptr;
}

const CARDDATA* CEntourage::cardAt(int index) const {
    if (const FRIENDCARDDATA* visited = visitedAt(index)) {
        return &visited->card;
    }
    const FORMATION_PLAYER* own = placeAt(index);
    return own ? getCardDataFromPackage(own->cardKey) : nullptr;
}

std::string_view CEntourage::activeFatesAt(int index) const {
    if (const FRIENDCARDDATA* visited = visitedAt(index)) {
        return visited->activeFates;
    }
    const FORMATION_PLAYER* own = placeAt(index);
    return own ? own->allotIds : kNoFates;
}

const SKILLDATA* CEntourage::skillAt(int index, int slot) const {
    if (const FRIENDCARDDATA* visited = visitedAt(index)) {
        return visited->skills[slot].skillId != 0 ? &visited->skills[slot] : nullptr;
    }
    const CARDDATA* card = cardAt(index);
    if (!card) {
        return nullptr;
    }
    // The base skill belongs to the card, the others to the place, one index lower: slot 2 reads
    // skillKeys[1]. placeAt cannot be null here, as cardAt found an own card through it.
    return slot == kBaseSkillSlot ? getSkillDataFromPackage(SkillPack::Base, card->baseSkillKey)
                                  : getSkillDataFromPackage(SkillPack::Backpack, placeAt(index)->skillKeys[slot - 1]);
}

const EQUIPDATA* CEntourage::equipAt(int index, int slot) const {
    // The slot must be an equipment slot; a skill slot would give a negative index.
    const int piece = slot - kWeaponSlot;
    if (const FRIENDCARDDATA* visited = visitedAt(index)) {
        return visited->equips[piece].equipId != 0 ? &visited->equips[piece] : nullptr;
    }
    const FORMATION_PLAYER* own = placeAt(index);
    return own ? getEquipDataFromPackage(own->equipKeys[piece]) : nullptr;
}

int CEntourage::getIdxFromFormation() const {
    if (!isOwn()) {
        return m_iIdx;
    }
    const FORMATION_PLAYER* own = selectedPlace() ? selectedPlace() : placeAt(0);
    return own ? own->place : 0;
}

// The tab goes back first, since renewAllCardInfo builds its panel by m_bIntensify. The index
// should be m_iIdx, because later slot presses go by that.
void CEntourage::showCard(int index) {
    renewCardAttributeInfo();
    renewAllCardEquip(index);
    renewAllCardInfo(index);
}

void CEntourage::renewCardAttributeInfo() {
    // On a visit chooseTab would enable the growth tab, which loadButton has shut.
    if (isOwn()) {
        chooseTab(false);
    }
}

void CEntourage::intensifyOrAttribute() {
    if (!m_bIntensify && player().guideStep != 0) {
        breakGuide(player().guideStep);
    }
    chooseTab(!m_bIntensify);
    renewAllCardInfo(m_iIdx);
}

// A disabled tab shows as the chosen one.
void CEntourage::chooseTab(bool intensify) {
    m_bIntensify = intensify;
    m_pAttributeTab->setDisable(!intensify);
    m_pIntensifyTab->setDisable(intensify);
}

void CEntourage::renewAllCardEquip(int index) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // Done even when nothing follows, or the slot would go on showing the former card's item.
        m_slots[slot]->removeChildByTag(kItemTag);
        if (slot < kSkillSlots) {
            if (const SKILLDATA* skill = skillAt(index, slot)) {
                showItem(m_slots[slot], *skill, skill->plus);
            }
        } else if (const EQUIPDATA* equip = equipAt(index, slot)) {
            showItem(m_slots[slot], *equip, equip->stage);
        }
    }
}

void CEntourage::renewAllCardInfo(int index) {
    removeNode(m_pCardInfo);
    // An index without a card returns early, and must not leave a pointer to the removed panel.
    m_pCardInfo = nullptr;
    const CARDDATA* card = cardAt(index);
    if (!card) {
        return;
    }
    // A copy, so that the place's values for an own card replace the shown ones without changing
    // the package's record.
    CARDDATA shown = *card;
    const FORMATION_PLAYER* own = placeAt(index);
    if (own) {
        shown.attack = own->attack;
        shown.defence = own->defence;
        shown.hp = own->hp;
        shown.attributes = own->attributes;
    }
    // NOLINTNEXTLINE(clang-analyzer-core.NullDereference): a card that is not in the line-up is a visited one
    const std::uint32_t power = own ? own->power : visitedAt(index)->power;
    m_pCardInfo = place(this, createNode<CEntourageInfo>(std::move(shown), power, m_bIntensify), {}, {.z = 2});
}

void CEntourage::_equipProcess(int slot) {
    const FORMATION_PLAYER* own = selectedPlace();
    // Asked before the null test, as a visited line-up has no own place at all.
    if (!isOwn()) {
        _friendEquipShow(slot);
    } else if (!own) {
        logLine("line-up: no place at index ", m_iIdx);
    } else if (slot < kSkillSlots) {
        _operationSkill(*own, slot);
    } else {
        _operationEquip(*own, slot);
    }
}

void CEntourage::_operationSkill(const FORMATION_PLAYER& own, int slot) {
    // The base skill has no entry in skillKeys; testing for it first keeps the index from becoming
    // -1. An empty slot opens the skill package instead of the popup.
    if (slot != kBaseSkillSlot && own.skillKeys[slot - 1] == kNoKey) {
        return CTipsInfoManage::openSkillPackage(static_cast<ItemSlot>(slot), this);
    }
    const SKILLDATA* skill = skillAt(m_iIdx, slot);
    if (CTipsInfoManage* tips = skill ? openSkillTips(TipsKind::OwnSkill, *skill, skill->key, this) : nullptr) {
        tips->setEquopPlaceByCard(static_cast<ItemSlot>(slot));
        tips->setCardOnFormation(own.place);
    }
}

void CEntourage::_operationEquip(const FORMATION_PLAYER& own, int slot) {
    const int piece = slot - kWeaponSlot;
    if (own.equipKeys[piece] == kNoKey) {
        return CTipsInfoManage::openEquipPackage(kMainStats[piece], this);
    }
    const EQUIPDATA* equip = equipAt(m_iIdx, slot);
    if (CTipsInfoManage* tips = equip ? openTips(TipsKind::OwnEquip, TipsItem::Equip, equip->key, this) : nullptr) {
        tips->setEquopPlaceByCard(static_cast<ItemSlot>(slot));
        tips->setCardOnFormation(own.place);
        tips->selectLoadUi();
    }
}

void CEntourage::_friendEquipShow(int slot) {
    if (slot < kSkillSlots) {
        if (const SKILLDATA* skill = skillAt(m_iIdx, slot)) {
            openSkillTips(TipsKind::VisitedSkill, *skill, 0, this);
        }
        return;
    }
    const EQUIPDATA* equip = equipAt(m_iIdx, slot);
    if (CTipsInfoManage* tips = equip ? openTips(TipsKind::VisitedEquip, TipsItem::Equip, 0, this) : nullptr) {
        // A visited item is not in the player's packages, so the popup gets key 0 and the values
        // themselves.
        tips->getExternalInfo(equip->mainValue, equip->equipId, equip->level, equip->stage, equip->setId);
        tips->getAttribteModule()->insertProperty(equip->attributes);
        tips->selectLoadUi();
    }
}

void CEntourage::exitLayer() {
    // The static index would otherwise carry over to the next line-up opened.
    m_iIdx = 0;
    switch (m_iMode) {
        case LineupMode::Friend: return scene().replaceFriendManage();
        case LineupMode::Stranger:
        case LineupMode::TowerRanking: scene().setNewFriendData(nullptr); return scene().replaceTowerMainLayer();
        case LineupMode::TeamRoom:
            scene().setNewFriendData(nullptr);
            scene().setEntourage(nullptr);
            // Comes last, since it may end the screen's life; nothing of the screen is used
            // afterwards.
            return removeFromParent();
        case LineupMode::Own: return scene().replaceMain();
    }
}

}  // namespace tavik
