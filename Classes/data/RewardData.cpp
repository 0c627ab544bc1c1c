/*
 * Reads pages of rewards, each with a nested list of prizes, and adds them to the tab's rewards.
 */
#include "data/RewardData.h"

#include "data/ItemTables.h"
#include "net/Package.h"

namespace tavik {
namespace {

PRIZE readPrize(CPackage& in, ItemKind kind) {
    const int itemId = in.u16();
    const auto count = in.u32();
    // The wire has just the id and count; name, icon and quality come from the tables. An unknown
    // item stays in the list with an empty look.
    const auto look = itemLook(kind, itemId);
    return {kind, itemId, count, look.name, look.iconFile, look.quality};
}

PRIZEDATA readReward(CPackage& in, int id) {
    PRIZEDATA reward;
    reward.id = id;
    reward.state = in.read<RewardState>();
    reward.name = in.text(kNameWidth);
    reward.prizes = in.list<ItemKind>([&](ItemKind kind) { return readPrize(in, kind); });
    return reward;
}

}  // namespace

void CRewardData::getRewardData(CPackage& in) {
    const auto page = in.list<std::uint16_t>([&](int id) { return readReward(in, id); });
    m_rewards.insert(m_rewards.end(), page.begin(), page.end());
}

}  // namespace tavik
