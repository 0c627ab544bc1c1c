#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/Kinds.h"

namespace tavik {

class CPackage;

struct PRIZE {
    ItemKind kind = ItemKind::None;
    int itemId = 0;
    std::uint32_t count = 0;
    std::string name;
    std::string iconFile;
    int quality = 0;
};

enum class RewardState : std::uint8_t { NotEarned, Claimable, Claimed };

struct PRIZEDATA {
    int id = 0;
    RewardState state = RewardState::NotEarned;
    std::string name;
    std::vector<PRIZE> prizes;
};

/// The rewards of one tab of the reward panel.
class CRewardData {
public:
    explicit CRewardData(int tab) : m_tab(tab) {}

    /// Appends a page; the byte that says whether more follow is the caller's to read.
    void getRewardData(CPackage& in);
    /// In the order received, across all pages: a reward's index is its key.
    std::vector<PRIZEDATA>& getPrizeData() { return m_rewards; }
    int tab() const { return m_tab; }

private:
    int m_tab;
    std::vector<PRIZEDATA> m_rewards;
};

}  // namespace tavik
