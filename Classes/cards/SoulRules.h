#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "core/CardRules.h"

namespace tavik {

/// What the human, the earth and the heaven soul raise.
inline constexpr std::array<Stat, kSoulTrackCount> kSoulTrackStats{Stat::Life, Stat::Defence, Stat::Attack};

/// A refining request counts the tracks downwards. The mapping is its own inverse.
constexpr int soulTrackCode(int track) {
    return kSoulTrackCount - track;
}

struct SoulProgress {
    int track = 0;
    int level = 0;
    int soulPoint = 0;

    int soulMax() const { return getSoulValueByTag(track, level); }
    int upValue() const { return getSoulUpValueByTag(track, level); }
    int nextUpValue() const { return getSoulUpValueByTag(track, level + 1); }

    /// One level below the player, the points must stay short of filling the player's own level as well.
    bool wouldSpill(int points, int playerLevel) const;
    /// Returns the levels gained.
    int feed(int points);
};

/// One card, or some souls of one kind, picked to feed a track.
struct Refinery_ {
    SoulSource kind = SoulSource::Card;
    int goodsId = 0;  ///< Or the card's id.
    int key = 0;
    int count = 1;
};

/// The picks of one refining, in the order made.
class RefineryList {
public:
    // What one request can carry.
    static constexpr std::size_t kMostPicks = 170;
    static constexpr int kMostUnits = 255;

    bool hasRoomFor(const Refinery_& pick) const;
    /// Souls of one kind share an entry.
    void add(const Refinery_& pick);
    /// How many units of that card or soul have been picked.
    int unitsOf(const Refinery_& item) const;
    const std::vector<Refinery_>& picks() const { return m_picks; }

private:
    std::vector<Refinery_> m_picks;
};

/// How much experience food a resolved card gives back, by its level.
enum class ResolveYield { None, Small, Medium, Large };

ResolveYield resolveYieldOf(int cardLevel);
/// Of a card that is idle.
bool canResolve(int cardId, int quality);

}  // namespace tavik
