// Helper cards: each lends its main card a share of its own values, and the effect of the slot that it fills.

#include <algorithm>

#include "lineup/LineupRules.h"
#include "server/Feature.h"
#include "tables/EntourageXML.h"

namespace tavik::server {
namespace {

// Works out what helper cards add to a main card, reports it to the client and lets the player
// fill or empty helper slots. The link is kept on the helper, as helperOf and helperSlot, so the
// main card holds no list of its own. slotsOf gives the slots that a main card may use and helpFor
// sums the gain from them. Both addHelp, for the place totals, and replyHelpers, for the client,
// build on that sum. The two requests that change a slot end with replyHelpers, so the client gets
// the new state at once.
constexpr int kSharePerQuality = 3;
// More cards than this would not fit one reply.
constexpr std::size_t kMostCardUpdates = 24;

struct Help {
    Values values;
    Attributes effects;
};

// The table's list is copied before it is resized, so the shared table stays whole. A vocation
// without a row starts from an empty list.
std::vector<HELPERALLOT> slotsOf(const Card& card) {
    const CARDMAPXML& row = cardRow(card.id);
    const CARDHELPERALLOT* allot = CEntourageXML::Get()->findHelperAllot(row.vocation);
    std::vector<HELPERALLOT> slots = allot != nullptr ? allot->allots : std::vector<HELPERALLOT>();
    slots.resize(helperSlotCount(row.quality, static_cast<int>(slots.size())));
    return slots;
}

// Only the vocation counts: the slot's card stands for its vocation, and another card that shares
// it will do.
bool fits(const HELPERALLOT& slot, const Card& helper) {
    return cardRow(slot.cardId).vocation == cardRow(helper.id).vocation;
}

// A percent: quality 4 at stage 2 gives 3 * 4 + 2 = 14. The sum and the reply both use it, so the
// share shown is the share applied.
int sharePercent(const Card& helper) {
    return kSharePerQuality * cardRow(helper.id).quality + helper.stage;
}

Help helpFor(const Role& role, int mainKey) {
    const std::vector<HELPERALLOT> slots = slotsOf(itemAt(role.cards, mainKey));
    const auto helpers = helpersOf(role, mainKey);
    Help help;
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        if (helpers[slot] == 0) {
            continue;
        }
        const Card& helper = role.cards.at(helpers[slot]);
        Values own = cardValues(role, helper);
        for (const Stat stat : {Stat::Attack, Stat::Defence, Stat::Life}) {
            // With a share of 14 percent, a helper's attack of 250 adds 35.
            help.values[stat] += own[stat] * sharePercent(helper) / 100;
        }
        // The effect belongs to the slot, not to the helper in it, and effects of the same kind
        // add up.
        help.effects[static_cast<AttributeKind>(slots[slot].attributeKind)] += slots[slot].attributeValue;
    }
    return help;
}

void addHelp(const Role& role, const Place& place, PlaceValues& total) {
    const Help help = helpFor(role, place.card);
    total.values += help.values;
    for (const auto& [kind, value] : help.effects) {
        total.attributes[kind] += value;
    }
}

void replyHelpers(Call& call, int mainKey) {
    const Role& role = call.role();
    const Card& card = itemAt(role.cards, mainKey);
    Values own = cardValues(role, card);
    Attributes attributes = card.attributes;
    Help help = helpFor(role, mainKey);

    CPackage& out = call.reply(Reply::Helpers);
    for (const auto& [stat, percent] :
         {std::pair{Stat::Attack, AttributeKind::AttackPercent},
          std::pair{Stat::Defence, AttributeKind::DefencePercent}, std::pair{Stat::Life, AttributeKind::LifePercent}}) {
        const int shared = help.values[stat];
        // The second number is the whole gain through helpers: their share, plus their percent
        // effect on the own and shared value together. With own 1000, shared 200 and 10 percent it
        // is 200 + 1200 * 10 / 100 = 320.
        out.u32(own[stat]).u32(shared + (own[stat] + shared) * help.effects[percent] / 100);
    }
    for (int row = 0; row < kSecondAttributeCount; ++row) {
        const AttributeKind kind = secondAttribute(row);
        if (attributes[kind] != 0 || help.effects[kind] != 0) {
            out.u16(kind).u16(attributes[kind]).u16(help.effects[kind]);
        }
    }
    out.u16(0);
    const auto helpers = helpersOf(role, mainKey);
    for (int slot = 0; slot < kHelpersPerPlace; ++slot) {
        if (const int key = helpers[slot]; key != 0) {
            out.u8(kFirstHelperSlotCode + slot).u16(key).u16(sharePercent(role.cards.at(key)));
        }
    }
    out.u8(0);
}

void emptySlot(Role& role, int mainKey, int slot) {
    if (const int occupant = helpersOf(role, mainKey).at(slot); occupant != 0) {
        role.cards.at(occupant).helperOf = 0;
    }
}

void assignHelper(Call& call) {
    const int mainKey = call.in.u16();
    const int helperKey = call.in.u16();
    Role& role = call.role();
    Card& helper = itemAt(role.cards, helperKey);
    require(helperKey != mainKey && placeOf(role, helperKey) == 0, "That card cannot help now.");

    const std::vector<HELPERALLOT> slots = slotsOf(itemAt(role.cards, mainKey));
    // The first slot that fits is taken even when it is occupied; emptySlot then releases the card
    // in it.
    const auto found = std::ranges::find_if(slots, [&](const HELPERALLOT& slot) { return fits(slot, helper); });
    require(found != slots.end(), "That card fits none of the helper slots.");
    const int slot = static_cast<int>(found - slots.begin());
    require(role.level >= kHelperOpenLevels.at(slot), "That helper slot is not open yet.");

    // Has to come before the new link is set: a helper that already sits in this slot would
    // otherwise be found as the occupant and unlinked again.
    emptySlot(role, mainKey, slot);
    helper.helperOf = mainKey;
    helper.helperSlot = slot;
    announce(role, {EventKind::HelperAssigned});
    replyHelpers(call, mainKey);
}

void removeHelper(Call& call) {
    const int mainKey = call.in.u16();
    const int slot = call.in.u8() - kFirstHelperSlotCode;
    require(slot >= 0 && slot < kHelpersPerPlace, "There is no such helper slot.");
    emptySlot(call.role(), mainKey, slot);
    replyHelpers(call, mainKey);
}

void sendCardUpdates(Call& call) {
    const Role& role = call.role();
    CPackage& out = call.reply(Reply::CardUpdates);
    std::size_t written = 0;
    for (const int key : call.in.untilZero<std::uint16_t>()) {
        // The ownership test comes first, so unknown keys do not use up the limit. From the 25th
        // owned card on, the rest is left out without an error.
        if (role.cards.contains(key) && written++ < kMostCardUpdates) {
            write(out.u16(key), role, role.cards.at(key));
        }
    }
    out.u16(0);
}

// The card in the first place starts with one helper.
void linkFirstHelper(Role& role) {
    const int mainKey = role.places.front().card;
    const std::vector<HELPERALLOT> slots = slotsOf(itemAt(role.cards, mainKey));
    for (auto& [key, card] : role.cards) {
        // The test for a place also keeps the main card from becoming its own helper.
        if (!slots.empty() && fits(slots.front(), card) && placeOf(role, key) == 0) {
            card.helperOf = mainKey;
            return;
        }
    }
}

const Feature kHelpers([](Registry& on) {
    on.request(Request::Helpers, "u16", [](Call& call) { replyHelpers(call, call.in.u16()); });
    on.request(Request::AssignHelper, "u16 u16", assignHelper);
    on.request(Request::RemoveHelper, "u16 u8", removeHelper);
    on.request(Request::CardUpdates, "[u16]", sendCardUpdates);
    on.placeValues(addHelp);
    on.veteran(linkFirstHelper);
});

}  // namespace
}  // namespace tavik::server
