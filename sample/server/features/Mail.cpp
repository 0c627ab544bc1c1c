// The mail, and the messages about plunders.
#include "data/MessageData.h"
#include "server/Feature.h"
#include "server/features/Plunders.h"

namespace tavik::server {
namespace {

// Keeps each player's letters, hands out the items in them and lists the plunders that the role
// has on record. post is the one way into the box: new roles get a welcome through it and veterans
// a few older-looking gifts. listMail sends a claim key with each letter not yet collected, and
// collect finds the letter again by rebuilding that key. Plunders are only read from the shared
// Plunders state for the list, except that the veteran's setup adds some.
constexpr std::size_t kMailsPerPage = 10;

struct Letter {
    std::string title;
    std::string body;
    int day = 0;
    std::vector<Item> items;
    bool collected = false;

    void fields(Fields& f) { f("title", title)("body", body)("day", day)("items", items)("collected", collected); }
};

// A letter's key is its number, which means something only within its own player's box.
struct Mailbox {
    static constexpr auto kName = "mail";
    std::map<int, Letter> letters;

    void fields(Fields& f) { f("letters", letters); }
};

void post(Role& role, std::string title, std::string body, std::vector<Item> items) {
    auto& letters = role.state<Mailbox>().letters;
    // Numbers run on from the count: with three letters in the box the next is 4. That holds as
    // long as no letter is erased; otherwise a number would come up twice and overwrite a letter.
    letters[static_cast<int>(letters.size()) + 1] = {std::move(title), std::move(body), today(), std::move(items)};
}

void listMail(Call& call) {
    const auto page = call.page(call.role().state<Mailbox>().letters, kMailsPerPage);
    CPackage& out = call.reply(Reply::Mail);
    for (auto entry = page.first; entry != page.stop; ++entry) {
        const auto& [number, letter] = *entry;
        const int age = today() - letter.day;
        out.u8(1).text(letter.title, kTitleWidth).text(letter.body, kLongTextWidth);
        out.text(age == 0 ? "today" : std::to_string(age) + " d ago", kIconWidth);
        // An empty key marks a letter as collected. The format has to match the one that collect
        // builds.
        out.text(letter.collected ? "" : "letter-" + std::to_string(number), kDigestWidth);
    }
    out.u8(0).u8(page.last);
}

void collect(Call& call) {
    const std::string key = call.text(kDigestWidth);
    for (auto& [number, letter] : call.role().state<Mailbox>().letters) {
        // The key is compared first, so that only the matching letter is marked. The exchange
        // returns the former mark: the first claim is rewarded, and a second one runs on to the
        // refusal, as does an unknown key.
        if (key == "letter-" + std::to_string(number) && !std::exchange(letter.collected, true)) {
            return reward(call, GainSource::Plain, letter.items);
        }
    }
    refuse("That letter has been collected.");
}

void listPlunders(Call& call) {
    CPackage& out = call.reply(Reply::PlunderMessages);
    bool first = true;
    // Only the first level, or the 0 that ends an empty list, has two bytes.
    const auto writeLevel = [&](int level) { std::exchange(first, false) ? out.u16(level) : out.u8(level); };
    for (const Plunder& plunder : call.role().state<Plunders>().recent) {
        const Role* rival = findRole(plunder.rivalId);
        // A record without the attacked mark is listed as Attacked whatever became of the chip;
        // chipTaken only decides between the other two kinds.
        const LootKind kind = !plunder.attacked   ? LootKind::Attacked
                              : plunder.chipTaken ? LootKind::Plundered
                                                  : LootKind::Missed;
        // A rival who can no longer be found is shown at level 1; the name comes from the record
        // and needs no role.
        writeLevel(rival ? rival->level : 1);
        out.u32(0).u16((now() - plunder.time) / kHour).u8(kind).text(plunder.rivalName, kNameWidth);
        out.u8(plunder.chipTaken     ? LootOutcome::ChipLost
               : plunder.attackerWon ? LootOutcome::ChipKept
                                     : LootOutcome::Repelled);
        out.u32(0).text(goodsRow(plunder.chipId).name, kLootItemWidth);
    }
    writeLevel(0);
}

void fillVeteransBox(Role& role) {
    constexpr int kChip = 5061;
    post(role, "From the mine", "The diggers found this behind a loose rock.", {Item::coins(12000)});
    post(role, "A rival's respects", "Well fought last week. Have some tea on me.", {Item::goods(2003, 3)});
    post(role, "Lantern festival", "The town shares its luck with every bearer.", {Item::goods(3101, 2)});
    // The records lie 3, 12, 27 and a little over 40 hours back, as the id squared over 3, and
    // only the one with rival 6 has won set. An id without a role is passed over.
    for (const int rivalId : {3, 6, 9, 11}) {
        if (const Role* rival = findRole(rivalId)) {
            const bool won = rivalId % 2 == 0;
            role.state<Plunders>().recent.push_back(
                {now() - rivalId * rivalId * kHour / 3, false, rivalId, rival->name, kChip, won, false});
        }
    }
}

const Feature kMail([](Registry& on) {
    on.request(Request::Mail, "", listMail);
    on.request(Request::ClaimMail, "s33", collect);
    on.request(Request::PlunderMessages, "", listPlunders);
    on.newRole([](Role& role) {
        post(role, "Welcome to Tavik", "Something for the road, from the keeper of the town.",
             {Item::premium(50), Item::goods(3701)});
    });
    on.veteran(fillVeteransBox);
    on.summary([](const Role& role, Summary& summary) {
        // The badge shows while at least one letter is uncollected, so an empty box shows none.
        const auto waits = [](const auto& entry) { return !entry.second.collected; };
        summary.badge(Badge::Mail) = std::ranges::any_of(role.state<Mailbox>().letters, waits);
    });
});

}  // namespace
}  // namespace tavik::server
