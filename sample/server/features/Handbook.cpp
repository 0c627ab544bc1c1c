// The handbook: souls combine into the card of their id, and a spare card resolves into some of them again.

#include "cards/SoulRules.h"
#include "server/Feature.h"

namespace tavik::server {
namespace {

enum class EntryStatus { Open = 1, NotOpen = 2 };

// Far fewer than would fit, so that the sample's lists come in several replies too.
constexpr std::size_t kEntriesPerReply = 10;
constexpr int kMostSoulsShown = 0xFFFF;
constexpr int kSoulsPerQuality = 10;
// Below this level a legend stays hidden until the player holds a soul of it.
constexpr int kLegendLevel = 20;
// By ResolveYield, from Small.
constexpr std::array kExperienceFoods{2002, 2004, 2006};

struct Browsing {
    int quality = kQualityWhite;
};

bool hasSoul(int cardId) {
    const PROPSMAPXML* soul = CPropsMapXML::Get()->Find(cardId);
    return soul != nullptr && static_cast<GoodsKind>(soul->kind) == GoodsKind::Soul;
}

int soulsNeeded(int cardId) {
    return kSoulsPerQuality * cardRow(cardId).quality;
}

void sendEntries(Call& call) {
    int& quality = call.session.state<Browsing>().quality;
    // 0 asks for the rest of the same list.
    if (const int asked = call.in.u8(); asked != 0) {
        quality = asked;
    }
    std::vector<int> cardIds;
    for (const auto& [id, row] : CCardMapXML::Get()->GetList()) {
        if (row.quality == quality && hasSoul(id)) {
            cardIds.push_back(id);
        }
    }

    const Role& role = call.role();
    CPackage& out = call.reply(Reply::Handbook);
    const auto page = call.page(cardIds, kEntriesPerReply);
    for (const int id : page) {
        const int owned = std::min(countGoods(role, id), kMostSoulsShown);
        const bool hidden = quality >= kQualityPurple && role.level < kLegendLevel && owned == 0;
        out.u8(hidden ? EntryStatus::NotOpen : EntryStatus::Open).u16(id).u16(owned).u16(soulsNeeded(id));
    }
    out.u8(0).u8(page.last);
}

void combine(Call& call) {
    const int cardId = call.in.u16();
    Role& role = call.role();
    require(hasSoul(cardId), "That card cannot be combined.");
    spendGoods(role, cardId, soulsNeeded(cardId));
    const int key = grantOne(role, Item::card(cardId));
    announce(role, {EventKind::CardCombined, cardId});
    write(call.reply(Reply::CardCombined).u16(cardId).u32(countGoods(role, cardId)).u16(key), role, role.cards.at(key));
}

std::vector<Item> yieldOf(const Card& card) {
    std::vector<Item> items;
    if (hasSoul(card.id)) {
        // Half of those of the card and of each twin that advanced it.
        items.push_back(Item::goods(card.id, soulsNeeded(card.id) * (card.stage + 1) / 2));
    }
    if (const ResolveYield yield = resolveYieldOf(card.level); yield != ResolveYield::None) {
        items.push_back(
            Item::goods(kExperienceFoods.at(static_cast<std::size_t>(yield) - 1), cardRow(card.id).quality));
    }
    return items;
}

void resolve(Call& call) {
    Role& role = call.role();
    const Card card = removeCard(role, call.in.u16());
    require(canResolve(card.id, cardRow(card.id).quality), "That card cannot be resolved.");
    announce(role, {EventKind::CardResolved, card.id});

    // The client has given the card up already, so a full pack must not refuse.
    CPackage& out = call.reply(Reply::CardResolved);
    for (const Gain& gain : grant(role, yieldOf(card), WhenFull::Lose).lines) {
        if (gain.key != kNoKey) {
            write(out.u16(gain.key), Goods{gain.item.id, gain.item.count});
        }
    }
    out.u16(0);
}

const Feature kHandbook([](Registry& on) {
    on.request(Request::Handbook, "u8", sendEntries);
    on.request(Request::CombineCard, "u16", combine);
    on.request(Request::ResolveCard, "u16", resolve);
});

}  // namespace
}  // namespace tavik::server
