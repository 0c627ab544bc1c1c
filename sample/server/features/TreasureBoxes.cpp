// The board of treasure boxes and all that a box can hold.

#include <algorithm>

#include "server/Feature.h"
#include "server/services/Fights.h"

namespace tavik::server {
namespace {

constexpr int kFunction = 1113;
constexpr int kRenewCost = 30'000;
constexpr int kKinds = 4;
// The keys have consecutive ids, one for each kind of box; keyFor and buyKeys both count from
// here.
constexpr int kFirstKey = 3107;
constexpr int kKeyPointsPerKind = 5;
constexpr int kMoleSeconds = 20;
constexpr int kMolesNeeded = 12;

// openBox sends these numbers to the client, so the gaps and the order must stay. Nothing also
// marks a held box that has been claimed.
enum class Find { Nothing, Reward, Monster, Trades, Merchant = 5, Empty, RareTrades, Moles = 9 };

// Every board holds these, in a new order.
constexpr std::array kFinds{Find::Reward,   Find::Reward,   Find::Reward, Find::Reward,    Find::Reward, Find::Reward,
                            Find::Monster,  Find::Monster,  Find::Trades, Find::Trades,    Find::Empty,  Find::Empty,
                            Find::Merchant, Find::Merchant, Find::Moles,  Find::RareTrades};

struct Box {
    int kind = 1;
    Find find = Find::Nothing;
    bool opened = false;

    void fields(Fields& f) { f("kind", kind)("find", find)("opened", opened); }
};

// The count in stock is what is left to buy, and the price is for a single piece.
struct Offer {
    Item stock{};
    ItemKind currency = ItemKind::Coins;
    int price = 0;

    void fields(Fields& f) { f("stock", stock)("currency", currency)("price", price); }
};

// The cost is goods or a currency.
struct Trade {
    Item cost{};
    Item gain{};

    void fields(Fields& f) { f("cost", cost)("gain", gain); }
};

// openBox moves a box's contents into held, and the request that fits them takes them out through
// claim. Merchants and traders then leave their entries in offers and trades, from which buy and
// makeTrade serve the player for the rest of the day.
struct Boxes {
    static constexpr auto kName = "boxes";
    std::vector<Box> board;
    // A new day's board is dealt at the next visit, not under the player's hands.
    bool stale = false;
    // Opening a box earns as many points as its kind; buyKeys spends them.
    int points = 0;
    // The last box opened, until what it held has been asked for.
    Box held;
    // The kind of the box whose moles are being hunted, or 0.
    int moleKind = 0;
    // Today's leftovers, by id.
    std::map<int, Offer> offers;
    std::map<int, Trade> trades;
    // Offers and trades share this counter, and a new day does not reset it. An id that the client
    // still remembers from yesterday therefore cannot name a new entry.
    int lastId = 0;

