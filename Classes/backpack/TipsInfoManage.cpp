/*
 * Runs the popup about one skill or piece of equipment: it collects the item's values, passes them
 * to an attribute page and an intro page, and for an item in a line-up slot adds buttons to
 * advance, strengthen, take off or replace it. The values come in first, through getExternalInfo
 * or twoAttribute, and selectLoadUi then fills the pages. The slot given to setEquopPlaceByCard
 * decides what the buttons do, and the item's key names the record they act on.
 */
#include "backpack/TipsInfoManage.h"

#include "backpack/Attribute.h"
#include "backpack/BackpackRules.h"
#include "backpack/IntensifyEquip.h"
#include "backpack/Intro.h"
#include "backpack/PackItems.h"
#include "cards/AdvanceData.h"
#include "cards/SkillUpgrade.h"
#include "core/MainScene.h"
#include "core/Ui.h"
#include "data/Backpacks.h"
#include "data/CardManager.h"
#include "lineup/Entourage.h"
#include "net/Request.h"
#include "tables/EquipMapXML.h"

namespace tavik {
namespace {

// One below the popup's own priority, so that the buttons get a touch before the layer does.
constexpr int kButtonPriority = CTipsInfoManage::kPriority - 1;
// Ahead of the tutorial's overlay, which points at it.
constexpr int kStrengthenPriority = -131;
constexpr int kStrengthenPilot = 11;
constexpr int kStrengthenStep = 2;

// Turns a slot into an index counted from `first`: MagicItem is 2 after Weapon, the third entry of
// equipKeys.
int slotsAfter(ItemSlot first, ItemSlot slot) {
    return static_cast<int>(slot) - static_cast<int>(first);
}

// Clears both ends of the link, the item's owner and the card's slot. The slot is emptied even
// when the pack has no record under its key.
template <class Record>
void takeOff(int& slotKey, const Pack<Record>& pack) {
    if (Record* worn = pack.find(slotKey)) {
        worn->ownerKey = 0;
    }
    slotKey = kNoKey;
}

}  // namespace

CTipsInfoManage::CTipsInfoManage(TipsKind kind, TipsItem item, int key, Node* hidden)
    : m_kind(kind), m_item(item), m_key(key), m_hidden(hidden) {
    setShown(hidden, false);
}

bool CTipsInfoManage::init() {
    Layer::init();
    claimTouches(kPriority);
    place(this, sprite("ui/tipBgForSure.jpg"), kWindowCentre);
    place(this, sprite("ui/uiback.png"), kWindowCentre);
    place(this, getButton(kCloseButton, [this] { exit(); }, {.priority = kButtonPriority}), {870, 565}, {.z = 2});
    m_attributes = place(this, make<CAttribute>(), {}, {.z = 1});
    m_intro = place(this, make<CIntro>(), {}, {.z = 1});
    return true;
}

void CTipsInfoManage::getExternalInfo(int mainValue, int id, int level, int stage, int setId) {
    m_mainValue = mainValue;
    m_id = id;
    m_level = level;
    m_stage = stage;
    m_setId = setId;
    getAttributeNumber();
}

void CTipsInfoManage::getAttributeNumber() {
    const EQUIPMAPXML* row = m_item == TipsItem::Equip ? CEquipMapXML::Get()->Find(m_id) : nullptr;
    if (row && m_mainValue == 0) {
        // The array is indexed by the main stat: 1 for attack, 2 for defence, 3 for hp.
        m_mainValue = std::array{0, row->attack, row->defence, row->hp}[static_cast<std::size_t>(mainStatOf(m_id))];
    }
}

void CTipsInfoManage::twoAttribute(int key) {
    // An unknown key leaves the earlier values as they are.
    if (const EQUIPDATA* piece = getEquipDataFromPackage(key)) {
        getExternalInfo(piece->mainValue, piece->equipId, piece->level, piece->stage, piece->setId);
        m_attributes->insertProperty(piece->attributes);
    }
}

void CTipsInfoManage::selectLoadUi() {
    if (m_kind == TipsKind::OwnEquip) {
        // Comes first because it sets m_setId, which the next line needs.
        twoAttribute(m_key);
        m_attributes->setActivateEmboitement(getCongenerEmboitementByFormationPlace(m_wearerPlace, m_setId) - 1);
    } else if (m_kind == TipsKind::VisitedEquip && m_setId != 0) {
        m_attributes->setActivateEmboitement(visitedSetRows());
    } else if (m_kind == TipsKind::Offered) {
        m_attributes->insertProperty({CAttribute::kRandomBonus, 0});
    }
    m_intro->getStructInfo(m_item, m_id, m_level, m_stage);
    m_attributes->infoData(m_id, m_item, m_mainValue);
    // The pages are initialised last, once they hold the item's values.
    m_attributes->init();
    m_intro->init();
}

int CTipsInfoManage::visitedSetRows() const {
    const CEntourage* lineup = scene().getEntourage();
    const FRIENDCARDDATA* wearer = lineup ? lineup->selectedVisitedCard() : nullptr;
    if (!wearer) {
        return 0;
    }
    const std::array wornSets{wearer->equips[0].setId, wearer->equips[1].setId, wearer->equips[2].setId};
    return setPairs(wornSets, m_setId);
}

// The slot must be set before the buttons are made, since it picks the strengthen caption, and
// renewButton does nothing until they exist. Call this once per popup: a second call would add
// four more buttons.
void CTipsInfoManage::setEquopPlaceByCard(ItemSlot slot) {
    m_slot = slot;
    functionButtonModule();
    renewButton();
    breakGuide();
}

void CTipsInfoManage::functionButtonModule() {
    const auto add = [this](const ButtonLook& look, std::string_view captionKey, Point at, int priority, OnClick act) {
        const ButtonOptions options{.caption = text(captionKey), .fontSize = 30, .priority = priority};
        return place(this, getButton(look, std::move(act), options), at);
    };
    constexpr ButtonLook kRedAsh{kRedButton.normal, kRedButton.pressed, kGreenAshButton.disabled};
    m_advance = add(kGreenAshButton, "J_ADVANCE", {180, 235}, kButtonPriority, [this] { advance(); });
    m_strengthen = add(kGreenAshButton, inSkillSlot() ? "J_SHENGJI" : "J_QIANHUA_", {355, 235}, kStrengthenPriority,
                       [this] { strengthen(); });
    m_unequip = add(kRedAsh, "J_XIEXIA", {180, 135}, kButtonPriority, [this] { unequip(); });
    m_replace = add(kGreenAshButton, "J_GENGHUANG", {355, 135}, kButtonPriority, [this] { replace(); });
}

void CTipsInfoManage::renewButton(bool unworn) {
    if (!m_advance) {
        return;
    }
    const EQUIPDATA* piece = getEquipDataFromPackage(m_key);
    const bool skill = m_item == TipsItem::Skill;
    // `piece` is null when the key has no equipment behind it, so quality counts only for a piece
    // that is found.
    m_advance->setDisable(player().level < kAdvanceLevel || skill || (piece && piece->quality == kQualityWhite));
    // The base skill can be neither taken off nor replaced, though it can still be strengthened.
    const bool fixed = unworn || (skill && m_slot == ItemSlot::BaseSkill);
    m_unequip->setDisable(fixed);
    m_replace->setDisable(fixed);
}

void CTipsInfoManage::advance() const {
    request(Request::EquipAdvancePreview).u16(m_key).sendAndWait();
    if (const EQUIPDATA* piece = getEquipDataFromPackage(m_key)) {
        CAdvanceData::Get()->expect(advanceTargetOf(piece->equipId), GrowthEntrance::Lineup);
    }
}

void CTipsInfoManage::strengthen() const {
    if (inSkillSlot()) {
        CSkillUpgrade::s_iEntrance = GrowthEntrance::Lineup;
        // The flag is 0 for the base skill and 1 for the other two slots.
        return request(Request::SkillUpgradePreview).u8(m_slot != ItemSlot::BaseSkill).u16(m_key).sendAndWait();
    }
    request(Request::StrengthenPreview).u16(m_key).sendAndWait();
    CIntensifyEquip::s_iEntrance = GrowthEntrance::Lineup;
}

void CTipsInfoManage::unequip() const {
    FORMATION_PLAYER* wearer = CCardManager::Get()->GetFormation(m_wearerPlace);
    // The base skill has no entry in skillKeys: counted from FirstSkill, its index would be -1.
    if (!wearer || m_slot == ItemSlot::BaseSkill) {
        return;
    }
    if (inSkillSlot()) {
        takeOff(wearer->skillKeys.at(slotsAfter(ItemSlot::FirstSkill, m_slot)), CUser::Get()->GetSkillPackMap());
    } else {
        takeOff(wearer->equipKeys.at(slotsAfter(ItemSlot::Weapon, m_slot)), CUser::Get()->GetEquipPackMap());
    }
    // Sent after the local change, so that the wearer passed on already has the emptied slot.
    sendPlaceItems(*wearer);
}

void CTipsInfoManage::replace() {
    // Copied first because exit() takes the popup off the screen and may free it. The pickers
    // below are static and need no popup.
    const ItemSlot slot = m_slot;
    const bool skill = inSkillSlot();
    exit();
    if (skill) {
        openSkillPackage(slot);
    } else {
        // Counting from SecondSkill gives the stat, the reverse of slotOfEquip: Weapon is 3 - 2 =
        // 1, attack, and MagicItem is 5 - 2 = 3, hp.
        openEquipPackage(static_cast<Stat>(slotsAfter(ItemSlot::SecondSkill, slot)));
    }
}

void CTipsInfoManage::openEquipPackage(Stat stat, Node* hidden) {
    const auto suits = [stat](const EQUIPDATA& piece) { return mainStatOf(piece.equipId) == stat; };
    if (!CUser::Get()->GetEquipPackMap().findIf(suits)) {
        return prompt(text("J_MEIYOUZBKSJ"));
    }
    const BackpackMode mode = stat == Stat::Attack    ? BackpackMode::Weapon
                              : stat == Stat::Defence ? BackpackMode::Clothing
                                                      : BackpackMode::MagicItem;
    scene().replaceBackpack(BackpackTab::Equipment, hidden, mode);
}

void CTipsInfoManage::openSkillPackage(ItemSlot slot, Node* hidden) {
    if (CUser::Get()->GetSkillPackMap().records().empty()) {
        return prompt(text("J_MEIYOUJNKSJ"));
    }
    scene().replaceBackpack(BackpackTab::Skills, hidden,
                            slot == ItemSlot::FirstSkill ? BackpackMode::FirstSkill : BackpackMode::SecondSkill);
}

// Shows again the node that the constructor hid. The scene's pointer is cleared as well, so that
// it does not go on naming a closed popup.
void CTipsInfoManage::exit() {
    setShown(m_hidden, true);
    scene().setTipsInfoManage(nullptr);
    removeFromParent();
}

void CTipsInfoManage::breakGuide() const {
    if (player().guideStep != 0) {
        scene().loadPilotUi(kStrengthenPilot, kStrengthenStep, true);
    }
}

}  // namespace tavik
