// Friendships, and what friends do for each other.

#include "server/features/Friends.h"

#include <algorithm>

#include "server/Feature.h"
#include "social/ChatRules.h"

namespace tavik::server {
namespace {

// Links roles as friends and lets them exchange requests, daily energy and short messages. Each
// friendship is stored twice, as an entry in the list of either role, so the code that makes, ends
// or writes to one has to change both. A request waits in the list of the role that was asked,
// until befriend turns it into a friendship or the answer drops it. Messages lie inside the two
// entries, while the day's gifts are kept apart with the giver.
constexpr int kFriendsFunction = 3003;
constexpr std::size_t kMostFriends = 50;
constexpr std::size_t kRecommended = 5;
// As many as fit into one reply.
constexpr std::size_t kFriendsPerPage = 38;
constexpr std::size_t kMostRequests = 39;
constexpr std::size_t kNotesKept = 29;

constexpr int kPointsPerGift = 10;
constexpr int kRewardIsFriendship = 1;
constexpr int kAgree = 1;

// Null for a role that is not a friend. The pointer leads into the list itself, so it must not be
// kept once friends are added or removed.
Friend* findFriend(Role& role, int id) {
    std::vector<Friend>& list = role.state<Friends>().list;
    const auto found = std::ranges::find(list, id, &Friend::id);
    return found == list.end() ? nullptr : &*found;
}

// Refuses when there is none.
Role& readOtherRole(Call& call) {
    // Takes the id from the request, so it must run before a handler reads the values that follow
    // the id.
    const int id = call.in.i32();
    require(id != call.role().id, "That is you.");
    return editRole(id);
}

// The part that the friend list, the recommendations and the requests have in common. One id
// without a role refuses the whole reply.
void writePlayer(CPackage& out, int id) {
    const Role* role = findRole(id);
    require(role != nullptr, "There is no such player.");
    out.u16(role->level).i32(id).text(role->name, kNameWidth).i32(teamPower(*role)).u8(role->figure);
    out.text("", kNameWidth);
}

void sendFriends(Call& call) {
    const Friends& friends = call.role().state<Friends>();
    const auto page = call.page(friends.list, kFriendsPerPage);
    CPackage& out = call.reply(Reply::FriendList);
    for (const Friend& other : page) {
        writePlayer(out, other.id);
        out.u8(other.unread).u8(!friends.giftedToday.contains(other.id));
    }
    out.u16(0).u8(page.last);
}

// Those who are playing now come first, so that two people on one server find each other.
void recommend(Call& call) {
    const Role& role = call.role();
    std::vector<int> strangers;
    for (const auto& [id, other] : allRoles()) {
        // Those who have asked this player stay in: asking them back makes the friendship at once.
        if (id != role.id && !role.state<Friends>().has(id) && !other.state<Friends>().isAskedBy(role.id)) {
            strangers.push_back(id);
        }
    }
    shuffle(strangers);
    // Stable, so that both groups keep their shuffled order. The cut has to come after it: of 8
    // strangers with 2 playing, both of these and 3 others remain.
    std::stable_partition(strangers.begin(), strangers.end(), [](int id) { return sessionOf(id) != nullptr; });
    strangers.resize(std::min(strangers.size(), kRecommended));

    CPackage& out = call.reply(Reply::RecommendedPlayers);
    for (const int id : strangers) {
        writePlayer(out, id);
    }
    out.u16(0);
}

void sendRequests(Call& call) {
    Friends& friends = call.role().state<Friends>();
    // Looking at the list puts out the badge, though the requests still wait for an answer.
    friends.unseenRequests = false;
    CPackage& out = call.reply(Reply::FriendRequests);
    for (const int id : friends.requests) {
        writePlayer(out, id);
        out.u8(0);
    }
    out.u16(0);
}

// Does not look for an existing friendship, and would enter it a second time; befriend makes that
// check first. Invented players have no limit to their friends.
void link(Role& role, Role& other) {
    for (const auto& [one, otherId] : {std::pair{&role, other.id}, std::pair{&other, role.id}}) {
        Friends& friends = one->state<Friends>();
        require(one->invented || friends.list.size() < kMostFriends, one->name + " has no room for more friends.");
        friends.list.push_back({.id = otherId});
        // Done for both sides, so that if each has asked the other, no request is left over.
        std::erase(friends.requests, otherId);
    }
}

void befriend(Role& role, Role& other) {
    // One side is enough to ask, since both lists change together. For two who are friends already
    // nothing happens, not even an announcement.
    if (!role.state<Friends>().has(other.id)) {
        link(role, other);
        announce(role, {EventKind::FriendAdded, other.id});
        announce(other, {EventKind::FriendAdded, role.id});
    }
}

void addRequest(Role& asked, int askerId) {
    Friends& friends = asked.state<Friends>();
    // Asking again is passed over in silence, even when the list is full.
    if (!friends.has(askerId) && !friends.isAskedBy(askerId)) {
        require(friends.requests.size() < kMostRequests, "They have too many requests to answer.");
        friends.requests.push_back(askerId);
        friends.unseenRequests = true;
    }
}

// An invented player agrees at once, and so does one who has asked already.
void askFriendship(Call& call) {
    Role& other = readOtherRole(call);
    if (other.invented || call.role().state<Friends>().isAskedBy(other.id)) {
        befriend(call.role(), other);
    } else {
        addRequest(other, call.role().id);
        // The request has set the flag that showBadge reads.
        pushBadges(other);
    }
    call.reply(Reply::FriendshipAsked);
}

void answerRequest(Call& call) {
    Role& asker = readOtherRole(call);
    const bool agrees = call.in.u8() == kAgree;
    Friends& friends = call.role().state<Friends>();
    // Erasing is the check as well: it removes the request, whatever the answer, and tells whether
    // there was one. An existing friend passes too, as the friendship may have come about in
    // another way meanwhile.
    require(std::erase(friends.requests, asker.id) > 0 || friends.has(asker.id), "They have not asked you.");
    if (agrees) {
        befriend(call.role(), asker);
    }
    call.reply(Reply::FriendRequestAnswered);
}

void removeFriend(Call& call) {
    Role& other = readOtherRole(call);
    // Does nothing where there is no entry. The messages go with the entry, but giftedToday stays,
    // so parting and making friends again does not allow a second gift that day.
    const auto forget = [](Role& role, int id) {
        std::erase_if(role.state<Friends>().list, [id](const Friend& entry) { return entry.id == id; });
    };
    forget(call.role(), other.id);
    forget(other, call.role().id);
    call.reply(Reply::FriendRemoved).u8(true);
}

// Once a day for each friend. It costs the giver nothing.
void giveEnergy(Call& call) {
    Role& role = call.role();
    Role& other = readOtherRole(call);
    Friends& friends = role.state<Friends>();
    // The order matters: a stranger is not entered as gifted, and the insertion fails for a friend
    // who has had today's gift.
    const bool given = friends.has(other.id) && friends.giftedToday.insert(other.id).second;
    if (given) {
        // A friend with full energy gets nothing, but the giver still earns the points and has
        // used up the day's gift.
        addEnergy(other, other.energy < kMaxEnergy ? 1 : 0);
        earn(role, ItemKind::Friendship, kPointsPerGift);
        announce(role, {EventKind::EnergyGiven, other.id});
    }
    call.reply(Reply::FriendReward).u16(0).u8(given).u8(kRewardIsFriendship).u16(given ? kPointsPerGift : 0);
}

void sendNotes(Call& call) {
    constexpr int kByPlayer = 1;
    constexpr int kByFriend = 2;
    CPackage& out = call.reply(Reply::FriendMessages);
    // For a player who is no friend the reply holds just the closing 0, which stands where the
    // next note's writer, 1 or 2, would be.
    if (Friend* other = findFriend(call.role(), call.in.i32())) {
        other->unread = false;
        for (const Note& note : other->notes) {
            out.u8(note.own ? kByPlayer : kByFriend)
                .text(note.text, kLeaveMessageWidth)
                .u32((now() - note.time) / kMinute);
        }
    }
    out.u8(0);
}

// False unless the two are friends.
bool deliver(Role& writer, Role& reader, const std::string& words, Time time) {
    // New notes go in front, so cutting the list to its limit drops the oldest: with 29 kept, a
    // new one pushes out the last.
    const auto keep = [&](Friend& with, bool own) {
        with.notes.insert(with.notes.begin(), {own, words, time});
        with.notes.resize(std::min(with.notes.size(), kNotesKept));
    };
    Friend* sent = findFriend(writer, reader.id);
    Friend* received = findFriend(reader, writer.id);
    // Both entries are looked up before either changes, so that a message is kept by both players
    // or by neither.
    if (!sent || !received) {
        return false;
    }
    keep(*sent, true);
    keep(*received, false);
    received->unread = true;
    return true;
}

void leaveMessage(Call& call) {
    Role& reader = readOtherRole(call);
    const std::string words = call.text(kLeaveMessageWidth);
    // An empty message is not delivered, and is answered like one to a stranger, with 0.
    call.reply(Reply::MessageLeft).u8(!words.empty() && deliver(call.role(), reader, words, now()));
}

// The friends tutorial cannot go on without a request to agree to.
void sendFirstRequest(Role& role) {
    constexpr int kSparrow = 1;
    if (!role.invented) {
        addRequest(role, kSparrow);
    }
}

void giveVeteranFriends(Role& role) {
    constexpr std::array kOldFriends{12, 11, 10, 9, 8, 7};
    constexpr int kAsker = 2;
    for (const int id : kOldFriends) {
        // The links must come before the messages below, because deliver drops what is not between
        // friends.
        link(role, editRole(id));
    }
    addRequest(role, kAsker);
    Role& closest = editRole(kOldFriends.front());
    // From the oldest to the latest, since deliver puts each note in front whatever its time.
    deliver(closest, role, "Well fought on the Frost Stair!", now() - 3 * kDay);
    deliver(role, closest, "Your healer carried us both.", now() - 2 * kDay);
    deliver(closest, role, "A team dungeon tonight? Bring the dragon.", now() - 2 * kHour);
}

void showBadge(const Role& role, Summary& summary) {
    const Friends& friends = role.state<Friends>();
    // The flag alone is not enough: a request can be settled by asking back, without the list ever
    // being opened, and then nothing is left to show.
    summary.badge(Badge::Friends) =
        friends.unseenRequests && !friends.requests.empty() && role.level >= openingLevel(kFriendsFunction);
}

const Feature kFriends([](Registry& on) {
    on.request(Request::FriendList, "", sendFriends);
    on.request(Request::RecommendedPlayers, "", recommend);
    on.request(Request::FriendRequests, "", sendRequests);
    on.request(Request::AskFriendship, "u32", askFriendship);
    on.request(Request::AnswerFriendRequest, "u32 u8", answerRequest);
    on.request(Request::RemoveFriend, "u32", removeFriend);
    on.request(Request::GiveEnergy, "u32", giveEnergy);
    on.request(Request::FriendMessages, "u32", sendNotes);
    on.request(Request::LeaveMessage, "u32 s64", leaveMessage);
    on.newRole(sendFirstRequest);
    on.veteran(giveVeteranFriends);
    on.newDay([](Role& role) { role.state<Friends>().giftedToday.clear(); });
    on.summary(showBadge);
});

}  // namespace
}  // namespace tavik::server
