// Levelling up the mine.

#include "server/features/MineLevel.h"

#include "server/Feature.h"

namespace tavik::server {
namespace {

// Shows and sells the next level of the mine. preview and upgrade share the same formulas for the
// coins and the player level, so both speak of the same terms.
constexpr int kMineFunction = 2003;

// The price of reaching this level: 5000 for level 2, 15000 for level 3.
int costOf(int level) {
    return 2500 * level * (level - 1);
}

// Level 2 needs 3 player levels more than the opening level, level 3 needs 6.
int playerLevelFor(int level) {
    return openingLevel(kMineFunction) + 3 * (level - 1);
}

void preview(Call& call) {
    requireOpen(call.role(), kMineFunction);
    const int next = call.role().state<MineLevel>().level + 1;
    call.reply(Reply::MineUpgradePreview)
        .u8(next)
        .u32(costOf(next))
        .u32(mineOutputPerHour(next))
        .u16(playerLevelFor(next));
}

void upgrade(Call& call) {
    Role& role = call.role();
    const int level = ++role.state<MineLevel>().level;
    require(role.level >= playerLevelFor(level), "Your level is too low.");
    spendCoins(role, costOf(level));
    call.reply(Reply::UpgradeMineAck);
}

const Feature kMineLevel([](Registry& on) {
    on.request(Request::MineUpgradePreview, "", preview);
    on.request(Request::UpgradeMine, "", upgrade);
    on.summary([](const Role& role, Summary& summary) { summary.mineLevel = role.state<MineLevel>().level; });
});

}  // namespace
}  // namespace tavik::server
