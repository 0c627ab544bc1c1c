/*
 * Reads award lists from messages, each award with its goods, into one of three vectors.
 */
#include "data/AwardListData.h"

#include "net/Package.h"

namespace tavik {

void CAwardListData::freePackage() {
    signInAwards.clear();
    openServiceAwards.clear();
    levelAwards.clear();
}

void CAwardListData::copyInto(std::vector<AWARDLISTDATA>& awards, CPackage& in) {
    if (!append) {
        // Empties the other two lists as well, so append must be set to keep them.
        freePackage();
    }
    for (const int id : in.untilZero<std::uint16_t>()) {
        auto& award = awards.emplace_back();
        award.id = id;
        award.state = in.u8();
        award.name = in.text(kNameWidth);
        award.goods = in.list<ItemKind>([&](ItemKind kind) {
            // Read into a variable first, since the id comes before the count.
            const int itemId = in.u16();
            return AWARDGOODSDATA{kind, itemId, in.u32()};
        });
    }
}

}  // namespace tavik
