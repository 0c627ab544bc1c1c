// The holy monsters and the altar.

#include "holy/HolyRules.h"
#include "server/Feature.h"
#include "server/features/Plunders.h"

namespace tavik::server {
namespace {

// Lets the player compose and raise monsters from chips and set them on an altar, where they
// strengthen the places of the role. A rite has two steps: startCountdown checks the chips and
// sets readyAt, then collect, once the time is up, spends one of each chip and adds experience.
// placeMonster takes only composed monsters, and bless turns those on the altar into percent
// attributes. The role's Holy state holds all of it; a monster's position in its array is its
// holyMonsterIndex, which also picks its entry in kBlessings.
constexpr int kAltarFunction = 2005;
constexpr int kMaxLevel = 10;  // of a monster, and of the altar
constexpr int kGuidedSeconds = 3;
// An index into the list from chipsOf, so the third chip is the one that is not given away.
constexpr std::size_t kGuidedChip = 2;
// The client's one-second tick does not start with the countdown, so it may end a little early.
constexpr int kGraceSeconds = 2;

// Tells the client what led to the reply; None is a plain look at the list.
enum class MonsterUpdate : std::uint8_t { None, Composed, Raised };
enum class AltarUpdate : std::uint8_t { None, Raised, MonsterPlaced };

struct Blessing {
    AttributeKind kind;
    int percentPerLevel;
};

// In the order of the list, as holymonster.xml words them.
constexpr std::array<Blessing, kHolyMonsterCount> kBlessings{{{AttributeKind::LifePercent, 1},
                                                              {AttributeKind::DefencePercent, 1},
                                                              {AttributeKind::AttackPercent, 2},
                                                              {AttributeKind::DefencePercent, 2},
                                                              {AttributeKind::LifePercent, 3},
                                                              {AttributeKind::AttackPercent, 3}}};

// Level 0 means not composed yet; such a monster still has a countdown and experience like the
// others.
struct Monster {
    int level = 0;
    int exp = 0;
    Time readyAt = 0;  // 0 while no countdown has been started

    // Level 0 counts as 1, so that composing takes one rite and not none. One rite brings
    // kExpPerHolyLevelUp: levels 0 and 1 need one rite each, level 2 needs two and level 9 needs
    // nine.
    int nextExp() const { return kExpPerHolyLevelUp * std::max(1, level); }
    void fields(Fields& f) { f("level", level)("exp", exp)("readyAt", readyAt); }
};

struct Holy {
    static constexpr auto kName = "holy";

    std::array<Monster, kHolyMonsterCount> monsters{};
    std::array<int, kAltarSlots> slots{};  // monster ids
    int altarLevel = 1;
    bool lastSlotBought = false;

