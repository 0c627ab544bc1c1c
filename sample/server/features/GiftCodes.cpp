// Gift codes, each good once for every role.

#include <algorithm>

#include "server/Feature.h"

namespace tavik::server {
namespace {

// Trades a typed code for the items listed under it, once per role. redeem refuses unknown codes
// first, then used ones, and notes the code in the role's state before it pays out.
constexpr std::size_t kCodeWidth = 33;
constexpr int kStaminaGoods = 3701;

// Codes must match to the letter, so "tavik" is unknown. Adding an entry is enough to offer a new
// code.
const std::map<std::string, std::vector<Item>> kGifts{
    {"TAVIK", {Item::coins(20000), Item::premium(100)}},
    {"LANTERN", {Item::goods(kStaminaGoods, 3)}},
};

struct Redeemed {
    static constexpr auto kName = "giftCodes";

    std::vector<std::string> codes;

    void fields(Fields& f) { f("redeemed", codes); }
};

void redeem(Call& call) {
    const std::string code = call.text(kCodeWidth);
    std::vector<std::string>& redeemed = call.role().state<Redeemed>().codes;
    require(kGifts.contains(code), "That is no gift code. Try TAVIK.");
    require(std::ranges::count(redeemed, code) == 0, "You have already used this code.");
    redeemed.push_back(code);
    reward(call, GainSource::Plain, kGifts.at(code));
}

const Feature kGiftCodes([](Registry& on) { on.request(Request::RedeemGiftCode, "s33", redeem); });

}  // namespace
}  // namespace tavik::server
