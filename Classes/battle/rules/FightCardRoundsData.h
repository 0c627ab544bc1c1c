#pragma once

namespace tavik {

class CPackage;
struct FightState;

/// Reads the pages of a fight that the server computed.
class CFightCardRoundsData {
public:
    /// Appends one page, from after its number, to the fight's server lists and queue of steps.
    void getRoundsData(CPackage& in, FightState& fight) const;
};

}  // namespace tavik
