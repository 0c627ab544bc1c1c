// Topping up, and the VIP levels with their gifts.

#include <algorithm>

#include "server/Feature.h"
#include "server/frame/Secrets.h"
#include "tables/VipDescribeXML.h"

namespace tavik::server {
namespace {

// Not the game's: the desktop's sample payment kit sends it on a connection of its own, and gets it back.
constexpr int kSettleOrder = 3299;

// The ids of the offers count from 1.
constexpr std::array kPrices{1, 5, 10, 20, 50, 100};
constexpr int kGemsPerUnit = 60;
// The whole first top-up, counting the gems that were paid for: credit gives them once and
// giveFirstTopUpGifts adds the other three parts. An order at price 10 brings 600 gems plus 1800.
constexpr int kFirstTopUpFactor = 4;

struct Vip {
    static constexpr auto kName = "vip";

    // Decides the VIP level, and its 0 marks a player who has not topped up yet. After a payment
    // it also includes the worth of any level that was given.
    int gemsBought = 0;
    std::set<int> claimed;
    // The one order that can be paid, if any. Its id is all that its payer has to show.
    std::string orderId;
    int orderPrice = 0;

    void fields(Fields& f) {
        f("gemsBought", gemsBought)("claimed", claimed)("orderId", orderId)("orderPrice", orderPrice);
    }
};

const VIPDESCRIBEDATA& vipTable() {
    return CCVipDescribeXML::Get()->GetVipData();
}

// The table starts with VIP 1 at index 0, so level 0 has no row and needs no gems.
int gemsFor(int vipLevel) {
    return vipLevel > 0 ? vipTable().levels.at(vipLevel - 1).amount : 0;
}

// Only ever raises the level. Going from 2 to 4 adds two daily uses of each kind to those left,
// while a call with a level already reached changes nothing.
void raiseVip(Role& role, int vipLevel) {
    const int gained = std::max(vipLevel - role.vipLevel, 0);
    role.vipLevel += gained;
    role.staminaUsesLeft += gained;
    role.energyUsesLeft += gained;
}

// A level that was given counts as if it had been bought.
int progressOf(const Role& role) {
    return std::max(role.state<Vip>().gemsBought, gemsFor(role.vipLevel));
}

void sendOffers(Call& call) {
    CPackage& out = call.reply(Reply::RechargeOffers);
    for (int id = 1; const int price : kPrices) {
        out.u32(id++).text(std::to_string(price * kGemsPerUnit) + " gems", kDigestWidth).u32(price);
    }
    // Offer ids start at 1, so an id of 0 can end the list.
    out.u32(0);
}

void openOrder(Call& call) {
    const std::uint32_t id = call.in.u32();
    // The id is unsigned, so 0 must be refused here: id - 1 would wrap round to a huge index.
    require(id >= 1 && id <= kPrices.size(), "That is not for sale.");
    Vip& vip = call.role().state<Vip>();
    // A role holds one order, so opening another replaces the id, and the earlier order can no
    // longer be found.
    vip.orderId = randomToken(kDigestWidth - 1);
    vip.orderPrice = kPrices[id - 1];
    call.reply(Reply::PaymentOrder).u32(vip.orderPrice * 100).text(vip.orderId, kDigestWidth);
}

void giveFirstTopUpGifts(Role& role, int gems) {
    const Gains gains = grant(role,
                              {Item::premium(gems * (kFirstTopUpFactor - 1)), Item::equip(1401), Item::coins(100'000),
                               Item::goods(2006, kFirstTopUpFactor)},
                              WhenFull::Lose);
    write(push(role.id, Reply::GoodsGained).u8(GainSource::Plain), role, gains.lines);
}

void credit(Role& role) {
    Vip& vip = role.state<Vip>();
    const int gems = vip.orderPrice * kGemsPerUnit;
    // Clearing the id means that the same order cannot be credited twice. The price stays, as the
    // announcement below still needs it.
    vip.orderId.clear();
    earn(role, ItemKind::Premium, gems);
    // This test must come before gemsBought is changed, or no top-up would count as the first.
    if (vip.gemsBought == 0) {
        giveFirstTopUpGifts(role, gems);
    }
    // If a given VIP level is worth 500 gems and nothing was bought, an order of 600 makes this
    // 1100, so the given level does not swallow the payment.
    vip.gemsBought = progressOf(role) + gems;
    // One large order can pass several levels. Testing the maximum first keeps gemsFor from being
    // asked for a level beyond it.
    while (role.vipLevel < kMaxVipLevel && vip.gemsBought >= gemsFor(role.vipLevel + 1)) {
        raiseVip(role, role.vipLevel + 1);
    }
    announce(role, {EventKind::Recharged, vip.orderPrice});
}

void settleOrder(Call& call) {
    const std::string orderId = call.in.text(kDigestWidth);
    const auto& roles = allRoles();
    const auto buyer = std::ranges::find_if(
        roles, [&](const std::pair<const int, Role>& entry) { return entry.second.state<Vip>().orderId == orderId; });
    // Every role without an open order has an empty orderId, so an empty one in the request would
    // match the first of them.
    require(!orderId.empty() && buyer != roles.end(), "There is no such order.");
    credit(editRole(buyer->first));
    call.reply(static_cast<Reply>(kSettleOrder)).u8(true);
}

// VIP 4 gets 80,000 coins, 4 of goods 3702, 8 of goods 2005, and goods 3621 on top; from VIP 6
// that last one is 3622.
std::vector<Item> giftOf(int vipLevel) {
    require(vipLevel >= 1 && vipLevel <= kMaxVipLevel, "There is no such gift.");
    std::vector<Item> items{Item::coins(20'000 * vipLevel), Item::goods(3702, vipLevel),
                            Item::goods(2005, 2 * vipLevel)};
    if (vipLevel >= 3) {
        items.push_back(Item::goods(vipLevel >= 6 ? 3622 : 3621));
    }
    return items;
}

void previewGift(Call& call) {
    CPackage& out = call.reply(Reply::VipGiftPreview);
    for (const Item& item : giftOf(call.in.u8())) {
        out.u8(item.kind).u16(item.id).u32(item.count);
    }
    out.u8(0);
}

void claimGift(Call& call) {
    const int vipLevel = call.in.u8();
    require(vipLevel <= call.role().vipLevel, "Your VIP level is too low.");
    require(call.role().state<Vip>().claimed.insert(vipLevel).second, "You have claimed that already.");
    reward(call, GainSource::Plain, giftOf(vipLevel));
}

void summarise(const Role& role, Summary& summary) {
    for (const int vipLevel : role.state<Vip>().claimed) {
        // The bits run backwards: the highest VIP level sets bit 0, and the one below it bit 1.
        summary.vipGiftBits |= 1 << (kMaxVipLevel - vipLevel);
    }
    summary.vipPercent = 100;
    if (role.vipLevel < kMaxVipLevel) {
        const int next = gemsFor(role.vipLevel + 1);
        // With 250 gems of the 1000 that the next level needs, this gives 25 percent and 750 left.
        // The division rounds down.
        summary.vipPercent = 100 * progressOf(role) / next;
        summary.vipAmountLeft = next - progressOf(role);
    }
}

void rewardLevel(Role& role, const Event& event) {
    if (event.kind == EventKind::LevelReached) {
        // The two tests add up to 0, 1 or 2, the VIP level due at this player level. Using at
        // least, not equal, still works when a level is skipped, and raiseVip ignores what is
        // already held.
        raiseVip(role, int{event.subject >= vipTable().playerLevelForVip1} +
                           int{event.subject >= vipTable().playerLevelForVip2});
    }
}

const Feature kRecharge([](Registry& on) {
    on.request(Request::RechargeOffers, "", sendOffers);
    on.request(Request::PaymentOrder, "u32", openOrder);
    on.request(static_cast<Request>(kSettleOrder), "s33", settleOrder, Access::Anyone);
    on.request(Request::VipGiftPreview, "u8", previewGift);
    on.request(Request::ClaimVipGift, "u8", claimGift);
    on.summary(summarise);
    on.event(rewardLevel);
});

}  // namespace
}  // namespace tavik::server
