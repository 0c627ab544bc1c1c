#pragma once

#include <cstddef>

namespace tavik {

class CPackage;
struct FightState;

/// Reads the pages of a fight that the server computed.
class CFightCardRoundsData {
public:
    /// Far more pages than any fight has. A server that sends more before the fight ends, or between fights, is given
    /// up as a lost connection rather than let the game's memory grow with it.
    static constexpr std::size_t kMostPages = 1024;

    /// Appends one page, from after its number, to the fight's server lists and queue of steps.
    void getRoundsData(CPackage& in, FightState& fight) const;
};

}  // namespace tavik
