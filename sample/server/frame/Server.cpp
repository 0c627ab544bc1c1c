/*
 * Turns the bytes of each session into requests, runs their handlers and saves the outcome.
 * receive() stores bytes, answer() takes one request off them, and attempt() wraps its handler in
 * transact(). Meanwhile edited roles and world slots are marked and messages gather in m_outbox.
 * commit() then writes the documents and releases the messages, while rollBack() rebuilds what was
 * marked from m_saved, the copy of the stored documents.
 */
#include "server/frame/Server.h"

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

#include "server/frame/Call.h"
#include "server/frame/Json.h"
#include "server/frame/Refusal.h"
#include "server/frame/Registry.h"
#include "server/frame/Routes.h"
#include "server/services/Growth.h"

namespace tavik::server {
namespace {

constexpr std::size_t kIdWidth = 2;
constexpr std::size_t kLongestRequest = 1024;
constexpr std::string_view kRoleDocument = "role/";
// Each record of the world has a document of its own, so that a change to one does not write them all.
constexpr std::string_view kWorldDocument = "world/";
// Where a database of an earlier version keeps all of them at once.
constexpr std::string_view kWholeWorldDocument = "world";

Server* currentServer = nullptr;

std::string documentOf(int roleId) {
    return fmt::format("{}{}", kRoleDocument, roleId);
}

std::string documentOf(const States& world, std::size_t slot) {
    return fmt::format("{}{}", kWorldDocument, world.nameOf(slot));
}

void sendPrompt(Session& session, std::string_view text) {
    session.outgoing.emplace_back(CPackage::kReplyCapacity)
        .pushHead(Reply::Prompt)
        .u16(text.size())
        .text(text, text.size());
}

}  // namespace

Server::Server(const std::string& databasePath) : m_database(databasePath), m_saved(m_database.readAll()) {
    // Set first, because the start hooks below run inside this constructor and may reach the
    // server through current().
    currentServer = this;
    for (const auto& [name, text] : m_saved) {
        if (name.starts_with(kRoleDocument)) {
            const int id = std::stoi(name.substr(kRoleDocument.size()));
            json::load(m_roles[id], text);
            indexName(id);
        }
    }
    loadWorld();
    transact([this] {
        if (m_saved.contains(std::string(kWholeWorldDocument))) {
            // Marking every record makes commit() write each one under its own name and then
            // delete the single document.
            editWorld();
        }
        registry().start.run();
    });
}

Server::~Server() {
    currentServer = nullptr;
}

Server& Server::current() {
    return *currentServer;
}

Session& Server::connect() {
    return m_sessions.emplace_back();
}

void Server::disconnect(Session& session) {
    // The id is cleared before the hooks run, so sessionOf() no longer finds this session for the
    // role.
    if (const int roleId = std::exchange(session.roleId, 0)) {
        attempt(session, [&] { registry().logout.run(editRole(roleId)); });
    }
    m_sessions.remove_if([&](const Session& other) { return &other == &session; });
}

void Server::receive(Session& session, std::span<const std::uint8_t> bytes) {
    session.unread.insert(session.unread.end(), bytes.begin(), bytes.end());
}

bool Server::answer(Session& session) {
    const std::size_t used = takeRequest(session, session.unread);
    // The request was a view into `unread`, so its bytes can go only now that the handler has
    // returned.
    session.unread.erase(session.unread.begin(), session.unread.begin() + static_cast<std::ptrdiff_t>(used));
    return used != 0;
}

std::size_t Server::takeRequest(Session& session, std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kIdWidth) {
        return 0;
    }
    // A list of card keys can begin with its own terminator, which leaves the second one over.
    if (bytes[0] == 0 && bytes[1] == 0) {
        return kIdWidth;
    }

    const auto head = bytes.first(std::min(bytes.size(), kLongestRequest));
    CPackage peeked = CPackage::received(head);
    const auto id = static_cast<Request>(peeked.readHead());
    const Route* route = findRoute(id, session, peeked);
    const auto size = route != nullptr ? route->layout.measure(head.subspan(kIdWidth)) : std::nullopt;
    // An incomplete request of a known id waits for more bytes until 1024 are there; from then on
    // it is refused like an unknown one.
    if (route != nullptr && !size && head.size() < kLongestRequest) {
        return 0;
    }
    // Where an unknown or endless request stops is anybody's guess; the next write is the best one.
    const auto request = size ? head.first(kIdWidth + *size) : bytes;
    if (onRequest) {
        onRequest(request);
    }
    attempt(session, [&] {
        require(size.has_value(), fmt::format("The server does not know request {}.", peeked.id()));
        require(session.roleId != 0 || route->access == Access::Anyone, "You are not logged in.");
        Call call(session, CPackage::received(request));
        route->handler(call);
    });
    // With a measured size of 6 and 10 bytes kept, this is 8, and 2 stay for the next call; an
    // unknown request uses up all 10.
    return request.size();
}

void Server::attempt(Session& session, const std::function<void()>& work) {
    try {
        transact(work);
    } catch (const Refusal& refusal) {
        sendPrompt(session, refusal.prompt);
    } catch (const std::exception& error) {
        fmt::print(stderr, "tavik-server: a request failed: {}\n", error.what());
        sendPrompt(session, "The server could not do that.");
    }
}

// commit() is inside the try as well, so a failed write or an oversized reply undoes the work just
// as a throw from the handler does.
void Server::transact(const std::function<void()>& work) {
    try {
        work();
        commit();
    } catch (...) {
        rollBack();
        throw;
    }
}

