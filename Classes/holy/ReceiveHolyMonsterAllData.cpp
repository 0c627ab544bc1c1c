/*
 * Turns the server's replies about the holy monsters and the altar into one shared store and
 * passes the news to a screen that is open. Each receive method reads its package field by field,
 * fills the store and only then looks for a screen, so that a refreshed screen finds the new
 * figures. Between replies renewHolyAllTime() moves the timers on, one second a call.
 */
#include "holy/ReceiveHolyMonsterAllData.h"

#include <algorithm>

#include "core/MainScene.h"
#include "core/Ui.h"
#include "holy/HolyMonster.h"
#include "holy/MonsterAltar.h"
#include "holy/UseNotFightToken.h"
#include "net/Request.h"
#include "town/BaseLayer.h"

namespace tavik {
namespace {

// What a reply answers. Any other value only brings the data.
enum class MonsterUpdate : std::uint8_t { Composed = 1, Raised = 2 };
enum class AltarUpdate : std::uint8_t { Raised = 1, MonsterPlaced = 2 };

// Initialisers in braces run from left to right, so the order here is the order in the package.
// The readers below rest on the same rule: moving a field would shift those that follow.
HolyCounter readCounter(CPackage& in) {
    return {.count = in.u8(), .limit = in.u8()};
}

HOLYMONSTERDATA readMonster(CPackage& in) {
    const auto readChip = [&in](int goodsId) { return CHIPDATA{goodsId, in.u16(), in.text(kIconWidth)}; };
    // 1 is ready; any other value is not.
    return {.ready = in.u8() == 1,
            .countdown = in.u16(),
            .monsterId = in.u16(),
            .level = in.u8(),
            .exp = in.u16(),
            .nextExp = in.u16(),
            .chips = in.list<std::uint16_t>(readChip)};
}

ALTARDATA readSlot(CPackage& in) {
    // Read ahead of the rest, because the skipped bytes lie between it and the monster id.
    const bool open = in.u8() == 1;
    in.u32();  // two fields that no screen shows
    return {.open = open, .monsterId = in.u16(), .level = in.u8(), .exp = in.u16(), .nextExp = in.u16()};
}

}  // namespace

// An empty list lacks nothing; counts of 3, 0 and 1 give true.
bool HOLYMONSTERDATA::lacksChip() const {
    return std::ranges::find(chips, 0, &CHIPDATA::count) != chips.end();
}

CCReceiveHolyMonsterAllData* CCReceiveHolyMonsterAllData::Get() {
    static CCReceiveHolyMonsterAllData data;
    return &data;
}

HOLYMONSTERDATA* CCReceiveHolyMonsterAllData::monsterAt(int index) {
    return index >= 0 && index < std::ssize(m_monsters) ? &m_monsters[index] : nullptr;
}

ALTARDATA CCReceiveHolyMonsterAllData::slotAt(int index) const {
    return index >= 0 && index < std::ssize(m_slots) ? m_slots[index] : ALTARDATA{};
}

void CCReceiveHolyMonsterAllData::receiveHolyMonsterData(CPackage& in) {
    const auto update = in.read<MonsterUpdate>();
    m_header.truceSeconds = in.u32();
    m_header.composed = readCounter(in);
    m_monsters = in.list<std::uint8_t>([&in](int) { return readMonster(in); });

    if (update == MonsterUpdate::Composed) {
        if (CHolyMonster* screen = scene().getHolyMonster()) {
            screen->composeHolyUpData();
        }
    } else if (update == MonsterUpdate::Raised) {
        if (CHolyMonster* screen = scene().getHolyMonster()) {
            screen->upHolyLvUpData();
        }
        request(Request::Formation).sendAndWait();
    }
}

void CCReceiveHolyMonsterAllData::receiveAltarData(CPackage& in) {
    const auto update = in.read<AltarUpdate>();
    m_header.altarLevel = in.u8();
    m_header.summoned = readCounter(in);
    m_slots = in.list<std::uint8_t>([&in](int) { return readSlot(in); });

    // The new level is already stored by now, so the town gets the current one. With no town
    // shown, only the formation is asked for.
    if (update == AltarUpdate::Raised) {
        if (CMainTownLayer* town = shownTown()) {
            town->resetBuildingLv(TownId::Altar, m_header.altarLevel);
        }
        request(Request::Formation).sendAndWait();
    } else if (update == AltarUpdate::MonsterPlaced) {
        if (CMonsterAltar* screen = scene().getMonsterAltar()) {
            screen->upChangeUi();
        }
        request(Request::Formation).sendAndWait();
    }
}

void CCReceiveHolyMonsterAllData::receiveUpHolyTime(CPackage& in) {
    const int monsterId = in.u16();
    const int seconds = in.u16();
    for (HOLYMONSTERDATA& monster : m_monsters) {
        if (monster.monsterId == monsterId) {
            monster.countdown = seconds;
        }
    }
    if (CHolyMonster* screen = scene().getHolyMonster()) {
        screen->changeUpTime();
    }
}

void CCReceiveHolyMonsterAllData::receiveNotFightTime(CPackage& in) {
    prompt(text("SS_SHIYONGCHENGGONG"));
    m_header.truceSeconds = in.u32();
    if (CHolyMonster* screen = scene().getHolyMonster()) {
        screen->loadNotFightTime(m_header.truceSeconds);
    }
    if (CUseNotFightToken* popup = scene().getUseNotFightToken()) {
        popup->useRenew();
    }
}

void CCReceiveHolyMonsterAllData::renewHolyAllTime() {
    for (HOLYMONSTERDATA& monster : m_monsters) {
        // A countdown of 2 takes two calls: 2 to 1, then 1 to 0, which sets ready. One already at
        // 0 is skipped, so a monster that was not counting does not become ready.
        if (monster.countdown > 0 && --monster.countdown == 0) {
            monster.ready = true;
        }
    }
    // The figure is unsigned: without this test 0 would wrap round to 4294967295.
    if (m_header.truceSeconds > 0) {
        --m_header.truceSeconds;
    }
}

void CCReceiveHolyMonsterAllData::addPlunderedChip() {
    // Null when the list was released or is too short for the stored index. Then, or when the
    // monster lists no such chip, no count changes.
    if (HOLYMONSTERDATA* monster = monsterAt(m_lastPlunder.monsterIndex)) {
        const auto chip = std::ranges::find(monster->chips, m_lastPlunder.chipId, &CHIPDATA::goodsId);
        if (chip != monster->chips.end()) {
            ++chip->count;
        }
    }
}

}  // namespace tavik
