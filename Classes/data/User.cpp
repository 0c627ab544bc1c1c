/*
 * Keeps the client's copy of the player in step with the server's replies. Pack pages are read
 * into records and put under their keys; during the login download these records stay bare until
 * the update methods complete them from the tables, while later pages are completed as they are
 * read. The line-up ties the packs together: its places give cards their status and tell skills
 * and equipment who wears them. A new line-up therefore first undoes the marks of the old one.
 */
#include "data/User.h"

#include <algorithm>

#include "core/CardRules.h"
#include "core/Game.h"
#include "core/Saturating.h"
#include "data/AppDataRecive.h"
#include "data/Backpacks.h"
#include "data/CardManager.h"
#include "data/ItemTables.h"
#include "net/Connecter.h"
#include "net/Package.h"

namespace tavik {
namespace {

/// A page of a pack. During the login download there are no tables yet to complete its records from.
template <class Record>
std::vector<Record> readPage(CPackage& in, void (*receive)(CPackage&, Record&), Record (*readComplete)(CPackage&)) {
    // Asked once for the whole page, so all its records are read the same way.
    const bool downloading = CGame::Get()->GetConnecter()->GetLoginFlag();
    return in.list<std::uint16_t>([&](int key) {
        Record record;
        if (downloading) {
            receive(in, record);
        } else {
            record = readComplete(in);
        }
        // Set after reading, because readComplete replaces the whole record, key included.
        record.key = key;
        return record;
    });
}

std::vector<ARTICLEDATA> readGoodsPage(CPackage& in) {
    return readPage(in, CAppDataRecive::receiveArticleData, readGoods);
}

std::vector<SKILLDATA> readSkillPage(CPackage& in) {
    return readPage(in, CAppDataRecive::receiveSkillData, readSkill);
}

template <class Record>
void putCounted(Pack<Record>& pack, const Record& record, int& count) {
    // The count rises only when put returns true, so it must not be raised again by the caller.
    if (pack.put(record.key, record)) {
        ++count;
    }
}

template <class Record>
void putAll(Pack<Record>& pack, const std::vector<Record>& page) {
    // For the packs that have no count in the player record: souls, holy monsters and base skills.
    for (const auto& record : page) {
        pack.put(record.key, record);
    }
}

template <class Record>
bool putIfEmpty(Pack<Record>& pack, const Record& record, int key) {
    // The lookup comes first so that a record already in the slot is kept rather than replaced.
    return !pack.find(key) && pack.put(key, record);
}

void readPlace(CPackage& in, FORMATION_PLAYER& place) {
    // Fills each key list to the size it already has. Those sizes are thus part of the wire
    // layout: changing one shifts every read after it.
    const auto readKeys = [&](auto& keys) { std::ranges::generate(keys, [&] { return in.u16(); }); };
    place.cardKey = in.u16();
    place.cardId = in.u16();
    place.extraValue = in.u8();
    readKeys(place.skillKeys);
    readKeys(place.equipKeys);
    place.attack = in.u32();
    place.defence = in.u32();
    place.hp = in.u32();
    place.attributes = CAppDataRecive::receiveAttributes(in);
    place.allotIds = in.text(kNameWidth);
    place.power = in.u32();
    readKeys(place.helperKeys);
}

// The common tail of the full tree reply and the charge reply.
void readTreeCharge(CPackage& in, TREEDATA& tree) {
    tree.spareValue = in.u8();
    tree.cooldownSeconds = in.u32();
    tree.chargePermit = in.u8();
}

void describeSkills(const Pack<SKILLDATA>& pack) {
    for (auto* skill : pack.records()) {
        CAppDataRecive::supplementMsgFromSkillXML(*skill, false);
    }
}

/// Fragments pass no kind: each takes its icon from what it builds.
void describeGoods(const Pack<ARTICLEDATA>& pack, ItemKind iconKind) {
    for (auto* goods : pack.records()) {
        // Goods whose id has no row in the table keep the text and icon they have.
        if (const auto* row = getGoodsByXml(goods->goodsId)) {
            describe(*goods, *row, iconKind == ItemKind::None ? fragmentIconFolder(*row) : getWay(iconKind));
        }
    }
}

}  // namespace

CUser* CUser::Get() {
    static CUser user;
    return &user;
}

FORMATION_PLAYER* CUser::GetFormation(int place) {
    // The places belong to CCardManager, so clearing the packs here does not empty the line-up.
    return CCardManager::Get()->GetFormation(place);
}

int CUser::copyLoginPackage(CPackage& in) {
    m_data.roleId = in.u8();
    // Without a role the other fields keep their earlier values, so the caller must heed the
    // result before using them.
    if (m_data.roleId == 0) {
        return -1;
    }
    m_data.name = in.text(kNameWidth);
    m_data.openedArea = in.u32();
    m_data.nextArea = in.u32();
    m_data.eliteArea = in.u32();
    m_data.nextEliteArea = in.u32();
    m_data.guideStep = in.u8();
    m_data.guideState = in.read<GuideState>();
    m_data.userId = in.u32();
    m_data.paymentText = in.text(kDigestWidth);
    return 0;
}

// Overwrites each figure with the server's, adding nothing to the old one. The slot counts and the
// total power are not in this reply; they are tallied on the client.
void CUser::copyUpdatePackage(CPackage& in) {
    m_data.level = in.u16();
    m_data.exp = in.u32();
    m_data.nextExp = in.u32();
    m_data.coins = in.u32();
    m_data.premium = in.u32();
    m_data.friendship = in.i32();
    m_data.stamina = in.u8();
    m_data.firstStrike = in.u16();
    m_data.mineLevel = in.u8();
    m_data.energy = in.u8();
    m_data.staminaUsesLeft = in.u8();
    m_data.energyUsesLeft = in.u8();
    m_data.vipLevel = in.u8();
    m_data.vipGiftsClaimed = in.u16();
    m_data.vipPercent = in.u8();
    m_data.vipAmountToNext = in.i32();
    m_data.prestige = in.i32();
    m_data.prestigeHistory = in.i32();
    // The badges close this reply in the same layout that copyBadges reads on its own.
    copyBadges(in);
}

void CUser::copyBadges(CPackage& in) {
    m_badges.rewards = in.u8();
    m_badges.spare = in.u8();
    m_badges.tasks = in.u8();
    m_badges.mail = in.u8();
    m_badges.friends = in.u8();
}

void CUser::copySkillPackage(CPackage& in) {
    // The pack is not cleared first, so the pages of a long list add up over several calls.
    for (const auto& skill : readSkillPage(in)) {
        putCounted(m_skills, skill, m_data.skillCount);
    }
}

void CUser::copyEquipPackage(CPackage& in) {
    for (const auto& equip : readPage(in, CAppDataRecive::receiveEquipData, readEquip)) {
        putCounted(m_equips, equip, m_data.equipCount);
    }
}

void CUser::copyArticlePackage(CPackage& in) {
    for (const auto& goods : readGoodsPage(in)) {
        // Goods and fragments share one reply, and the key alone tells which pack and which count
        // a record belongs to.
        if (isFragmentKey(goods.key)) {
            putCounted(m_fragments, goods, m_data.fragmentCount);
        } else {
            putCounted(m_goods, goods, m_data.goodsCount);
        }
    }
}

void CUser::copyCardPackage(CPackage& in) {
    for (const auto& card : readPage(in, CAppDataRecive::receiveCardData, readCard)) {
        // Cards go through inputDataToCardPackage instead of putCounted, so no count is raised
        // here.
        inputDataToCardPackage(card, card.key, false);
    }
}

void CUser::copySoulPackage(CPackage& in) {
    putAll(m_souls, readGoodsPage(in));
}

void CUser::copyHolyMonsterPackage(CPackage& in) {
    putAll(m_holyMonsters, readGoodsPage(in));
}

void CUser::copyBaseSkillPackage(CPackage& in) {
    putAll(m_baseSkills, readSkillPage(in));
}

void CUser::copyFormaPackage(CPackage& in) {
    // This finds the old cards, skills and equipment through the stored places, so it must run
    // before Initialise resets them.
    resetCardStatus();
    CCardManager::Get()->Initialise();
    m_data.totalPower = 0;

    for (const int number : in.untilZero<std::uint8_t>()) {
        auto* stored = GetFormation(number);
        FORMATION_PLAYER place{.place = number};
        readPlace(in, place);
        // An unknown place number or a reply that ends too soon stops the whole loop. The places
        // before it stay stored; this one marks no card, adds no power and is dropped.
        if (!stored || in.overrun()) {
            break;
        }
        if (auto* card = m_cards.find(place.cardKey)) {
            // One helper key other than 0 is enough: keys 0, 0, 14 count as helped.
            const bool helped = std::ranges::any_of(place.helperKeys, [](int key) { return key != 0; });
            card->status = helped ? CardStatus::InLineupWithHelpers : CardStatus::InLineup;
        }
        m_data.totalPower = addSaturated(m_data.totalPower, place.power);
        // Must come before place is moved into the stored one, since it still needs the key lists.
        setWearer(place, place.cardKey);
        // A place named twice in one reply gathers the pairs of both; everything else is the later's.
        place.attributes.insert(place.attributes.begin(), std::make_move_iterator(stored->attributes.begin()),
                                std::make_move_iterator(stored->attributes.end()));
        *stored = std::move(place);
    }
}

// Only undoes the marks on cards and worn items; the places themselves still name their cards
// afterwards.
void CUser::resetCardStatus() {
    for (const auto& place : CCardManager::Get()->places()) {
        if (auto* card = m_cards.find(place.cardKey)) {
            // Only InLineupWithHelpers keeps its helpers in the new status; any other status ends
            // as Idle.
            const bool helped = card->status == CardStatus::InLineupWithHelpers;
            card->status = helped ? CardStatus::IdleWithHelpers : CardStatus::Idle;
        }
        // An owner key of 0 means that nobody wears the item.
        setWearer(place, 0);
    }
}

void CUser::setWearer(const FORMATION_PLAYER& place, int cardKey) {
    const auto mark = [cardKey](const auto& pack, const auto& keys) {
        for (const int key : keys) {
            // Empty slots hold kNoKey and are skipped, as are keys whose item is not in the pack.
            if (auto* item = key == kNoKey ? nullptr : pack.find(key)) {
                item->ownerKey = cardKey;
            }
        }
    };
    mark(m_skills, place.skillKeys);
    mark(m_equips, place.equipKeys);
}

void CUser::copyTreePackage(CPackage& in) {
    m_tree.level = in.u8();
    m_tree.charges = in.u16();
    m_tree.chargesNeeded = in.u16();
    readTreeCharge(in, m_tree);
}

void CUser::upLvTree(CPackage& in) {
    // An upgrade is answered with the whole tree, in the layout of the first tree reply.
    copyTreePackage(in);
}

// Level and chargesNeeded are not in this reply and keep their values.
void CUser::chargeTree(CPackage& in) {
    m_tree.charges = in.u16();
    readTreeCharge(in, m_tree);
}

// Kept apart from m_tree, so showing the next level's terms does not change the current tree.
void CUser::upLvTreeUI(CPackage& in) {
    m_treeUpgrade.requiredLevel = in.u16();
    m_treeUpgrade.coinCost = in.u32();
    m_treeUpgrade.chargesNeeded = in.u16();
    m_treeUpgrade.harvestCoins = in.u32();
    m_treeUpgrade.harvestPremium = in.u32();
}

void CUser::updateCards() {
    for (auto* card : m_cards.records()) {
        // A card without a table row is left as it was read. The tables must be loaded before this
        // runs.
        if (const auto* row = getCardByXml(card->cardId)) {
            describe(*card, *row);
        }
    }
}

void CUser::updateSkill() {
    describeSkills(m_skills);
}

void CUser::updateBaseSkill() {
    describeSkills(m_baseSkills);
}

void CUser::updateItem() {
    describeGoods(m_goods, ItemKind::Goods);
}

void CUser::updataDebris() {
    describeGoods(m_fragments, ItemKind::None);
}

void CUser::updateSoul() {
    // Souls are stored as goods and looked up in the goods table, but take their icons from the
    // cards' folder.
    describeGoods(m_souls, ItemKind::Card);
}

void CUser::updateHolyMonster() {
    describeGoods(m_holyMonsters, ItemKind::Goods);
}

void CUser::updateEquip() {
    for (auto* equip : m_equips.records()) {
        CAppDataRecive::supplementMsgFromEquipXML(*equip, false);
    }
}

void CUser::recodeHelperIdx() {
    // Each helper holds the link to the card it helps. If cards 12 and 15 both have helperOf 11,
    // card 11 lists 12 and 15, and both become Helper. The lists are added to without being
    // cleared, so a second run would name each helper twice.
    const auto cards = m_cards.records();
    for (auto* card : cards) {
        if (auto* helped = m_cards.find(card->helperOf)) {
            helped->helperKeys.push_back(card->key);
            card->status = CardStatus::Helper;
        }
    }
    // A second pass, because a helper may come later in the pack than the card it helps, and the
    // lists are complete only now. Statuses that isIdle refuses stay as they are.
    for (auto* card : cards) {
        if (isIdle(card->status)) {
            card->status = card->helperKeys.empty() ? CardStatus::Idle : CardStatus::IdleWithHelpers;
        }
    }
}

// Makes slots for the five packs that have a count in the player record, each numbered from its
// own first key.
void CUser::initAllBackpack() {
    m_goods.makeSlots(kFirstGoodsKey);
    m_skills.makeSlots(kFirstSkillKey);
    m_equips.makeSlots(kFirstEquipKey);
    m_cards.makeSlots(kFirstCardKey);
    m_fragments.makeSlots(kFirstFragmentKey);
}

void CUser::freeAllPackage() {
    deleteGoodsBakePack();
    deleteSkillPack();
    deleteEquipPack();
    deleteCardPack();
    deleteSoulPack();
    deleteBaseSkillPack();
}

bool CUser::InsertArticle(const ARTICLEDATA& goods, int key) {
    if (auto* stack = m_goods.find(key); stack && stack->goodsId == goods.goodsId) {
        // After this the slot is still occupied, so the result is false although the goods were
        // taken: 5 held and 3 added give 8 and false. A caller that then tries another slot would
        // store them twice.
        stack->count = addSaturated(stack->count, goods.count);
    }
    return putIfEmpty(m_goods, goods, key);
}

bool CUser::InsertSoul(const ARTICLEDATA& soul, int key) {
    // Unlike goods, souls are not added to a stack whose count is 0.
    if (auto* stack = m_souls.find(key); stack && stack->goodsId == soul.goodsId && stack->count != 0) {
        stack->count = addSaturated(stack->count, soul.count);
    }
    return putIfEmpty(m_souls, soul, key);
}

bool CUser::InsertSkill(const SKILLDATA& skill, int key) {
    return putIfEmpty(m_skills, skill, key);
}

bool CUser::InsertEquip(const EQUIPDATA& equip, int key) {
    return putIfEmpty(m_equips, equip, key);
}

bool CUser::InsertCard(const CARDDATA& card, int key) {
    return putIfEmpty(m_cards, card, key);
}

}  // namespace tavik
