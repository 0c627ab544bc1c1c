// The lucky dial.
#include "events/LuckDialData.h"
#include "server/Feature.h"

namespace tavik::server {
namespace {

// Sells spins of a prize wheel for tickets, and makes a ticket out of one of each dial piece. A
// spin and its prize are two requests: spin takes the ticket and stores the slot in the role's
// state, and collect later turns all stored slots into items. What is stored is the slot's number,
// not the prize.
struct Dial {
    static constexpr auto kName = "dial";
    // The slots won and not yet collected: a player may leave while the dial spins.
    std::vector<int> won;

    void fields(Fields& f) { f("won", won); }
};

constexpr int kPieces = 4;
// Slot n is entry n - 1, so slot 5 pays the 30 premium. Reordering the table changes what slots
// already won will pay, and what showDial lists.
constexpr Item kPrizes[kDialSlots] = {
    Item::coins(8000),    Item::goods(3102), Item::equip(1301), Item::goods(3103), Item::premium(30),
    Item::goods(2004, 2), Item::goods(3104), Item::skill(2001), Item::goods(3105), Item::card(3223),
};

// Its quality and its picture's file.
void writeLook(CPackage& out, const Item& item) {
    // Generic because the four tables have different row types that share these two fields.
    const auto write = [&](const auto& row) { out.u8(row.quality).text(row.iconName, kIconWidth); };
    switch (item.kind) {
        case ItemKind::Goods: return write(goodsRow(item.id));
        case ItemKind::Skill: return write(skillRow(item.id));
        case ItemKind::Equip: return write(equipRow(item.id));
        case ItemKind::Card: return write(cardRow(item.id));
        default: out.u8(kQualityBlue).text(item.kind == ItemKind::Coins ? "coin.png" : "money2.png", kIconWidth);
    }
}

void showDial(Call& call) {
    CPackage& out = call.reply(Reply::LuckyDial).u16(0);
    for (int piece = kFirstDialPiece; piece < kFirstDialPiece + kPieces; ++piece) {
        // The count goes out as a u16; without the cap, 65536 pieces would be shown as 0.
        const int count = std::min(countGoods(call.role(), piece), 0xFFFF);
        out.text(goodsRow(piece).iconName, kIconWidth).u8(goodsRow(piece).quality).u16(count);
    }
    for (const Item& prize : kPrizes) {
        writeLook(out.u8(prize.kind).u16(prize.id), prize);
    }
    out.u8(0);
}

void spin(Call& call) {
    spendGoods(call.role(), kDialTicket, 1);
    const int slot = call.role().state<Dial>().won.emplace_back(randomInt(1, kDialSlots));
    announce(call.role(), {EventKind::DialSpun});
    call.reply(Reply::DialSpun).u8(slot).u16(0).u16(0);
}

// The client does not check its card pack, and stays locked until this answer comes: so it never refuses a prize.
void collect(Call& call) {
    std::vector<Item> prizes;
    // Taking the slots also empties the list, so none is paid twice. Several spins left
    // uncollected are paid together.
    for (const int slot : std::exchange(call.role().state<Dial>().won, {})) {
        // A stored number out of range is moved to the nearest slot, so that it cannot index past
        // the table: 0 counts as slot 1.
        prizes.push_back(kPrizes[std::clamp(slot, 1, kDialSlots) - 1]);
    }
    require(!prizes.empty(), "Spin the dial first.");
    replyGains(call, GainSource::DialPrize, grant(call.role(), prizes, WhenFull::Lose));
}

void compound(Call& call) {
    for (int piece = kFirstDialPiece; piece < kFirstDialPiece + kPieces; ++piece) {
        spendGoods(call.role(), piece, 1);
    }
    const int key = grantOne(call.role(), Item::goods(kDialTicket));
    write(call.reply(Reply::DialTicketCompounded).u16(key), Goods{kDialTicket, 1});
}

const Feature kDial([](Registry& on) {
    on.request(Request::LuckyDial, "", showDial);
    on.request(Request::SpinDial, "", spin);
    on.request(Request::ClaimDialPrize, "", collect);
    on.request(Request::CompoundDialTicket, "", compound);
});

}  // namespace
}  // namespace tavik::server
