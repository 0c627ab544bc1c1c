#pragma once

#include <deque>
#include <functional>
#include <list>
#include <set>
#include <span>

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
    // Answers every request that the bytes complete, into the sessions' `outgoing`.
    void receive(Session& session, std::span<const std::uint8_t> bytes);

    // Saves what `work` changed and then releases its messages. When it throws, undoes both and throws on.
    void transact(const std::function<void()>& work);

    const std::map<int, Role>& roles() const { return m_roles; }
    Role& editRole(int id);
    Role& addRole();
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

    Database m_database;
    Database::Documents m_saved;
    std::map<int, Role> m_roles;
    States m_world{Owner::World};
    std::list<Session> m_sessions;

    std::set<int> m_editedRoles;
    bool m_worldEdited = false;
    std::deque<Letter> m_outbox;
};

}  // namespace tavik::server
