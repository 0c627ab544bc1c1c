// The account server, the game login and the making of a role.

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "server/Feature.h"
#include "server/frame/Secrets.h"
#include "server/services/NewRole.h"

namespace tavik::server {
namespace {

// Takes a client from its first login to a role in play. The account login checks a name and
// digest, the platform login a session id, and both end in admit, which sends the account id, a
// check id and the list of servers. The game login wants that pair back with a server's number,
// then notes the account in the session's Visitor state. It enters the account's role, or suggests
// a name when there is none yet. Making a role only ties it to the account, and entering it takes
// another game login.
constexpr std::size_t kTokenWidth = 64;
// Compared with the name's size in bytes, so a letter that takes several bytes counts as several.
constexpr std::size_t kLongestName = 18;

// Read straight from the request's first byte. The handler tests for Create and ChangePassword,
// and any other value goes the way of a login.
enum class Operation : std::uint8_t { Login = 1, Create, ChangePassword };
enum class Result : std::uint8_t { Accepted = 1, Refused };
// Sent after the Result: None goes with Accepted, the others say why an account was refused.
enum class Detail : std::uint8_t { None = 1, WrongPassword, BadAccount, AccountTaken };
// Sent to the client as it stands, and Closed also makes the game login refuse the server.
enum class ServerState : std::uint8_t { Closed = 1, New, Busy };

struct GameServer {
    int id;
    ServerState state;
    std::string_view name;
};

// They are one world behind three doors. The first is the default.
constexpr std::array<GameServer, 3> kGameServers{{
    {1, ServerState::New, "Jade Bay"},
    {2, ServerState::Busy, "Ember Peak"},
    {3, ServerState::Closed, "Old Citadel"},
}};

struct Account {
    // Empty for an account of the platform, whose secret is its session id.
    std::string name;
    // Also serves as the salt when a digest is checked: hashing the right digest with it must give
    // the same string again.
    std::string secretHash;
    // 0 until a role is made for the account or the prepared one is handed to it.
    int roleId = 0;

    // These keys name the values in the saved JSON. The benchmark writes accounts by the same
    // keys, so a rename has to be made there too.
    void fields(Fields& f) { f("name", name)("secretHash", secretHash)("roleId", roleId); }
};

// The world's accounts, numbered from 1 without gaps, with two lookup tables that are derived from
// them and not saved.
struct Accounts {
    static constexpr auto kName = "accounts";

    std::map<int, Account> byId;
    // Session ids share a salt, since the hash is all there is to look one up by.
    std::string platformSalt;

    // A load replaces the accounts, so the indexes are made again when next needed.
    void fields(Fields& f) {
        f("byId", byId)("platformSalt", platformSalt);
        m_indexes = {};
    }

    // The first account with that name or hash, as every login looks one up.
    int find(std::string Account::*field, const std::string& value) const {
        Index& index = indexOf(field);
        const auto found = index.find(value);
        // 0 can mean "none" because add gives out ids from 1.
        return found != index.end() ? found->second : 0;
    }

    // The id is the count plus one, so a fourth account gets 4. That holds only while no account
    // is ever removed, or an id could be given twice. Duplicates are not checked here: the callers
    // look the name or hash up first.
    int add(Account account) {
        const int id = static_cast<int>(byId.size()) + 1;
        // The indexes are filled before the account goes into byId, since the move below empties
        // its strings. try_emplace keeps the earlier id when a value repeats, as the empty name of
        // platform accounts does, which agrees with an index rebuilt in id order.
        for (const auto field : {&Account::name, &Account::secretHash}) {
            indexOf(field).try_emplace(account.*field, id);
        }
        byId[id] = std::move(account);
        return id;
    }

    // Both indexes are dropped, since the old hash would still lead to this account; the next find
    // builds them again. An unknown id throws.
    void setSecretHash(int id, std::string hash) {
        byId.at(id).secretHash = std::move(hash);
        m_indexes = {};
    }

private:
    using Index = std::unordered_map<std::string, int>;

    // Builds the index on first use and takes an empty one to mean "not built yet". With no
    // accounts it is therefore rebuilt at each call, which costs nothing.
    Index& indexOf(std::string Account::*field) const {
        Index& index = m_indexes[field == &Account::name ? 0 : 1];
        if (index.empty()) {
            for (const auto& [id, account] : byId) {
                index.try_emplace(account.*field, id);
            }
        }
        return index;
    }

