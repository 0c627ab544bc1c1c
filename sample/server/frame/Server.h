#pragma once

#include <deque>
#include <functional>
#include <list>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "server/frame/Database.h"
#include "server/frame/Session.h"
#include "server/services/Role.h"

namespace tavik::server {

// The roles, the world and the sessions, with no socket in sight. There is one at a time, which World.h reaches.
class Server {
public:
    explicit Server(const std::string& databasePath);
    ~Server();
    Server(const Server&) = delete;

    static Server& current();

    Session& connect();
    void disconnect(Session& session);
    // Keeps the bytes of one read for answer().
    void receive(Session& session, std::span<const std::uint8_t> bytes);
    // Answers the first request that the kept bytes complete, into the sessions' `outgoing`. False when they complete
    // none, and what is left of them waits for the next read.
    bool answer(Session& session);

    // Saves what `work` changed and then releases its messages. When it throws, undoes both and throws on.
    void transact(const std::function<void()>& work);

    const std::map<int, Role>& roles() const { return m_roles; }
    // The first role by id with that name, or null.
    const Role* findRole(std::string_view name) const;
    Role& editRole(int id);
    Role& addRole();
    States& world() { return m_world; }
    // Has that record of the world saved with the request, or all of them.
    void editWorld(std::size_t slot);
    States& editWorld();
    std::list<Session>& sessions() { return m_sessions; }
    // A message for a null session is written and thrown away.
    CPackage& post(Session* session, Reply id);

    std::function<void(std::span<const std::uint8_t>)> onRequest;

private:
    struct Letter {
        Session* to;
        CPackage message;
    };

    // How many bytes were used; 0 while the first request is incomplete.
    std::size_t takeRequest(Session& session, std::span<const std::uint8_t> bytes);
    void attempt(Session& session, const std::function<void()>& work);
    void commit();
    void rollBack();
    void loadWorld();
    void loadWorldRecord(std::size_t slot);
    // Brings the index of names up to date with the role, after it was saved or undone.
    void indexName(int id);

    Database m_database;
    Database::Documents m_saved;
    std::map<int, Role> m_roles;
    States m_world{Owner::World};
    std::list<Session> m_sessions;

    std::set<int> m_editedRoles;
    // Of the roles as they were last saved or undone, since a new player's name is looked up among them all; the
    // roles being edited are looked at apart.
    std::map<std::string, std::set<int>, std::less<>> m_idsByName;
    std::map<int, std::string> m_indexedNames;
    std::set<std::size_t> m_editedWorld;
    std::deque<Letter> m_outbox;
};

}  // namespace tavik::server
