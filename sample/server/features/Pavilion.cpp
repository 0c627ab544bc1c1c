// The pavilion's tree, which is charged and then harvested.

#include "server/Feature.h"

namespace tavik::server {
namespace {

// Runs a tree that takes three charges, with a rest after each, and then gives coins and premium
// in one harvest. charge fills the Tree state and harvest empties it, while upgrade raises the
// level that sets the next yield. The changing requests and the preview reach the state through
// openTree, which first asks that the pavilion be open to the role.
constexpr int kPavilionFunction = 2006;
constexpr int kChargesNeeded = 3;
constexpr int kCooldownSeconds = 300;

struct Tree {
    static constexpr auto kName = "tree";

    int level = 1;
    int charges = 0;
    Time cooldownEnd = 0;

    bool isFull() const { return charges >= kChargesNeeded; }
    void fields(Fields& f) { f("level", level)("charges", charges)("cooldownEnd", cooldownEnd); }
};

// Level 1 gives 30000 coins and level 2 gives 60000, each with the premium from harvestPremium: 10
// and 15.
int harvestCoins(int level) {
    return kChargesNeeded * level * 10000;
}

int harvestPremium(int level) {
    return (level + 1) * 5;
}

// The price of reaching this level: 20000 for level 2, 60000 for level 3.
int costOf(int level) {
    return 10000 * level * (level - 1);
}

int playerLevelFor(int level) {
    return openingLevel(kPavilionFunction) + 4 * (level - 1);
}

Tree& openTree(Call& call) {
    requireOpen(call.role(), kPavilionFunction);
    return call.role().state<Tree>();
}

// A harvest does not tell the client anew whether it may charge, so it always may.
void writeCooldown(CPackage& out, const Tree& tree) {
    out.u8(0).u32(secondsUntil(tree.cooldownEnd)).u8(1);
}

// The fields and their order are the same for a look at the tree and for an upgrade; only the
// reply id differs.
void replyTree(Call& call, Reply id) {
    const Tree& tree = call.role().state<Tree>();
    writeCooldown(call.reply(id).u8(tree.level).u16(tree.charges).u16(kChargesNeeded), tree);
}

void charge(Call& call) {
    Tree& tree = openTree(call);
    // A full tree takes no more charges, so the count stays at three until the harvest.
    require(!tree.isFull(), "The tree is ready to be harvested.");
    require(now() >= tree.cooldownEnd, "The tree is still resting.");
    ++tree.charges;
    tree.cooldownEnd = now() + kCooldownSeconds;
    announce(call.role(), {EventKind::TreeCharged});
    writeCooldown(call.reply(Reply::TreeCharged).u16(tree.charges), tree);
}

void harvest(Call& call) {
    Tree& tree = openTree(call);
    require(tree.isFull(), "The tree needs more charges.");
    // Only the charges are reset. The rest begun by the last charge runs on, so a quick harvest
    // does not allow a new charge at once.
    tree.charges = 0;
    announce(call.role(), {EventKind::TreeHarvested});
    reward(call, GainSource::TreeHarvest,
           {Item::coins(harvestCoins(tree.level)), Item::premium(harvestPremium(tree.level))});
}

void preview(Call& call) {
    // next is a copy, one above the present level; looking at the offer changes nothing.
    const int next = openTree(call).level + 1;
    CPackage& out = call.reply(Reply::TreeUpgradePreview).u16(playerLevelFor(next)).u32(costOf(next));
    out.u16(kChargesNeeded).u32(harvestCoins(next)).u32(harvestPremium(next));
}

void upgrade(Call& call) {
    const int level = ++openTree(call).level;
    require(call.role().level >= playerLevelFor(level), "Your level is too low.");
    spendCoins(call.role(), costOf(level));
    replyTree(call, Reply::TreeUpgraded);
}

const Feature kPavilion([](Registry& on) {
    on.request(Request::Tree, "", [](Call& call) { replyTree(call, Reply::Tree); });
    on.request(Request::ChargeTree, "u8", charge);
    on.request(Request::HarvestTree, "", harvest);
    on.request(Request::TreeUpgradePreview, "", preview);
    on.request(Request::UpgradeTree, "", upgrade);
    // One charge short of a harvest.
    on.veteran([](Role& role) { role.state<Tree>().charges = kChargesNeeded - 1; });
});

}  // namespace
}  // namespace tavik::server
