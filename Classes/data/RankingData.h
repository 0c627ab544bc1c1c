#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tavik {

class CPackage;

enum class RankingTab { Arena, Power, Prestige, Treasure };

struct RANKINGDATA {
    int rank = 0;
    std::string name;
    std::uint32_t value = 0;
};

struct RankingLeader {
    int level = 0;  ///< 0 when the player leads.
    int roleId = 0;
    int vipLevel = 0;
    std::string name;
};

/// The ranking board received last.
class CRankingData {
public:
    static CRankingData* Get();

    void copyPackage(CPackage& in);
    void freePackage() { rows.clear(); }

    RankingTab tab = RankingTab::Arena;  ///< Set by whoever asks for a board.
    RankingLeader leader;
    std::uint32_t ownRank = 0;
    bool worshipped = false;
    std::vector<RANKINGDATA> rows;  ///< In the reverse of the reply's order.

private:
    CRankingData() = default;
};

}  // namespace tavik
