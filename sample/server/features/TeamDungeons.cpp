// The team dungeons: their halls and rooms, hired friends, the rooms' chat and the shared fight.

#include <algorithm>
#include <optional>
#include <utility>

#include "server/Feature.h"
#include "server/features/Chat.h"
#include "server/features/Friends.h"
#include "server/services/Fights.h"
#include "social/TeamRules.h"
#include "tables/EctypeEntryData.h"
#include "tables/EctypeXML.h"

namespace tavik::server {
namespace {

// Lets players gather in rooms, fight a boss together and collect what the fight brought. A
// connection first enters a dungeon's hall, then opens or joins a room; the captain fills it, sets
// it out and sends the arrangement that starts the fight. Rooms are shared by the whole server,
// while the hall on screen and the outcome of a fight belong to one session. Every change to a
// room is pushed to its members and, where it alters the list, to those looking at the hall. The
// fight closes the room, and each player then asks for the gains separately.
constexpr int kEntriesADay = 5;
// As many as fit into one reply.
constexpr int kMostRooms = 80;
constexpr std::size_t kMostHelpers = 58;
constexpr int kHelperCoinsALevel = 20;
// The first becomes captain of the room and the other a member.
constexpr std::size_t kInventedInARoom = 2;

struct Dungeons {
    static constexpr auto kName = "dungeons";

    // Only a win uses one up.
    int entriesUsed = 0;

    void fields(Fields& f) { f("entriesUsed", entriesUsed); }
};

// A roleId of 0 marks a free seat, and a seat is freed by putting a default one in its place.
struct Seat {
    int roleId = 0;
    MemberKind kind = MemberKind::Member;

    // Whether somebody sits at a game for it, unlike a hired friend or an invented player.
    bool isPlayed() const { return roleId != 0 && kind != MemberKind::Helper && !findRole(roleId)->invented; }
    void fields(Fields& f) { f("roleId", roleId)("kind", kind); }
};

using Seats = std::array<Seat, kPlaceCount>;

// Place n of the messages is seats[n - 1]. The state only moves from Gathering to Arranging; after
// that the room is closed, not reused.
struct Room {
    int number = 0;
    int dungeon = 0;
    std::string name{};
    TeamState state = TeamState::Gathering;
    Seats seats{};

    // With 0, the first free one.
    Seat* seatOf(int roleId) {
        const auto seat = std::ranges::find(seats, roleId, &Seat::roleId);
        return seat == seats.end() ? nullptr : &*seat;
    }
    int size() const { return kPlaceCount - static_cast<int>(std::ranges::count(seats, 0, &Seat::roleId)); }
    RoomState listedState() const {
        // A team that has set out is listed as fighting even with seats free, and joinRoom relies
        // on that to turn newcomers away.
        return state == TeamState::Arranging ? RoomState::Fighting
               : size() == kPlaceCount       ? RoomState::Full
                                             : RoomState::Open;
    }
    // In the order of the seats, which also decides who follows a captain that leaves.
    std::vector<int> players() const {
        std::vector<int> ids;
        for (const Seat& seat : seats) {
            if (seat.isPlayed()) {
                ids.push_back(seat.roleId);
            }
        }
        return ids;
    }
    // Takes the title from the old captain and gives it to the new one in the same pass. The role
    // must have a seat here, or the room is left without a captain.
    void appoint(int roleId) {
        for (Seat& seat : seats) {
            if (seat.roleId == roleId || seat.kind == MemberKind::Captain) {
                seat.kind = seat.roleId == roleId ? MemberKind::Captain : MemberKind::Member;
            }
        }
    }

    void fields(Fields& f) { f("number", number)("dungeon", dungeon)("name", name)("state", state)("seats", seats); }
};

// Of all dungeons. They are saved only so that a refusal undoes them: every start of the server empties them.
struct Rooms {
    static constexpr auto kName = "rooms";

    std::map<int, Room> byNumber;

