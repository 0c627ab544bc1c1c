// The three soul tracks. Each raises one value of every card in the line-up.

#include "cards/SoulRules.h"
#include "server/Feature.h"

namespace tavik::server {
namespace {

// Shows the soul tracks, feeds cards and goods into them, and adds their values to the cards in
// the line-up. A refine request names a track and a list of picks; consume takes each pick from
// the role, and its points go through a SoulProgress into the saved track. When a place's values
// are summed up, addBonuses reads the saved levels. The track index is the common key to the open
// levels, the saved tracks and the stats.
constexpr std::array<int, kSoulTrackCount> kOpenLevels{16, 24, 32};

struct Track {
    int level = 0;
    int points = 0;

    void fields(Fields& f) { f("level", level)("points", points); }
};

struct Refining {
    static constexpr auto kName = "refining";
    std::array<Track, kSoulTrackCount> tracks{};

    void fields(Fields& f) { f("tracks", tracks); }
};

void sendTracks(Call& call) {
    const Role& role = call.role();
    CPackage& out = call.reply(Reply::SoulTracks);
    for (int index = 0; index < kSoulTrackCount; ++index) {
        const Track& track = role.state<Refining>().tracks[index];
        out.u16(track.level).u16(track.points).u16(kOpenLevels[index]).u8(role.level >= kOpenLevels[index]);
    }
}

// Takes one pick of the request from the role, and returns its soul points.
int consume(Role& role, SoulSource source, CPackage& in) {
    // All three fields are read before the kinds part ways, though a card needs only its key.
    // Leaving some unread would make the next pick start in the wrong spot.
    const int id = in.u16();
    const int key = in.u16();
    const int count = in.u8();
    if (source == SoulSource::Card) {
        return getMonsterValByQua(source, cardRow(removeCard(role, key).id).quality);
    }
    // The id from the request sets the worth of the pick below, so it has to match the item that
    // the key leads to.
    require(itemAt(role.souls, key).id == id, "You do not have that.");
    spendGoodsAt(role.souls, key, count);
    return count * getMonsterValByQua(SoulSource::Goods, goodsRow(id).quality);
}

void refine(Call& call) {
    Role& role = call.role();
    const int index = soulTrackCode(call.in.u8());
    require(index >= 0 && index < kSoulTrackCount && role.level >= kOpenLevels[index], "That soul is not open yet.");
    Track& track = role.state<Refining>().tracks[index];

    // Feeding works on a copy, so the saved track changes only once the new level has passed the
    // check against the role's.
    SoulProgress progress{index, track.level, track.points};
    for (const auto source : call.in.untilZero<std::uint8_t>()) {
        // The loop reads just the source byte of a pick, and consume reads the rest from the same
        // package, so it must run once for each source, in order.
        progress.feed(consume(role, static_cast<SoulSource>(source), call.in));
    }
    require(progress.level <= role.level, "A soul cannot pass your own level.");
    track = {progress.level, progress.soulPoint};
    announce(role, {EventKind::SoulsRefined});
    call.reply(Reply::SoulsRefined).u8(soulTrackCode(index)).u16(track.level).u16(track.points);
}

void addBonuses(const Role& role, const Place& /*place*/, PlaceValues& total) {
    for (int index = 0; index < kSoulTrackCount; ++index) {
        total.values[kSoulTrackStats[index]] += getSoulUpValueByTag(index, role.state<Refining>().tracks[index].level);
    }
}

const Feature kSoulRefining([](Registry& on) {
    on.request(Request::SoulTracks, "", sendTracks);
    on.request(Request::RefineSouls, "u8 [u8 u16 u16 u8]", refine);
    on.placeValues(addBonuses);
});

}  // namespace
}  // namespace tavik::server