    // By name, then by secret hash. Mutable because find is const and may have to fill them.
    mutable std::array<Index, 2> m_indexes;
};

// Session state: the account that passed the game login, or 0. makeRole relies on it, and leave
// wipes it with the session's other states.
struct Visitor {
    int accountId = 0;
};

// By account id. Never saved: every run of the game begins at the account server.
std::map<int, std::string> checkIds;

// Begins like the reply of admit but ends after the detail, with no ids or servers.
void refuseAccount(Call& call, Detail detail) {
    call.reply(Reply::AccountLogin).u8(0).u8(Result::Refused).u8(detail);
}

// An account keeps its check id from one login to the next, as try_emplace leaves an existing one
// alone. Only a password change drops it, and then a new one is issued here.
void admit(Call& call, int accountId) {
    const std::string& checkId = checkIds.try_emplace(accountId, randomToken(32)).first->second;
    CPackage& out = call.reply(Reply::AccountLogin).u8(0).u8(Result::Accepted).u8(Detail::None);
    out.i32(accountId).text(checkId, kTokenWidth);
    // The default server is told by its address, so the loop has to go by reference; a copy would
    // never equal the front. All rows carry the same port, since they lead to one world.
    for (const GameServer& server : kGameServers) {
        out.u8(server.state).u8(&server == &kGameServers.front()).u16(server.id).u16(call.session.serverPort);
        out.text(server.name, kNameWidth).text("127.0.0.1", kNameWidth);
    }
    // The 0 byte stands where another server's state would, and no ServerState is 0.
    out.u8(0).u16(0).text(std::to_string(accountId), kDigestWidth);
}

// Expects a name that is not empty. A new account is admitted at once, with no second login.
void createAccount(Call& call, const std::string& name, const std::string& digest) {
    if (readWorldState<Accounts>().find(&Account::name, name) != 0) {
        return refuseAccount(call, Detail::AccountTaken);
    }
    admit(call, worldState<Accounts>().add({name, hashSecret(digest, newSalt())}));
}

// The fields must be read in the order of the request's layout, even those that are not used. For
// a password change the first digest is the current password, which is checked like any login's.
void accountLogin(Call& call) {
    const auto operation = call.in.read<Operation>();
    call.in.u8();  // which panel sent it
    const std::string name = call.text(kNameWidth);
    const std::string digest = call.in.text(kDigestWidth);
    if (name.empty()) {
        return refuseAccount(call, Detail::BadAccount);
    }
    // Has to come before the lookup, which refuses a name that no account has.
    if (operation == Operation::Create) {
        return createAccount(call, name, digest);
    }

    const Accounts& accounts = readWorldState<Accounts>();
    const int id = accounts.find(&Account::name, name);
    if (id == 0) {
        return refuseAccount(call, Detail::BadAccount);
    }
    const std::string& hash = accounts.byId.at(id).secretHash;
    if (hashSecret(digest, hash) != hash) {
        return refuseAccount(call, Detail::WrongPassword);
    }
    // Only the longer layout carries a second digest, so it is read only here. Erasing the check
    // id makes the one handed out under the old password fail at the game login.
    if (operation == Operation::ChangePassword) {
        worldState<Accounts>().setSecretHash(id, hashSecret(call.in.text(kDigestWidth), newSalt()));
        checkIds.erase(id);
    }
    admit(call, id);
}

// There is no platform to ask, so whoever knows a session id is its player.
void platformLogin(Call& call) {
    call.in.u16();  // the platform's code
    const std::string sessionId = call.in.text(kTokenWidth);
    if (sessionId.empty()) {
        return refuseAccount(call, Detail::BadAccount);
    }
    // Made once, at the first platform login, and then kept: with another salt the same session id
    // would hash differently and its account would not be found.
    if (readWorldState<Accounts>().platformSalt.empty()) {
        worldState<Accounts>().platformSalt = newSalt();
    }
    const std::string hash = hashSecret(sessionId, readWorldState<Accounts>().platformSalt);
    const int id = readWorldState<Accounts>().find(&Account::secretHash, hash);
    // A session id seen for the first time gets an account with no name. The account login refuses
    // empty names, so it cannot reach such an account.
    admit(call, id != 0 ? id : worldState<Accounts>().add({.secretHash = hash}));
}

// Draws until the name is free but does not reserve it, so createAccount looks again.
void suggestAccount(Call& call) {
    std::string name;
    do {
        name = "guest" + std::to_string(randomInt(100'000, 999'999)) + "@tavik";
    } while (readWorldState<Accounts>().find(&Account::name, name) != 0);
    call.reply(Reply::QuickLogin).text(name, kNameWidth);
}

// Joins one of 10 first parts to one of 10 second parts and counts from 2 when taken: Jadefox,
// Jadefox2, Jadefox3. The longest stems have 10 letters, which leaves 8 digits before kLongestName
// is passed. Nothing is reserved, so makeRole checks again.
std::string freeRoleName() {
    constexpr std::array kFirst{"Amber", "Ash", "Cloud", "Dawn", "Frost", "Iron", "Jade", "Moon", "Reed", "Storm"};
    constexpr std::array kSecond{"blade", "brook", "crane", "fox", "heart", "leaf", "song", "step", "wing", "wolf"};
    std::string stem = pick(kFirst);
    stem += pick(kSecond);
    std::string name = stem;
    for (int number = 2; findRole(name) != nullptr; ++number) {
        name = stem + std::to_string(number);
    }
    return name;
}

// Ends whatever the session was doing, and does no harm when no role is in play. The role id is
// already 0 when the logout hooks run, so they are handed the role itself.
void leave(Session& session) {
    if (const int roleId = std::exchange(session.roleId, 0)) {
        registry().logout.run(editRole(roleId));
    }
    session.pageCursors.clear();
    session.states = States(Owner::Session);
}

// Puts the role into play in this session. The figure opens the reply, where a refused game login
// has 0.
void enter(Call& call, int roleId) {
    // A role is played in one session at a time. The caller's own session was left in gameLogin,
    // so this one is another.
    if (Session* earlier = sessionOf(roleId)) {
        leave(*earlier);
    }
    // Must be set before call.role() is asked for below.
    call.session.roleId = newRoleSettings().latestRole = roleId;
    Role& role = call.role();
    CPackage& out = call.reply(Reply::GameLogin).u8(role.figure).text(role.name, kNameWidth);
    registry().login.run(role);
    // Written after the login hooks, so that changes they make to these values reach the client.
    out.u32(role.openedArea).u32(role.nextArea).u32(role.eliteArea).u32(role.eliteArea);
    out.u8(role.tutorialStep).u8(role.guideState).u32(role.id).text(std::to_string(role.id), kDigestWidth);
}

// False for a number that no server has, as well as for a closed one.
bool isOpen(int serverId) {
    return std::any_of(kGameServers.begin(), kGameServers.end(), [serverId](const GameServer& server) {
        return server.id == serverId && server.state != ServerState::Closed;
    });
}

// The session is left before anything is checked, so a refused attempt also ends the play that was
// going on in it.
void gameLogin(Call& call) {
    const int accountId = call.in.i32();
    const std::string checkId = call.in.text(kTokenWidth);
    leave(call.session);
    const auto issued = checkIds.find(accountId);
    if (issued == checkIds.end() || issued->second != checkId || !isOpen(call.in.u16())) {
        call.reply(Reply::GameLogin).u8(0);
        return;
    }

    // Set after leave, which would have wiped it.
    call.session.state<Visitor>().accountId = accountId;
    int roleId = readWorldState<Accounts>().byId.at(accountId).roleId;
    // The prepared role goes to the first account that logs in without one; the exchange sets it
    // to 0, so no second account gets it.
    if (roleId == 0 && newRoleSettings().preparedRole != 0) {
        roleId = worldState<Accounts>().byId.at(accountId).roleId = std::exchange(newRoleSettings().preparedRole, 0);
    }
    if (roleId == 0) {
        call.reply(Reply::NoRoleYet).text(freeRoleName(), kNameWidth);
    } else {
        enter(call, roleId);
    }
}

// Bytes are compared unsigned, or those from 128 up could count as negative and pass for control
// characters. The search for a byte that is not a space also turns down an empty name.
bool isFitName(const std::string& name) {
    const bool hasControls = std::any_of(name.begin(), name.end(), [](unsigned char byte) { return byte < ' '; });
    return !hasControls && name.find_first_not_of(' ') != std::string::npos && name.size() <= kLongestName;
}

// Anyone may send this request, so the account is checked here. Every other failure gives the same
// 0 in the reply, without the reason.
void makeRole(Call& call) {
    const int accountId = call.session.state<Visitor>().accountId;
    require(accountId != 0, "You are not logged in.");
    const int figure = call.in.u8();
    const std::string name = call.text(kNameWidth);
    // An account has at most one role, and a role's name is its own. The name suggested earlier
    // may have been taken since.
    const bool allowed = readWorldState<Accounts>().byId.at(accountId).roleId == 0 &&
                         std::find(kFigures.begin(), kFigures.end(), figure) != kFigures.end() && isFitName(name) &&
                         findRole(name) == nullptr;
    if (allowed) {
        worldState<Accounts>().byId.at(accountId).roleId = createRole(name, figure).id;
    }
    call.reply(Reply::RoleCreated).u8(allowed);
}

void suggestRoleName(Call& call) {
    call.reply(Reply::RandomName).text(freeRoleName(), kNameWidth);
}

// Picks the longer layout of the account login, the one with a second digest, by the request's
// first byte.
bool changesPassword(Session& /*session*/, CPackage& request) {
    return request.read<Operation>() == Operation::ChangePassword;
}

// For requests that are accepted but need no reply and change nothing.
void ignore(Call& /*call*/) {}

// Each layout string must match what its handler reads, in order. All are open to anyone, since no
// role is in play yet when they are sent.
const Feature kAccounts([](Registry& on) {
    on.request(Request::AccountLogin, "u8 u8 s20 s33", accountLogin, Access::Anyone);
    on.requestIf(Request::AccountLogin, "u8 u8 s20 s33 s33", changesPassword, accountLogin, Access::Anyone);
    on.request(Request::PlatformLogin, "u16 s64", platformLogin, Access::Anyone);
    on.request(Request::QuickLogin, "", suggestAccount, Access::Anyone);
    on.request(Request::ChooseServer, "u16 s20", ignore, Access::Anyone);
    on.request(Request::PlatformAccount, "u16 i32", ignore, Access::Anyone);
    on.request(Request::GameLogin, "i32 s64 u16", gameLogin, Access::Anyone);
    on.request(Request::RandomName, "", suggestRoleName, Access::Anyone);
    on.request(Request::CreateRole, "u8 s20", makeRole, Access::Anyone);
});

}  // namespace
}  // namespace tavik::server