    void fields(Fields& f) {
        f("board", board)("stale", stale)("points", points)("held", held)("moleKind", moleKind);
        f("offers", offers)("trades", trades)("lastId", lastId);
    }
};

// By the kind of the box.
constexpr std::array<std::array<Item, 3>, kKinds> kPrizes{{
    {Item::goods(2001, 2), Item::goods(1016, 2), Item::goods(2010, 5)},
    {Item::goods(2003, 2), Item::goods(3701), Item::equip(2201)},
    {Item::goods(2005), Item::goods(3621), Item::skill(2002)},
    {Item::goods(2006, 2), Item::goods(3622), Item::card(3223)},
}};

constexpr std::array kOffers{
    Offer{Item::goods(2002, 10), ItemKind::Coins, 6000}, Offer{Item::goods(2004, 5), ItemKind::Coins, 18'000},
    Offer{Item::goods(1016, 8), ItemKind::Coins, 3000},  Offer{Item::goods(3101, 3), ItemKind::Premium, 20},
    Offer{Item::goods(3109, 2), ItemKind::Premium, 30},  Offer{Item::skill(2101), ItemKind::Coins, 25'000},
    Offer{Item::equip(2301), ItemKind::Premium, 120},
};

constexpr std::array kTrades{
    Trade{Item::goods(2000, 5), Item::goods(2004)},    Trade{Item::goods(1000, 4), Item::goods(1004)},
    Trade{Item::goods(2010, 10), Item::coins(8000)},   Trade{Item::goods(1003, 6), Item::equip(2201)},
    Trade{Item::goods(2001, 3), Item::goods(3712, 2)},
};

constexpr std::array kRareTrades{
    Trade{Item::goods(2004, 4), Item::premium(30)},
    Trade{Item::goods(1016, 10), Item::skill(3001)},
    Trade{Item::premium(200), Item::equip(3401)},
};

Boxes& boxesOf(Call& call) {
    return call.role().state<Boxes>();
}

int keyFor(int kind) {
    return kFirstKey + kind - 1;
}

// Adds some of the samples to today's leftovers and returns those.
template <class Entry, std::size_t Size>
std::map<int, Entry> draw(Boxes& boxes, std::map<int, Entry>& leftovers, std::array<Entry, Size> samples,
                          std::size_t count) {
    // The samples came by value, so the shuffle leaves the constant tables alone. The count must
    // not exceed their number, or at() throws.
    shuffle(samples);
    std::map<int, Entry> drawn;
    for (std::size_t i = 0; i < count; ++i) {
        drawn[++boxes.lastId] = samples.at(i);
    }
    // The ids are fresh, so nothing collides. The leftovers gain the new entries, while the caller
    // gets just those to show.
    leftovers.insert(drawn.begin(), drawn.end());
    return drawn;
}

void deal(Boxes& boxes) {
    // Four of the ten entries are kind 1, three kind 2, two kind 3 and one kind 4, so better boxes
    // are rarer.
    constexpr std::array kOdds{1, 1, 1, 1, 2, 2, 2, 3, 3, 4};
    auto finds = kFinds;
    shuffle(finds);
    boxes.board.clear();
    for (const Find find : finds) {
        boxes.board.push_back({.kind = pick(kOdds), .find = find});
    }
    boxes.stale = false;
}

void sendBoard(Call& call) {
    requireOpen(call.role(), kFunction);
    Boxes& boxes = boxesOf(call);
    // The first visit and the first one after a new day both deal here; otherwise the board stays
    // as the player left it.
    if (boxes.stale || boxes.board.empty()) {
        deal(boxes);
    }
    CPackage& out = call.reply(Reply::BoxBoard).u32(boxes.points).u16(boxes.trades.size()).u16(boxes.offers.size());
    for (const Box& box : boxes.board) {
        // What a box holds is not sent; the client learns it from the reply to openBox.
        out.u8(box.kind).text("box" + std::to_string(box.kind) + ".png", kIconWidth).u8(box.opened);
    }
    out.u8(0);
}

void renewBoard(Call& call) {
    // The payment comes first, so a refusal there stops the request before the old board is
    // replaced. A new board leaves the points, the held box and the day's leftovers as they are.
    spendCoins(call.role(), kRenewCost);
    deal(boxesOf(call));
    sendBoard(call);
}

void openBox(Call& call) {
    const std::size_t index = call.in.u8();
    Boxes& boxes = boxesOf(call);
    // The index is unsigned, so one comparison covers the range. An opened box is refused, or its
    // contents could be had again.
    require(index < boxes.board.size() && !boxes.board[index].opened, "There is no such box.");
    Box& box = boxes.board[index];
    spendGoods(call.role(), keyFor(box.kind), 1);
    box.opened = true;
    boxes.points += box.kind;
    // A copy, so what was found outlives a renewal of the board. It replaces an earlier find that
    // was never claimed.
    boxes.held = box;
    call.reply(Reply::BoxOpened).u8(box.find);
    announce(call.role(), {EventKind::BoxOpened});
}

// Hands out what the last box held, once, and returns that box's kind.
int claim(Call& call, Find find) {
    // Taking the box out of held makes the claim a single one: a repeated request finds Nothing,
    // which no caller asks for.
    const Box box = std::exchange(boxesOf(call).held, {});
    require(box.find == find, "Open a box first.");
    return box.kind;
}

Item prizeFor(int kind) {
    // Kinds run from 1 to 4 and the rows from 0 to 3.
    return pick(kPrizes.at(kind - 1));
}

void giveReward(Call& call) {
    const int kind = claim(call, Find::Reward);
    // A refusal would leave the board locked.
    replyGains(call, GainSource::TreasureBox,
               grant(call.role(), {prizeFor(kind), Item::coins(1000 * kind)}, WhenFull::Lose));
}

void fightMonster(Call& call) {
    constexpr int kFirstMonster = 7001;
    constexpr int kMonstersPerArea = 100;
    constexpr int kFirstScene = 10;
    // A box of kind 2 leads to leader 7201 in scene 12, with a count of 3 at the player's own
    // level. The kind is captured by value for the spoils, since claim has emptied held.
    const int kind = claim(call, Find::Monster);
    const Foes foes{.leader = kFirstMonster + kMonstersPerArea * kind, .level = call.role().level, .count = 1 + kind};
    const FightSetup setup{
        .type = FightType::TreasureBox, .scene = kFirstScene + kind, .own = teamOf(call.role()), .enemy = teamOf(foes)};
    startFight(call, setup,
               [kind](Role&, const FightReport&) { return Spoils{.coins = 3000 * kind, .items = {prizeFor(kind)}}; });
}

void startMoles(Call& call) {
    // The kind moves from held to moleKind, because the game is scored by a later request.
    boxesOf(call).moleKind = claim(call, Find::Moles);
    call.reply(Reply::MoleGame).u8(kMoleSeconds).u8(kMolesNeeded);
}

void scoreMoles(Call& call) {
    // The client reports the hits, so more than the 12 needed count as 12.
    const int hits = std::min<int>(call.in.u8(), kMolesNeeded);
    // Resetting the kind ends the hunt, and a second report is refused.
    const int kind = std::exchange(boxesOf(call).moleKind, 0);
    require(kind != 0, "Open a box first.");
    // With kind 2, no hits still bring 400 coins, while all 12 bring 200 * 2 * 13 = 5200 and a
    // prize as well.
    std::vector items{Item::coins(200 * kind * (1 + hits))};
    if (hits == kMolesNeeded) {
        items.push_back(prizeFor(kind));
    }
    replyGains(call, GainSource::Plain, grant(call.role(), items, WhenFull::Lose));
}

// A template, because it is given either a whole map or a page of one. It returns the package so
// that a caller can add the page's last flag behind the closing 0.
template <class Offers>
CPackage& writeOffers(CPackage& out, const Offers& offers) {
    for (const auto& [id, offer] : offers) {
        const Item& stock = offer.stock;
        // The bindings are captured one by one: clang 14 cannot capture a structured binding.
        const auto writeWith = [&out, &stock, id = id, &offer = offer](const auto& row) {
            out.u8(stock.kind).u32(id).u16(stock.id).u8(row.quality).u8(offer.currency).u32(offer.price);
            out.u16(stock.count).text(row.iconName, kIconWidth).text(row.name, kNameWidth);
        };
        // The row functions may return different types, which is why writeWith is generic.
        // Whatever is neither a skill nor equipment is looked up among the goods.
        switch (stock.kind) {
            case ItemKind::Skill: writeWith(skillRow(stock.id)); break;
            case ItemKind::Equip: writeWith(equipRow(stock.id)); break;
            default: writeWith(goodsRow(stock.id)); break;
        }
    }
    return out.u8(0);
}

void meetMerchant(Call& call) {
    claim(call, Find::Merchant);
    Boxes& boxes = boxesOf(call);
    writeOffers(call.reply(Reply::BoxMerchant), draw(boxes, boxes.offers, kOffers, 3));
}

void sendTodaysOffers(Call& call) {
    const auto page = call.page(boxesOf(call).offers, 40);
    writeOffers(call.reply(Reply::TodaysBoxShop), page).u8(page.last);
}

void buy(Call& call) {
    const auto id = static_cast<int>(call.in.u32());
    const int count = call.in.u16();
    auto& offers = boxesOf(call).offers;
    // The test for the id must come before offers[id], which would otherwise insert an empty
    // offer.
    require(count > 0 && offers.contains(id) && count <= offers[id].stock.count, "That is no longer for sale.");
    // A copy, because the entry may be erased before its price and stock are used below. Buying 3
    // of 10 pieces at 6000 leaves 7 and costs 18,000.
    const Offer offer = offers[id];
    if ((offers[id].stock.count -= count) == 0) {
        offers.erase(id);
    }
    spend(call.role(), offer.currency, std::int64_t{offer.price} * count);
    reward(call, GainSource::TreasureBox, {{offer.stock.kind, offer.stock.id, count}});
    announce(call.role(), {EventKind::ItemBought, offer.stock.id, count});
}

// A currency lies in no slot of the pack and is sent as 0.
int slotOf(const Role& role, const Item& cost) {
    return cost.kind == ItemKind::Goods ? keyOf(role.goods, cost.id) : 0;
}

template <class Trades>
CPackage& writeTrades(CPackage& out, const Role& role, const Trades& trades) {
    for (const auto& [id, trade] : trades) {
        out.u8(trade.cost.kind).u32(id).u16(slotOf(role, trade.cost)).u16(trade.cost.id).u32(trade.cost.count);
        out.u8(trade.gain.kind).u16(trade.gain.id).u32(trade.gain.count);
    }
    return out.u8(0);
}

// Both kinds of trader share this and put two trades into the same map, so makeTrade need not know
// which of them made the offer.
template <std::size_t Size>
void meetTrader(Call& call, Find find, const std::array<Trade, Size>& samples) {
    claim(call, find);
    Boxes& boxes = boxesOf(call);
    writeTrades(call.reply(Reply::BoxExchange), call.role(), draw(boxes, boxes.trades, samples, 2));
}

void sendTodaysTrades(Call& call) {
    const auto page = call.page(boxesOf(call).trades, 100);
    writeTrades(call.reply(Reply::TodaysBoxExchanges), call.role(), page).u8(page.last);
}

void makeTrade(Call& call) {
    Role& role = call.role();
    // Extracting the entry means a trade can be made once. The node keeps it alive, so cost and
    // gain stay valid to the end of the function.
    const auto entry = boxesOf(call).trades.extract(static_cast<int>(call.in.u32()));
    require(!entry.empty(), "That trade is over.");
    const auto& [cost, gain] = entry.mapped();
    CPackage& out = call.reply(Reply::BoxExchangeMade);
    // The slot is looked up before the goods are spent, while they are still there to be found.
    out.u8(cost.kind).u16(slotOf(role, cost)).u16(cost.id).u32(cost.count).u8(0);
    if (cost.kind == ItemKind::Goods) {
        spendGoods(role, cost.id, cost.count);
    } else {
        spend(role, cost.kind, cost.count);
    }
    write(out, role, grant(role, {gain}).lines);
}

void sendKeyPrices(Call& call) {
    CPackage& out = call.reply(Reply::BoxPointsOffers).u32(boxesOf(call).points);
    for (int kind = 1; kind <= kKinds; ++kind) {
        const PROPSMAPXML& key = goodsRow(keyFor(kind));
        // A key costs five times what opening its box earns: 15 points for kind 3, against 3
        // earned.
        out.u8(key.quality)
            .u16(key.id)
            .u16(kKeyPointsPerKind * kind)
            .text(key.iconName, kIconWidth)
            .text(key.name, kNameWidth);
    }
    out.u8(0);
}

void buyKeys(Call& call) {
    // The reverse of keyFor: id 3109 gives kind 3. Ids below the first key come out as 0 or less
    // and are refused.
    const int kind = call.in.u16() - kFirstKey + 1;
    const int count = call.in.u16();
    require(kind >= 1 && kind <= kKinds && count > 0, "That is not for sale.");
    int& points = boxesOf(call).points;
    points -= kKeyPointsPerKind * kind * count;
    require(points >= 0, "You do not have enough points.");
    reward(call, GainSource::TreasureBox, {Item::goods(keyFor(kind), count)});
}

void startDay(Role& role) {
    Boxes& boxes = role.state<Boxes>();
    // The board itself stays until sendBoard runs, so boxes on it can still be opened. Points, the
    // held box and a running mole hunt carry over into the new day.
    boxes.stale = true;
    boxes.offers.clear();
    boxes.trades.clear();
}

void stockVeteran(Role& role) {
    Boxes& boxes = role.state<Boxes>();
    boxes.points = 120;
    // A veteran gets the whole tables instead of a draw, apart from the rare trades. Starting from
    // lastId 0, the offers take ids 1 to 7 and the trades 8 to 12.
    for (const Offer& offer : kOffers) {
        boxes.offers[++boxes.lastId] = offer;
    }
    for (const Trade& trade : kTrades) {
        boxes.trades[++boxes.lastId] = trade;
    }
}

const Feature kTreasureBoxes([](Registry& on) {
    on.request(Request::BoxBoard, "", sendBoard);
    on.request(Request::RenewBoxBoard, "", renewBoard);
    on.request(Request::OpenBox, "u8", openBox);
    on.request(Request::ClaimBoxGoods, "", giveReward);
    on.request(Request::BoxFight, "", fightMonster);
    on.request(Request::MoleGame, "", startMoles);
    on.request(Request::MoleGameHits, "u8", scoreMoles);
    on.request(Request::BoxMerchant, "", meetMerchant);
    on.request(Request::TodaysBoxShop, "", sendTodaysOffers);
    on.request(Request::BuyBoxOffer, "u32 u16", buy);
    on.request(Request::BoxExchange, "", [](Call& call) { meetTrader(call, Find::Trades, kTrades); });
    on.request(Request::BoxSecondExchange, "", [](Call& call) { meetTrader(call, Find::RareTrades, kRareTrades); });
    on.request(Request::TodaysBoxExchanges, "", sendTodaysTrades);
    on.request(Request::MakeBoxExchange, "u32", makeTrade);
    on.request(Request::BoxPointsOffers, "", sendKeyPrices);
    on.request(Request::SpendBoxPoints, "u16 u16", buyKeys);
    on.newDay(startDay);
    on.veteran(stockVeteran);
});

}  // namespace
}  // namespace tavik::server
