/*
 * Fills the one shared ranking board from a reply, overwriting the leader, the player's own
 * standing and the rows.
 */
#include "data/RankingData.h"

#include <algorithm>

#include "net/Package.h"

namespace tavik {

CRankingData* CRankingData::Get() {
    static CRankingData data;
    return &data;
}

void CRankingData::copyPackage(CPackage& in) {
    leader.level = in.u16();
    leader.roleId = in.u8();
    leader.vipLevel = in.u8();
    leader.name = in.text(kNameWidth);
    ownRank = in.u32();
    worshipped = in.u8() == 1;
    rows = in.list<std::uint8_t>([&](int rank) {
        RANKINGDATA row;
        row.rank = rank;
        row.name = in.text(kNameWidth);
        row.value = in.u32();
        return row;
    });
    // Rows received with ranks 1, 2, 3 are held as 3, 2, 1.
    std::ranges::reverse(rows);
}

}  // namespace tavik