    void fields(Fields& f) { f("byNumber", byNumber); }
};

// The dungeon whose screen a connection shows, or 0.
struct Visit {
    int dungeon = 0;
};

struct Prize {
    int roleId = 0;
    Gain gain;
};

// What a fight brought, until the player asks for it.
struct Outcome {
    bool won = false;
    std::vector<Prize> prizes{};
};

std::map<int, Room>& rooms() {
    return worldState<Rooms>().byNumber;
}

int staminaCost() {
    return CEctypeEntryData::Get()->getPower();
}

const ECTYPEENTRYCELL& entryRow(int dungeon) {
    const ECTYPEENTRYCELL* entry = CEctypeEntryData::Get()->findEctype(dungeon);
    require(entry != nullptr, "There is no such dungeon.");
    return *entry;
}

const std::vector<int>& dropsOf(int dungeon) {
    static CEctypeXML table;
    // The table is read on the first call and kept for all later ones.
    if (table.GetList().empty()) {
        table.Load(CEctypeXML::kFile);
    }
    return table.GetList().at(dungeon).drops;
}

// Asked twice: before a seat is taken, and after a fight to see whether the player can stay for
// another.
bool mayFight(const Role& role) {
    return role.state<Dungeons>().entriesUsed < kEntriesADay && role.stamina >= staminaCost();
}

Room* roomOf(int roleId) {
    for (auto& [number, room] : rooms()) {
        // A role sitting somewhere only as a hired friend is not in that room as far as this goes,
        // so it can still open or join one itself.
        if (const Seat* seat = room.seatOf(roleId); seat && seat->isPlayed()) {
            return &room;
        }
    }
    return nullptr;
}

Room& roomLedBy(const Role& role) {
    Room* room = roomOf(role.id);
    require(room && room->seatOf(role.id)->kind == MemberKind::Captain, "Only the captain can do that.");
    return *room;
}

// For whatever changes the team: after it has set out, the captain can no longer hire, remove or
// appoint anybody.
Room& gatheringLedBy(const Role& role) {
    Room& room = roomLedBy(role);
    require(room.state == TeamState::Gathering, "The team has set out.");
    return room;
}

// Whoever is sent the hall while in a room takes it as being removed from it.
void sendHall(const Role& role) {
    // There is no session when the role is offline, and then nobody to show the hall to.
    Session* session = sessionOf(role.id);
    if (!session) {
        return;
    }
    CPackage& out = push(*session, Reply::RoomList);
    out.u8(role.state<Dungeons>().entriesUsed).u8(kEntriesADay).u8(staminaCost());
    for (const auto& [number, room] : rooms()) {
        if (room.dungeon == session->state<Visit>().dungeon) {
            out.u16(number).text(room.name, kNameWidth).u8(room.size()).u8(room.listedState());
        }
    }
    // Room numbers start at 1, so 0 ends the list.
    out.u16(0).u8(true);
}

void tellHall(const Room& room, RoomChange change) {
    for (const int id : onlineRoles()) {
        // Members are left out because tellMembers keeps them up to date.
        if (sessionOf(id)->state<Visit>().dungeon == room.dungeon && !roomOf(id)) {
            push(id, Reply::RoomChanged).u8(change).u16(room.number).text(room.name, kNameWidth).u8(room.size());
        }
    }
}

void tellMembers(const Room& room) {
    for (const int id : room.players()) {
        CPackage& out = push(id, Reply::RoomMembers).u8(room.state);
        for (int place = 1; place <= kPlaceCount; ++place) {
            const Seat& seat = room.seats.at(place - 1);
            // Free seats are skipped, which is why each entry carries its place instead of relying
            // on the order.
            if (const Role* role = findRole(seat.roleId)) {
                out.u8(role->figure)
                    .u8(place)
                    .u32(role->id)
                    .text(role->name, kNameWidth)
                    .u16(role->level)
                    .u8(seat.kind);
            }
        }
        // A figure of 0 ends the list of members.
        out.u8(0);
    }
}

void tellAll(const Room& room) {
    tellMembers(room);
    tellHall(room, RoomChange::Updated);
}

// Null when the halls are full.
Room* openRoom(int dungeon, const Role& captain) {
    // Takes the lowest free number, so the number of a closed room is soon used again. The limit
    // holds for the rooms of all dungeons together.
    for (int number = 1; number <= kMostRooms; ++number) {
        if (!rooms().contains(number)) {
            Room& room = rooms()[number] = {.number = number, .dungeon = dungeon, .name = captain.name};
            room.seats.front() = {captain.id, MemberKind::Captain};
            return &room;
        }
    }
    return nullptr;
}

void closeRoom(const Room& room) {
    const int number = room.number;
    // The hall has to hear of it while the room still exists. After the erase every reference to
    // the room is dead, so callers do this last.
    tellHall(room, RoomChange::Removed);
    rooms().erase(number);
}

// So that a player who is alone finds company, every hall has a room of invented players.
void keepCompanyWaiting(int dungeon) {
    const auto isWaiting = [dungeon](const auto& entry) {
        // A room without players can only be one opened here, since leaveRoom closes a room when
        // its last player goes.
        return entry.second.dungeon == dungeon && entry.second.players().empty();
    };
    if (std::ranges::any_of(rooms(), isWaiting)) {
        return;
    }
    std::vector<const Role*> company;
    for (const auto& [id, role] : allRoles()) {
        if (role.invented && role.level >= entryRow(dungeon).level && company.size() < kInventedInARoom) {
            company.push_back(&role);
        }
    }
    // No room comes about when no invented player has the level for this dungeon or when all
    // numbers are taken.
    if (Room* room = company.empty() ? nullptr : openRoom(dungeon, *company.front())) {
        for (std::size_t index = 1; index < company.size(); ++index) {
            room->seats.at(index).roleId = company[index]->id;
        }
        tellHall(*room, RoomChange::Added);
    }
}

// A captain is followed by the next player, and the last player takes the room along.
void leaveRoom(Role& role) {
    Room* room = roomOf(role.id);
    if (!room) {
        return;
    }
    // The seat is emptied first, so that players() below no longer counts the one who leaves; the
    // old seat is kept to see whether it was the captain's.
    const Seat left = std::exchange(*room->seatOf(role.id), {});
    const std::vector<int> players = room->players();
    // Hired friends and invented players do not keep a room open.
    if (players.empty()) {
        return closeRoom(*room);
    }
    if (left.kind == MemberKind::Captain) {
        room->appoint(players.front());
    }
    tellAll(*room);
}

void backToHall(Call& call) {
    leaveRoom(call.role());
    sendHall(call.role());
}

// Also comes from inside a room, when the time to arrange the team has run out.
void enterHall(Call& call) {
    const ECTYPEENTRYCELL& entry = entryRow(call.in.u16());
    require(call.role().level >= entry.level, "Your level is too low for this dungeon.");
    leaveRoom(call.role());
    // Done before the hall is sent, so that the waiting room is already in the list the player
    // gets.
    keepCompanyWaiting(entry.id);
    const int before = std::exchange(call.session.state<Visit>().dungeon, entry.id);
    sendHall(call.role());
    // A client that never left still holds the chat's lines.
    if (before == 0) {
        enterChat(call);
    }
}

void moreRooms(Call& call) {
    // Sending the hall to a member would look like being removed from the room.
    require(!roomOf(call.role().id), "You are in a room.");
    sendHall(call.role());
}

void leaveHall(Call& call) {
    // Cleared before the room is left, so that tellHall passes over this connection.
    call.session.state<Visit>() = {};
    leaveRoom(call.role());
    leaveChat(call);
}

// The client shows the room before it asks, so the hall is the only way to say no.
bool mayTakeSeat(Call& call) {
    return call.session.state<Visit>().dungeon != 0 && mayFight(call.role()) && !roomOf(call.role().id);
}

void welcome(Call& call, const Room& room, RoomChange change) {
    call.reply(Reply::RoomInfo).text(room.name, kNameWidth).u16(room.number);
    tellMembers(room);
    tellHall(room, change);
}

void createRoom(Call& call) {
    const Room* room = mayTakeSeat(call) ? openRoom(call.session.state<Visit>().dungeon, call.role()) : nullptr;
    if (!room) {
        // This also takes the player out of a room they may still be in, which is one of the
        // reasons mayTakeSeat says no.
        return backToHall(call);
    }
    welcome(call, *room, RoomChange::Added);
}

void joinRoom(Call& call) {
    const auto found = rooms().find(call.in.u16());
    // The test for end() has to come before found is followed, because the number may belong to a
    // room closed in the meantime.
    if (!mayTakeSeat(call) || found == rooms().end() || found->second.listedState() != RoomState::Open ||
        found->second.dungeon != call.session.state<Visit>().dungeon) {
        return backToHall(call);
    }
    // An open room has at least one free seat, so seatOf(0) below cannot come back null.
    Room& room = found->second;
    const int id = call.role().id;
    // One who was hired takes over that place.
    Seat* hired = room.seatOf(id);
    *(hired ? hired : room.seatOf(0)) = {id, MemberKind::Member};
    // An invented captain would never start.
    if (room.players().size() == 1) {
        room.appoint(id);
    }
    welcome(call, room, RoomChange::Updated);
}

Seat& otherMember(Call& call, Room& room) {
    const int id = call.in.i32();
    Seat* seat = room.seatOf(id);
    // An id of 0 would match a free seat, so it is ruled out separately.
    require(seat && id != 0 && id != call.role().id, "That player is not in the room.");
    return *seat;
}

void makeCaptain(Call& call) {
    Room& room = gatheringLedBy(call.role());
    const Seat& seat = otherMember(call, room);
    // Hired friends and invented players have nobody to press start, and the room would be stuck
    // with them as captain.
    require(seat.isPlayed(), "That player would rather follow you.");
    room.appoint(seat.roleId);
    // The hall needs no word, as its list shows neither captain nor members.
    tellMembers(room);
}

void kickMember(Call& call) {
    Room& room = gatheringLedBy(call.role());
    const Seat removed = std::exchange(otherMember(call, room), {});
    tellAll(room);
    if (removed.isPlayed()) {
        // Only after the seat is empty, since the hall is what tells the player that they are out.
        sendHall(editRole(removed.roleId));
    }
}

// A friend of level 30 costs 600 coins.
int priceOf(const Role& helper) {
    return helper.level * kHelperCoinsALevel;
}

void listHelpers(Call& call) {
    Room& room = gatheringLedBy(call.role());
    CPackage& out = call.reply(Reply::RoomHelpers);
    std::size_t listed = 0;
    for (const Friend& candidate : call.role().state<Friends>().list) {
        const Role* helper = findRole(candidate.id);
        // The count is raised last, so only friends who can really be hired use up the limit.
        if (helper && !room.seatOf(helper->id) && ++listed <= kMostHelpers) {
            out.u16(helper->level).u32(helper->id).text(helper->name, kNameWidth).u32(teamPower(*helper));
            out.u8(helper->figure).u32(priceOf(*helper));
        }
    }
    out.u16(0);
}

// The price goes to the friend.
void hireHelper(Call& call) {
    Room& room = gatheringLedBy(call.role());
    require(call.in.u16() == room.number, "That is not your room.");
    const int place = call.in.u8();
    const int id = call.in.i32();
    // The range is tested before the seat is looked at, because place 0 would reach in front of
    // the first one.
    require(place >= 1 && place <= kPlaceCount && room.seats.at(place - 1).roleId == 0, "That place is taken.");
    require(call.role().state<Friends>().has(id) && !room.seatOf(id), "That friend cannot come.");
    Role& helper = editRole(id);
    spendCoins(call.role(), priceOf(helper));
    earn(helper, ItemKind::Coins, priceOf(helper));
    // As a Helper the friend is not tied to this room: no entry or stamina is taken from them,
    // they get no prize, and they can play on elsewhere.
    room.seats.at(place - 1) = {id, MemberKind::Helper};
    tellAll(room);
    replyPlayerUpdate(call);
}

void startTeam(Call& call) {
    Room& room = gatheringLedBy(call.role());
    // From here on joinRoom and gatheringLedBy refuse, so nobody is added, hired or kicked while
    // the captain arranges; members can still leave.
    room.state = TeamState::Arranging;
    tellMembers(room);
}

// Those who have left since the captain last heard of the room are passed over.
Seats readArrangement(CPackage& in, Room room) {
    // The room is a copy that is emptied as its people are placed, so a refusal leaves the real
    // seats as they were. For A and B, the message 2 A, 1 B, 0 puts B first and A second.
    Seats seats{};
    for (const int place : in.untilZero<std::uint8_t>()) {
        // The id is read even for somebody who has left, which keeps the reading in step with the
        // message.
        if (Seat* seat = room.seatOf(in.i32())) {
            // A place of 0 ends the loop, so only the upper bound needs a test. A place given out
            // twice is refused.
            require(place <= kPlaceCount && seats.at(place - 1).roleId == 0, "Everybody needs a place of their own.");
            seats.at(place - 1) = std::exchange(*seat, {});
        }
    }
    // Anybody still seated in the copy was left out of the captain's message.
    require(room.size() == 0, "Everybody needs a place of their own.");
    return seats;
}

// Each member sends the strongest card of their line-up.
Fighter championOf(const Role& role, int place) {
    const auto power = [&role](const Place& held) { return placeValues(role, held).power; };
    const auto strongest = std::ranges::max_element(role.places, {}, power);
    // fighterAt counts places from 1, hence the + 1 on the index. The fighter's place in its own
    // line-up is then replaced by the one in the team.
    Fighter champion = fighterAt(role, static_cast<int>(strongest - role.places.begin()) + 1);
    champion.place = place;
    return champion;
}

FightSetup fightOf(const Room& room) {
    constexpr int kFirstScene = 18;
    constexpr int kScenes = 3;
    constexpr int kFirstBoss = 7103;
    constexpr int kBossStep = 100;
    std::vector<Fighter> champions;
    for (int place = 1; place <= kPlaceCount; ++place) {
        // A free place is left out without moving the others up, because each champion carries its
        // place.
        if (const Role* role = findRole(room.seats.at(place - 1).roleId)) {
            champions.push_back(championOf(*role, place));
        }
    }
    // Dungeons count from 1: dungeon 2 has index 1, boss 7203 and scene 19. The boss goes on in
    // steps of 100, while the scene stays at 20 from dungeon 3 on.
    const int index = room.dungeon - 1;
    const Foes foes{.leader = kFirstBoss + index * kBossStep, .level = entryRow(room.dungeon).level, .boss = true};
    return {.type = FightType::TeamDungeon,
            .scene = kFirstScene + std::min(index, kScenes - 1),
            .own = teamOf(std::move(champions)),
            .enemy = teamOf(foes)};
}

// Hired friends get none, and those of invented players are only shown.
std::vector<Prize> givePrizes(const Room& room) {
    std::vector<Prize> prizes;
    for (const Seat& seat : room.seats) {
        const Item item = Item::equip(pick(dropsOf(room.dungeon)));
        if (seat.isPlayed()) {
            Role& role = editRole(seat.roleId);
            // Given only after a win, so a lost fight leaves the day's entries alone.
            ++role.state<Dungeons>().entriesUsed;
            // With a full bag the item is lost instead of the whole fight being refused for
            // everybody.
            for (const Gain& gain : grant(role, {item}, WhenFull::Lose).lines) {
                prizes.push_back({role.id, gain});
            }
            announce(role, {EventKind::TeamDungeonWon, room.dungeon});
        } else if (seat.roleId != 0 && seat.kind != MemberKind::Helper) {
            // Only entered in the list of the result screen; the invented role itself is not
            // changed.
            prizes.push_back({seat.roleId, {item}});
        }
    }
    return prizes;
}

void fight(Call& call) {
    // The captain may press again before the fight has reached the screen; its room is gone by then.
    if (!roomOf(call.role().id)) {
        return;
    }
    Room& room = roomLedBy(call.role());
    require(room.state == TeamState::Arranging, "The team has not set out yet.");
    // The new order has to be in the room before fightOf reads it, because the seats decide where
    // each champion stands.
    room.seats = readArrangement(call.in, room);

    const std::vector<int> players = room.players();
    Outcome outcome{.won = startSharedFight(players, fightOf(room)).won};
    if (outcome.won) {
        outcome.prizes = givePrizes(room);
    }
    for (const int id : players) {
        Role& role = editRole(id);
        // Taken after a win and a defeat alike. A player may have used stamina since sitting down,
        // so what is left is taken instead of refusing the fight for the team.
        spendStamina(role, std::min(role.stamina, staminaCost()));
        // A played seat has a session because logging out leaves the room; without that hook this
        // would follow a null pointer.
        Session& session = *sessionOf(id);
        // Each session gets its own copy, so one player fetching the gains does not take them from
        // the others.
        session.state<std::optional<Outcome>>() = outcome;
        // Such a player's result screen leads to the map without a word.
        if (!mayFight(role)) {
            session.state<Visit>() = {};
        }
    }
    // Comes last because it destroys the room. The players still sit in it at this point, so
    // tellHall does not write to them.
    closeRoom(room);
}

void sendGains(Call& call) {
    // Taking the outcome out of the session means it can be fetched once; asking again is refused.
    const auto outcome = std::exchange(call.session.state<std::optional<Outcome>>(), std::nullopt);
    require(outcome.has_value(), "That fight is over.");
    CPackage& out = call.reply(Reply::TeamGains).u8(outcome->won);
    for (const auto& [roleId, gain] : outcome->prizes) {
        out.u32(roleId).text(findRole(roleId)->name, kNameWidth);
        // The caller sees their own gain in full, but of the others only the item.
        write(out, call.role(), roleId == call.role().id ? gain : Gain{gain.item});
    }
    out.u32(0);
}

bool isRoomChat(Session&, CPackage& request) {
    return request.read<ChatChannel>() == ChatChannel::Team;
}

void sayToRoom(Call& call) {
    const Room* room = roomOf(call.role().id);
    require(room != nullptr, "Nobody can hear you there.");
    const auto channel = call.in.read<ChatChannel>();
    // Goes to the players alone, as hired friends and invented players have no screen in this
    // room.
    say(call, channel, call.text(kLongTextWidth), room->players());
}

const Feature kTeamDungeons([](Registry& on) {
    on.request(Request::EnterDungeonHall, "u16", enterHall);
    on.request(Request::MoreRooms, "", moreRooms);
    on.request(Request::LeaveDungeonHall, "", leaveHall);
    on.request(Request::CreateRoom, "", createRoom);
    on.request(Request::JoinRoom, "u16", joinRoom);
    on.request(Request::LeaveRoom, "", backToHall);
    on.request(Request::MakeCaptain, "u32", makeCaptain);
    on.request(Request::KickMember, "u32", kickMember);
    on.request(Request::RoomHelpers, "u16", listHelpers);
    on.request(Request::ChooseRoomHelper, "u16 u8 u32", hireHelper);
    on.request(Request::StartTeam, "", startTeam);
    on.request(Request::TeamFight, "[u8 u32]", fight);
    on.request(Request::TeamGains, "", sendGains);
    // Other channels share this request, so it is taken here only when isRoomChat finds the team's
    // channel.
    on.requestIf(Request::Say, "u8 s128", isRoomChat, sayToRoom);
    on.logout(leaveRoom);
    on.newDay([](Role& role) { role.state<Dungeons>() = {}; });
    on.start([] { rooms().clear(); });
});

}  // namespace
}  // namespace tavik::server
