/*
 * Turns the arena's replies into the standing, the challengers and the two award tables that the
 * screens read. Each reader takes the fields strictly in wire order. Replies about challengers and
 * bought fights then tell the arena's screen if one is open, while the award replies only store
 * their data.
 */
#include "data/DefierData.h"

#include "core/MainScene.h"
#include "core/Ui.h"
#include "data/User.h"
#include "net/Package.h"
#include "pvp/ArenaManage.h"

namespace tavik {
namespace {

// The elements of a braced list are evaluated in order, as the wire needs.
DEFIERDATA readChallenger(CPackage& in, int level) {
    return {level, in.u32(), in.u32(), in.u8(), in.text(kNameWidth), in.flag()};
}

EVERYDAYAWARD readDailyAward(CPackage& in, int id) {
    return {id, in.text(kNameWidth), in.read<RewardState>(), in.u32()};
}

WEEKAWARD readWeeklyAward(CPackage& in, int id) {
    return {id, in.text(kNameWidth), in.u8(), in.u32(), in.u32()};
}

template <class Award>
std::map<int, Award> readAwards(CPackage& in, Award (*read)(CPackage&, int)) {
    std::map<int, Award> awards;
    // A repeated id keeps its last entry, and the awards end up ordered by id, not by arrival.
    for (const Award& award : in.list<std::uint16_t>([&](int id) { return read(in, id); })) {
        awards[award.id] = award;
    }
    return awards;
}

}  // namespace

void CDefierData::receiveDefierList(CPackage& in) {
    m_standing.rank = in.u16();
    m_standing.points = in.u32();
    m_standing.challengesLeft = in.u8();
    // The byte has to be consumed all the same, or the refresh cost would be read one byte too
    // early.
    in.u8();  // unused
    m_standing.refreshCost = in.u16();
    m_challengers = in.list<std::uint16_t>([&](int level) { return readChallenger(in, level); });
    if (CArenaManage* arena = scene().getArenaManage()) {
        arena->renewAllUi();
    }
}

void CDefierData::receiveEveryDayAwardData(CPackage& in) {
    m_daily.reached = in.u32();
    m_daily.barPercent = in.u8();
    m_daily.entries = readAwards(in, readDailyAward);
}

void CDefierData::receiveWeekAwardData(CPackage& in) {
    m_weekly.standing = in.u32();
    m_weekly.state = in.read<RewardState>();
    m_weekly.lastWeeksRank = in.u32();
    in.u32();  // unused
    m_weekly.entries = readAwards(in, readWeeklyAward);
}

void CDefierData::receiveBuyFightNumberUi(CPackage& in) {
    // Both numbers are only handed to the screen and not kept; without an open arena they are read
    // and dropped.
    const int bought = in.u16();
    const int remaining = in.u16();
    if (CArenaManage* arena = scene().getArenaManage()) {
        arena->loadBuyFightNumberUi(bought, remaining);
    }
}

void CDefierData::receiveBuyFightNumberRespond(CPackage& in) {
    // Both values are new totals, so they replace the old ones and are not added. The message
    // appears even when the arena's screen is closed.
    m_standing.challengesLeft = in.u8();
    player().premium = in.u32();
    prompt(format("Q_TZCSSY", m_standing.challengesLeft));
    if (CArenaManage* arena = scene().getArenaManage()) {
        arena->renewVigorModule();
    }
}

}  // namespace tavik
