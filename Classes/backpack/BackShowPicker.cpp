// The grid as a picker: what each mode offers, and where the choice goes.

#include <algorithm>

#include "backpack/BackShow.h"
#include "backpack/BackpackManage.h"
#include "backpack/PackItems.h"
#include "cards/AdvanceData.h"
#include "cards/CardAdvance.h"
#include "cards/SkillUpgrade.h"
#include "core/MainScene.h"
#include "core/Ui.h"
#include "data/Backpacks.h"
#include "data/CardManager.h"
#include "engine/Log.h"
#include "events/PilotManager.h"
#include "lineup/Entourage.h"
#include "lineup/HelperUi.h"
#include "lineup/NewFormation.h"
#include "net/Request.h"

namespace tavik {
namespace {

// Tutorial steps, which are also the ids of their pilots.
constexpr int kFormationLesson = 8;
// As with the step before it, breakGuide compares the player's saved step with this number and
// also hands it to guideTo as the pilot.
constexpr int kWeaponLesson = 10;

// Walks the records in the pack's own order and keeps the keys of those that pass, so the grid's
// candidates come in that order too. The three filters below differ only in the pack they hand in.
template <class Record, class Test>
std::vector<int> keysOf(const Pack<Record>& pack, Test passes) {
    std::vector<int> keys;
    for (const Record* record : pack.records()) {
        if (passes(*record)) {
            keys.push_back(record->key);
        }
    }
    return keys;
}

std::vector<int> cardFiltration(auto passes) {
    return keysOf(CUser::Get()->GetCardPackMap(), passes);
}

std::vector<int> equipFiltration(auto passes) {
    return keysOf(CUser::Get()->GetEquipPackMap(), passes);
}

std::vector<int> skillFiltration(auto passes) {
    return keysOf(CUser::Get()->GetSkillPackMap(), passes);
}

// The place that the line-up screen shows, or null.
FORMATION_PLAYER* editedPlace() {
    const CEntourage* lineup = scene().getEntourage();
    return lineup ? lineup->selectedPlace() : nullptr;
}

// Offers idle cards with the same id and stage as the screen's material, leaving out the card that
// is itself being advanced. With a material of id 7 at stage 2, an idle card 7 at stage 1 stays
// out. Without the screen the comparison runs against a default record.
std::vector<int> advanceCards() {
    const CCardAdvance* screen = scene().getCardAdvance();
    const CARDDATA material = screen ? screen->getCardMaterial() : CARDDATA{};
    const int advancedKey = CAdvanceData::Get()->getIdx();
    return cardFiltration([&](const CARDDATA& card) {
        return isIdle(card.status) && card.cardId == material.cardId && card.stage == material.stage &&
               card.key != advancedKey;
    });
}

// Works as advanceCards does, but a piece counts as free when its ownerKey is 0, since equipment
// has no status to ask.
std::vector<int> advanceEquipment() {
    const CCardAdvance* screen = scene().getCardAdvance();
    const EQUIPDATA material = screen ? screen->getEquipMaterial() : EQUIPDATA{};
    const int advancedKey = CAdvanceData::Get()->getIdx();
    return equipFiltration([&](const EQUIPDATA& piece) {
        return piece.ownerKey == 0 && piece.equipId == material.equipId && piece.stage == material.stage &&
               piece.key != advancedKey;
    });
}

// A card that already helps somebody stays on offer, so a helper can be moved from one main card
// to another; assignHelper later ignores a choice that changes nothing.
std::vector<int> helperCards() {
    const CHelperUi* popup = scene().getHelperUi();
    const int vocation = popup ? popup->getCardCode() : 0;
    return cardFiltration([&](const CARDDATA& card) {
        return (card.status == CardStatus::Idle || card.status == CardStatus::Helper) && card.vocation == vocation;
    });
}

// Does not look at ownerKey, so pieces that are already worn are offered beside the free ones.
std::vector<int> equipmentRaising(Stat stat) {
    return equipFiltration([stat](const EQUIPDATA& piece) { return mainStatOf(piece.equipId) == stat; });
}

// The skill being upgraded must not be consumed as its own material, hence the comparison with its
// key. Skills with an owner are left out as well.
std::vector<int> skillMaterials() {
    const CSkillUpgrade* screen = scene().getSkillUpgrade();
    const int upgradedKey = screen ? screen->getSkillIdx() : 0;
    return skillFiltration([&](const SKILLDATA& skill) { return skill.ownerKey == 0 && skill.key != upgradedKey; });
}

// A card cannot take its innate skill a second time. When the place or its card is not found, card
// is null, no skill passes and the list is empty.
std::vector<int> wearableSkills() {
    const FORMATION_PLAYER* place = editedPlace();
    const CARDDATA* card = place ? getCardDataFromPackage(place->cardKey) : nullptr;
    return skillFiltration([card](const SKILLDATA& skill) { return card && skill.skillId != card->innateSkillId; });
}

std::vector<int> candidatesFor(BackpackMode mode) {
    switch (mode) {
        case BackpackMode::FormationCard:
            return cardFiltration([](const CARDDATA& card) { return isIdle(card.status); });
        case BackpackMode::AdvanceCard: return advanceCards();
        case BackpackMode::HelperCard: return helperCards();
        case BackpackMode::AdvanceEquip: return advanceEquipment();
        case BackpackMode::Weapon: return equipmentRaising(Stat::Attack);
        case BackpackMode::Clothing: return equipmentRaising(Stat::Defence);
        case BackpackMode::MagicItem: return equipmentRaising(Stat::Life);
        case BackpackMode::UpgradeSkills: return skillMaterials();
        case BackpackMode::FirstSkill:
        case BackpackMode::SecondSkill: return wearableSkills();
        case BackpackMode::Browse: break;
    }
    return {};
}

// Returns a reference into the place, so that changeEquip can assign the chosen key directly. The
// default branch takes every mode not named above it, so call this for the three equipment and two
// skill modes alone; ascertain sends the other picker modes elsewhere first.
int& editedSlot(FORMATION_PLAYER& place, BackpackMode mode) {
    switch (mode) {
        case BackpackMode::Weapon: return place.equipKeys[0];
        case BackpackMode::Clothing: return place.equipKeys[1];
        case BackpackMode::MagicItem: return place.equipKeys[2];
        case BackpackMode::FirstSkill: return place.skillKeys[0];
        default: return place.skillKeys[1];
    }
}

}  // namespace

// The candidates are worked out once and kept. markedKeys and breakGuide read that list later, and
// breakGuide also points at the confirm button made here.
void CBackShow::startPicker() {
    m_candidates = candidatesFor(m_mode);
    m_confirm =
        getButton(kGreenButton, [this] { ascertain(); }, {.caption = text("P_QUEDING"), .priority = m_priority});
    place(this, m_confirm.get(), {425, 94}, {.z = 10, .tag = kConfirmTag});
}

// A tap on another entry moves the selection there, while a tap on the selected entry takes the
// choice back and leaves none.
void CBackShow::changeSelectFrame(CCButton* sender) {
    if (sender->getId() != m_selectedKey) {
        return moveSelection(sender);
    }
    setMarked(sender, false);
    m_selectedKey = kNoSelection;
}

// The marks live on the entries and not in a list of their own, so the answer is filtered from the
// candidates on each call. The keys come in grid order, not in the order of the taps.
std::vector<int> CBackShow::markedKeys() const {
    std::vector<int> keys = m_candidates;
    std::erase_if(keys, [this](int key) { return !isMarked(entry(key)); });
    return keys;
}

// The limit is tested only when a mark would be added, so taking one away works even with the full
// number chosen. The count is shown after the change because it is read back from the marks.
void CBackShow::selectSkillDispose(CCButton* sender) {
    if (!isMarked(sender) && std::ssize(markedKeys()) >= kMostSkillMaterials) {
        return prompt(format("P_ZUIDUOXUANZHE", kMostSkillMaterials));
    }
    setMarked(sender, !isMarked(sender));
    showChosenCount();
    renewInfo(sender->getId());
}

// Brings back the marks of an earlier visit. The swap empties the upgrade screen's list, which is
// filled again only when ascertain goes through keepSkillMaterial.
void CBackShow::loadSkillSelectFrame() {
    std::vector<int> earlier;
    if (CSkillUpgrade* screen = scene().getSkillUpgrade()) {
        earlier.swap(screen->getMarterialData());
    }
    // The minimum lets resize shorten the list but not lengthen it; a longer size would pad it
    // with zero keys.
    earlier.resize(std::min<std::size_t>(earlier.size(), kMostSkillMaterials));
    for (const int key : earlier) {
        setMarked(entry(key), true);
    }
    showChosenCount();
}

// Creates the label on the first call and just changes its text afterwards.
void CBackShow::showChosenCount() {
    if (!m_chosenCount) {
        m_chosenCount = place(this, getLabel("", 22, kWhite, {300, 80}), {580, 65}, {.z = 1, .tag = kChosenCountTag});
    }
    m_chosenCount->setString(format("P_YIXUANZHE", markedKeys().size(), kMostSkillMaterials));
}

// Helper and skill-material modes are handled before the test for no selection: the materials are
// held as marks and would look like an empty choice. For the modes after it, confirming without a
// selection simply closes the picker.
void CBackShow::ascertain() {
    if (m_mode == BackpackMode::HelperCard) {
        assignHelper();
    } else if (m_mode == BackpackMode::UpgradeSkills) {
        keepSkillMaterial();
        exitBackpack();
    } else if (m_selectedKey == kNoSelection) {
        exitBackpack();
    } else if (m_mode == BackpackMode::FormationCard) {
        changeFormation();
    } else if (m_mode == BackpackMode::AdvanceCard || m_mode == BackpackMode::AdvanceEquip) {
        if (CCardAdvance* screen = scene().getCardAdvance()) {
            screen->setMaterial(m_selectedKey);
            screen->upMaterial();
        }
        exitBackpack();
    } else {
        changeEquip();
    }
}

// Replaces the whole list, so confirming with nothing marked leaves the upgrade screen without
// materials. The list is written before the screen is told to renew itself.
void CBackShow::keepSkillMaterial() {
    if (CSkillUpgrade* screen = scene().getSkillUpgrade()) {
        screen->getMarterialData() = markedKeys();
        screen->renewSkillMaterial();
    }
}

// The picker stays: the reply builds the formation screen anew.
void CBackShow::changeFormation() const {
    const CNewFormation* screen = scene().getNewFormation();
    // The touched place counts from 0 and GetFormation from 1, so touched place 0 asks for
    // formation 1.
    FORMATION_PLAYER* edited = screen ? CCardManager::Get()->GetFormation(screen->getTouchPlace() + 1) : nullptr;
    if (!edited) {
        return;
    }
    // The card that leaves the place becomes idle again but keeps the note of whether it has
    // helpers. An empty place yields no card here and skips the step.
    if (CARDDATA* leaving = getCardDataFromPackage(edited->cardKey)) {
        const bool helped = leaving->status == CardStatus::InLineupWithHelpers;
        leaving->status = helped ? CardStatus::IdleWithHelpers : CardStatus::Idle;
    }
    edited->cardKey = m_selectedKey;

    RequestBuilder change = request(Request::SetFormation);
    // The request carries the card key of each place and not just the changed one, so the new key
    // is written before this loop reads them.
    for (const FORMATION_PLAYER& place : CCardManager::Get()->places()) {
        change.u16(place.cardKey);
    }
    change.sendAndWait();
}

// Writes the chosen key into the slot first, because sendPlaceItems is given the changed place.
// Without a record for the place it only logs, and the picker stays open.
void CBackShow::changeEquip() const {
    FORMATION_PLAYER* edited = editedPlace();
    if (!edited) {
        return logLine("data error: the line-up has no record for the edited place");
    }
    CUser::Get()->resetCardStatus();
    editedSlot(*edited, m_mode) = m_selectedKey;
    sendPlaceItems(*edited);
    exitBackpack();
}

// Sends nothing if the chosen card already helps this main card or no card is found. The picker
// closes in either case, through its parent node.
void CBackShow::assignHelper() {
    CHelperUi* popup = scene().getHelperUi();
    const CARDDATA* helper = getCardDataFromPackage(m_selectedKey);
    if (popup && helper && helper->helperOf != popup->getMainCardIdx()) {
        request(Request::AssignHelper).u16(popup->getMainCardIdx()).u16(m_selectedKey).sendAndWait();
        popup->relevanceMainCardAndAssistCard(m_selectedKey);
    }
    removeNode(getParent());
}

// Removes the screen that holds this grid and then clears the scene's pointer to it. Callers make
// this their last step, as the grid goes with the screen.
void CBackShow::exitBackpack() {
    removeNode(scene().getBackpackManage());
    scene().setBackpackManage(nullptr);
}

// Moves the tutorial on inside the picker; step 0 means that no guide is running. At step 8 or 10
// it points at the first candidate and raises the step to 9 or 11. The next call then takes the
// other branch and points at the confirm button.
void CBackShow::breakGuide() {
    int& step = player().guideStep;
    // With nothing to point at, the overlay would shut the player in.
    CCButton* first = m_candidates.empty() ? nullptr : entry(m_candidates.front());
    if (step == 0 || !first) {
        return;
    }
    if (step == kFormationLesson || step == kWeaponLesson) {
        guideTo(first, step, step == kFormationLesson ? 3 : 2);
        ++step;
    } else {
        // The entry is disabled before the guide moves to the confirm button, since
        // changeSelectFrame treats a second tap on a chosen entry as taking the choice back.
        first->setDisable(true);
        guideTo(m_confirm, kFormationLesson, 4);
    }
}

}  // namespace tavik
