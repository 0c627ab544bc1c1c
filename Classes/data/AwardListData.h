#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/Kinds.h"

namespace tavik {

class CPackage;

struct AWARDGOODSDATA {
    ItemKind kind = ItemKind::None;
    int itemId = 0;
    std::uint32_t count = 0;
};

struct AWARDLISTDATA {
    int id = 0;
    int state = 0;
    std::string name;
    std::vector<AWARDGOODSDATA> goods;
};

/// Three award lists that no reply uses at present.
class CAwardListData {
public:
    void copySignInAwardPackage(CPackage& in) { copyInto(signInAwards, in); }
    void copyOpenServiceAwardPackage(CPackage& in) { copyInto(openServiceAwards, in); }
    void copyLevelAwardPackage(CPackage& in) { copyInto(levelAwards, in); }
    void freePackage();

    bool append = false;  ///< Otherwise a reply first empties all three lists.
    std::vector<AWARDLISTDATA> signInAwards;
    std::vector<AWARDLISTDATA> openServiceAwards;
    std::vector<AWARDLISTDATA> levelAwards;

private:
    void copyInto(std::vector<AWARDLISTDATA>& awards, CPackage& in);
};

}  // namespace tavik
