// The pavilion's tree, which is charged and then harvested.

#include "server/Feature.h"

namespace tavik::server {
namespace {

constexpr int kChargesNeeded = 3;

struct Tree {
    static constexpr auto kName = "tree";

    int level = 1;
    int charges = 0;
    Time cooldownEnd = 0;

    void fields(Fields& f) { f("level", level)("charges", charges)("cooldownEnd", cooldownEnd); }
};

void sendTree(Call& call) {
    const Tree& tree = call.role().state<Tree>();
    CPackage& out = call.reply(Reply::Tree).u8(tree.level).u16(tree.charges).u16(kChargesNeeded);
    out.u8(0).u32(secondsUntil(tree.cooldownEnd)).u8(tree.charges < kChargesNeeded);
}

const Feature kPavilion([](Registry& on) { on.request(Request::Tree, "", sendTree); });

}  // namespace
}  // namespace tavik::server