    // The bought slot ignores the altar's level, and the others ignore the purchase.
    bool isOpen(int slot) const {
        return slot == kBoughtSlot ? lastSlotBought : altarLevel >= kSlotOpeningLevels.at(slot);
    }
    void fields(Fields& f) {
        f("monsters", monsters)("slots", slots)("altarLevel", altarLevel)("lastSlotBought", lastSlotBought);
    }
};

// Checks the id from the client before it is used as an index. The reference points into the
// role's state, so changes through it are kept.
Monster& monsterOf(Role& role, int monsterId) {
    const int index = holyMonsterIndex(monsterId);
    require(index >= 0 && index < kHolyMonsterCount, "There is no such beast.");
    return role.state<Holy>().monsters.at(index);
}

// The chips of a monster are the goods of the chip kind whose effectValue is its id. Their order
// is that of the goods list, which the guide's gift and the veteran's gift rely on.
std::vector<int> chipsOf(int monsterId) {
    std::vector<int> chips;
    for (const auto& [id, goods] : CPropsMapXML::Get()->GetList()) {
        if (static_cast<GoodsKind>(goods.kind) == GoodsKind::HolyChip && goods.effectValue == monsterId) {
            chips.push_back(id);
        }
    }
    return chips;
}

void writeMonster(CPackage& out, Role& role, int monsterId) {
    const Monster& monster = monsterOf(role, monsterId);
    const int countdown = secondsUntil(monster.readyAt);
    // The second byte says that collecting is due. Testing readyAt keeps a monster whose countdown
    // was never started from looking finished.
    out.u8(true).u8(monster.readyAt != 0 && countdown == 0).u16(countdown).u16(monsterId);
    out.u8(monster.level).u16(monster.exp).u16(monster.nextExp());
    for (const int chip : chipsOf(monsterId)) {
        out.u16(chip).u16(countGoods(role, chip)).text(goodsRow(chip).iconName, kIconWidth);
    }
    out.u16(0);
}

void replyMonsters(Call& call, MonsterUpdate update) {
    Role& role = call.role();
    // The level itself serves as the test, so this counts the monsters above level 0.
    const auto composed = std::ranges::count_if(role.state<Holy>().monsters, &Monster::level);
    CPackage& out = call.reply(Reply::HolyMonsters).u8(update).u32(secondsUntil(role.state<Plunders>().truceEnd));
    out.u8(composed).u8(kHolyMonsterCount);
    for (int index = 0; index < kHolyMonsterCount; ++index) {
        writeMonster(out, role, holyMonsterId(index));
    }
    out.u8(0);
}

// The guide has the player plunder one chip of the first monster, so the others are a gift.
void sendGuidedMonsters(Call& call) {
    Role& role = call.role();
    if (role.guideState == GuideState::FriendsDone && monsterOf(role, kFirstHolyMonster).level == 0) {
        const std::vector<int> chips = chipsOf(kFirstHolyMonster);
        for (std::size_t number = 0; number < chips.size(); ++number) {
            // Only chips that the player lacks are given, so asking again brings no second gift
            // while the first is unspent.
            if (number != kGuidedChip && countGoods(role, chips[number]) == 0) {
                grantOne(role, Item::goods(chips[number]));
            }
        }
    }
    replyMonsters(call, MonsterUpdate::None);
}

void startCountdown(Call& call) {
    Role& role = call.role();
    // The flag has to stay on the left of the test. Were the guide's state tested first, the byte
    // might go unread and the monster id would be taken from the wrong position.
    const bool guided = call.in.flag() && role.guideState == GuideState::FriendsDone;
    const int monsterId = call.in.u16();
    Monster& monster = monsterOf(role, monsterId);
    require(monster.level < kMaxLevel, "This beast is at its highest level.");
    // The chips are only counted here; collect spends them, so they stay in the player's bag
    // during the countdown.
    for (const int chip : chipsOf(monsterId)) {
        require(countGoods(role, chip) > 0, "A shard is missing.");
    }
    // Each level adds 20 seconds: composing takes 20, and the rite at level 9 takes 200.
    const int seconds = guided ? kGuidedSeconds : 20 * (monster.level + 1);
    monster.readyAt = now() + seconds;
    call.reply(Reply::HolyCountdown).u16(monsterId).u16(seconds);
}

void collect(Call& call) {
    Role& role = call.role();
    // The byte has to be read even though its value is not needed, because the monster id follows
    // it.
    call.in.u8();  // compose or raise: the level tells which
    const int monsterId = call.in.u16();
    Monster& monster = monsterOf(role, monsterId);
    // A readyAt of 0 means that no rite was begun. With the grace, a countdown of 20 seconds can
    // be collected from the 18th on.
    require(monster.readyAt != 0 && secondsUntil(monster.readyAt) <= kGraceSeconds, "The rite is not over yet.");
    for (const int chip : chipsOf(monsterId)) {
        spendGoods(role, chip, 1);
    }
    // Has to be noted before the level can change, as the reply tells composing from raising by
    // it.
    const bool composed = monster.level == 0;
    // Without this reset the same countdown could be collected again, with no new wait.
    monster.readyAt = 0;
    monster.exp += kExpPerHolyLevelUp;
    if (monster.exp >= monster.nextExp()) {
        ++monster.level;
        // nextExp already uses the new level here. At the highest level the experience is set to
        // the full amount, so that the bar shows as full; below it, counting starts again from 0.
        monster.exp = monster.level == kMaxLevel ? monster.nextExp() : 0;
    }
    announce(role, {EventKind::HolyMonsterRaised, monsterId});
    replyMonsters(call, composed ? MonsterUpdate::Composed : MonsterUpdate::Raised);
}

void replyAltar(Call& call, AltarUpdate update) {
    const Holy& holy = call.role().state<Holy>();
    CPackage& out = call.reply(Reply::Altar).u8(update).u8(holy.altarLevel);
    out.u8(kAltarSlots - std::ranges::count(holy.slots, 0)).u8(kAltarSlots);
    for (int slot = 0; slot < kAltarSlots; ++slot) {
        const int monsterId = holy.slots.at(slot);
        // An empty slot is written as a blank monster. Its nextExp would not be 0, which is why
        // the 0 is sent separately below.
        const Monster monster = monsterId == 0 ? Monster{} : monsterOf(call.role(), monsterId);
        out.u8(slot + 1).u8(holy.isOpen(slot)).u16(0).u16(0);
        out.u16(monsterId).u8(monster.level).u16(monster.exp).u16(monsterId == 0 ? 0 : monster.nextExp());
    }
    out.u8(0);
}

void placeMonster(Call& call) {
    Holy& holy = call.role().state<Holy>();
    call.in.u8();  // the operation, of which there is one
    const int slot = call.in.u8() - 1;
    const int monsterId = call.in.u16();
    require(slot >= 0 && slot < kAltarSlots && holy.isOpen(slot), "That place is not open.");
    require(monsterOf(call.role(), monsterId).level > 0, "Combine that beast first.");
    // Takes the monster off its former slot first, so that it stands on one slot at most and bless
    // counts it once. Whatever stood on the target slot simply leaves the altar.
    std::ranges::replace(holy.slots, monsterId, 0);
    holy.slots.at(slot) = monsterId;
    replyAltar(call, AltarUpdate::MonsterPlaced);
}

void buyLastSlot(Call& call) {
    Holy& holy = call.role().state<Holy>();
    require(!holy.lastSlotBought, "That place is open already.");
    spendPremium(call.role(), kBoughtSlotPrice);
    holy.lastSlotBought = true;
    call.reply(Reply::LastAltarSlotBought).u8(true);
}

struct AltarOffer {
    int level;
    int playerLevel;
    int coins;
};

// The preview and the upgrade both ask here, so the price shown is the price charged. From level 1
// to 2 it takes 2 player levels above the opening level and 2000 coins; from 9 to 10, 18 levels
// and 18000 coins.
AltarOffer nextAltarLevel(const Role& role) {
    const int level = role.state<Holy>().altarLevel;
    require(level < kMaxLevel, "The altar is at its highest level.");
    return {level + 1, openingLevel(kAltarFunction) + 2 * level, 2000 * level};
}

void previewAltarLevel(Call& call) {
    const AltarOffer offer = nextAltarLevel(call.role());
    call.reply(Reply::AltarUpgradePreview).u16(offer.playerLevel).u32(offer.coins).u8(offer.level);
}

void raiseAltar(Call& call) {
    Role& role = call.role();
    const AltarOffer offer = nextAltarLevel(role);
    require(role.level >= offer.playerLevel, "Your level is too low.");
    spendCoins(role, offer.coins);
    role.state<Holy>().altarLevel = offer.level;
    replyAltar(call, AltarUpdate::Raised);
}

// The place is not looked at: each one gets the same blessing. The third monster at level 4 adds 2
// * 4 = 8 percent attack, and monsters with the same kind add up.
void bless(const Role& role, const Place&, PlaceValues& values) {
    const Holy& holy = role.state<Holy>();
    for (const int monsterId : holy.slots) {
        if (monsterId != 0) {
            const int index = holyMonsterIndex(monsterId);
            const Blessing& blessing = kBlessings.at(index);
            values.attributes[blessing.kind] += blessing.percentPerLevel * holy.monsters.at(index).level;
        }
    }
}

// Two monsters composed, the third ready to be, and the others each short of their last chip.
void equipVeteran(Role& role) {
    constexpr int kComplete = 3;
    Holy& holy = role.state<Holy>();
    holy.altarLevel = 3;
    holy.monsters[0] = {.level = 2};
    holy.monsters[1] = {.level = 1};
    for (int index = 0; index < kHolyMonsterCount; ++index) {
        for (const int chip : chipsOf(holyMonsterId(index))) {
            // The last chip in the list is held back from the fourth monster on; three of each of
            // the others are given.
            if (index < kComplete || chip != chipsOf(holyMonsterId(index)).back()) {
                grantOne(role, Item::goods(chip, 3));
            }
        }
    }
}

const Feature kHolyMonsters([](Registry& on) {
    on.request(Request::HolyMonsters, "u8", [](Call& call) { replyMonsters(call, MonsterUpdate::None); });
    on.request(Request::GuidedHolyMonsters, "u8", sendGuidedMonsters);
    on.request(Request::StartHolyCountdown, "u8 u16", startCountdown);
    // Composing and raising share one handler, because the stored level decides which of the two
    // takes place.
    on.request(Request::ComposeHolyMonster, "u8 u16", collect);
    on.request(Request::LevelUpHolyMonster, "u8 u16", collect);
    on.request(Request::Altar, "u8", [](Call& call) { replyAltar(call, AltarUpdate::None); });
    on.request(Request::PlaceOnAltar, "u8 u8 u16", placeMonster);
    on.request(Request::BuyLastAltarSlot, "", buyLastSlot);
    on.request(Request::AltarUpgradePreview, "", previewAltarLevel);
    on.request(Request::UpgradeAltar, "u8", raiseAltar);
    on.placeValues(bless);
    on.veteran(equipVeteran);
});

}  // namespace
}  // namespace tavik::server