void Server::commit() {
    // Checked before anything is written, since a reply that does not fit must fail the whole
    // request.
    for (const Letter& letter : m_outbox) {
        if (letter.message.overrun()) {
            throw std::length_error(fmt::format("reply {} does not fit one message", letter.message.id()));
        }
    }

    Database::Documents changed;
    for (const int id : m_editedRoles) {
        changed[documentOf(id)] = json::save(m_roles.at(id));
    }
    for (const std::size_t slot : m_editedWorld) {
        changed[documentOf(m_world, slot)] = json::save(m_world.at(slot));
    }
    std::erase_if(changed, [this](const auto& document) {
        const auto saved = m_saved.find(document.first);
        return saved != m_saved.end() && saved->second == document.second;
    });
    // The whole world goes once each of its records has a document.
    std::vector<std::string> replaced;
    if (m_editedWorld.size() == m_world.size() && m_saved.contains(std::string(kWholeWorldDocument))) {
        replaced.emplace_back(kWholeWorldDocument);
    }
    if (!changed.empty() || !replaced.empty()) {
        m_database.write(changed, replaced);
    }
    // Done only after the write has succeeded, because rollBack() restores from m_saved when it
    // throws.
    for (auto& [name, text] : changed) {
        m_saved[name] = std::move(text);
    }
    for (const int id : m_editedRoles) {
        indexName(id);
    }
    for (const std::string& name : replaced) {
        m_saved.erase(name);
    }
    m_editedRoles.clear();
    m_editedWorld.clear();

    for (Letter& letter : std::exchange(m_outbox, {})) {
        if (letter.to != nullptr) {
            letter.to->outgoing.push_back(std::move(letter.message));
        }
    }
}

void Server::rollBack() {
    m_outbox.clear();
    for (const int id : std::exchange(m_editedRoles, {})) {
        // Erasing ends all references to the role. One made by addRole() in this request has no
        // saved text and so disappears.
        m_roles.erase(id);
        if (const auto saved = m_saved.find(documentOf(id)); saved != m_saved.end()) {
            json::load(m_roles[id], saved->second);
        }
        indexName(id);
    }
    const std::set<std::size_t> editedWorld = std::exchange(m_editedWorld, {});
    // A record may have no document of its own yet, so the shared one has to be read again, and
    // that covers all slots.
    if (!editedWorld.empty() && m_saved.contains(std::string(kWholeWorldDocument))) {
        loadWorld();
        return;
    }
    for (const std::size_t slot : editedWorld) {
        loadWorldRecord(slot);
    }
}

void Server::loadWorld() {
    m_world = States(Owner::World);
    if (const auto whole = m_saved.find(std::string(kWholeWorldDocument)); whole != m_saved.end()) {
        json::load(m_world, whole->second);
    }
    for (std::size_t slot = 0; slot < m_world.size(); ++slot) {
        // A record's own document wins over the shared one; without it, the record keeps what was
        // loaded above.
        if (m_saved.contains(documentOf(m_world, slot))) {
            loadWorldRecord(slot);
        }
    }
}

void Server::loadWorldRecord(std::size_t slot) {
    m_world.reset(slot);
    if (const auto saved = m_saved.find(documentOf(m_world, slot)); saved != m_saved.end()) {
        json::load(m_world.at(slot), saved->second);
    }
}

// The index knows names as last saved, so edited roles are tried too, and each candidate is
// checked by its present name. If role 7 is renamed from "A" to "B" in this request, the index
// still offers it for "A", where the check rejects it, and the second loop finds it for "B".
const Role* Server::findRole(std::string_view name) const {
    const Role* first = nullptr;
    const auto consider = [&](int id) {
        const auto found = m_roles.find(id);
        if (found != m_roles.end() && found->second.name == name && (!first || id < first->id)) {
            first = &found->second;
        }
    };
    if (const auto indexed = m_idsByName.find(name); indexed != m_idsByName.end()) {
        for (const int id : indexed->second) {
            consider(id);
        }
    }
    for (const int id : m_editedRoles) {
        consider(id);
    }
    return first;
}

void Server::indexName(int id) {
    // The role may have a new name or be gone by now, so the old entry is found by the name it was
    // filed under.
    if (const auto indexed = m_indexedNames.find(id); indexed != m_indexedNames.end()) {
        const auto ids = m_idsByName.find(indexed->second);
        ids->second.erase(id);
        if (ids->second.empty()) {
            m_idsByName.erase(ids);
        }
        m_indexedNames.erase(indexed);
    }
    if (const auto role = m_roles.find(id); role != m_roles.end()) {
        m_idsByName[role->second.name].insert(id);
        m_indexedNames.emplace(id, role->second.name);
    }
}

Role& Server::editRole(int id) {
    const auto found = m_roles.find(id);
    require(found != m_roles.end(), "There is no such player.");
    // Only the first edit in a transaction catches up, and the role is marked beforehand, so a
    // failure in catchUp() is undone too.
    if (m_editedRoles.insert(id).second) {
        catchUp(found->second);
    }
    return found->second;
}

Role& Server::addRole() {
    const int id = m_roles.empty() ? 1 : m_roles.rbegin()->first + 1;
    // Marked at once, so the new role is saved or rolled back with the request, and editRole()
    // does not run catchUp() on it meanwhile.
    m_editedRoles.insert(id);
    Role& role = m_roles[id];
    role.id = id;
    return role;
}

void Server::editWorld(std::size_t slot) {
    m_editedWorld.insert(slot);
}

States& Server::editWorld() {
    for (std::size_t slot = 0; slot < m_world.size(); ++slot) {
        m_editedWorld.insert(slot);
    }
    return m_world;
}

CPackage& Server::post(Session* session, Reply id) {
    // A deque keeps references to its elements valid as more are appended, so a handler can go on
    // filling this message after posting others.
    m_outbox.push_back({session, CPackage(CPackage::kReplyCapacity)});
    return m_outbox.back().message.pushHead(id);
}

}  // namespace tavik::server
