/*
 * Gives handlers plain functions over the one current Server, so they need no reference to it.
 * They may be called only while a Server exists, which includes its start hooks. Edits and
 * messages join the transaction that is under way.
 */
#include "server/frame/World.h"

#include "server/frame/Server.h"

namespace tavik::server {

const std::map<int, Role>& allRoles() {
    return Server::current().roles();
}

const Role* findRole(int id) {
    const auto found = allRoles().find(id);
    return found != allRoles().end() ? &found->second : nullptr;
}

const Role* findRole(std::string_view name) {
    return Server::current().findRole(name);
}

Role& editRole(int id) {
    return Server::current().editRole(id);
}

Role& addRole() {
    return Server::current().addRole();
}

States& worldStates() {
    return Server::current().world();
}

void editWorldState(std::size_t slot) {
    Server::current().editWorld(slot);
}

Session* sessionOf(int roleId) {
    for (Session& session : Server::current().sessions()) {
        // A session without a login has role id 0, so asking for 0 must not match it.
        if (roleId != 0 && session.roleId == roleId) {
            return &session;
        }
    }
    return nullptr;
}

std::vector<int> onlineRoles() {
    std::vector<int> ids;
    for (const Session& session : Server::current().sessions()) {
        if (session.roleId != 0) {
            ids.push_back(session.roleId);
        }
    }
    return ids;
}

CPackage& push(int roleId, Reply id) {
    // For a player who is not online the session is null; the caller can still fill the message,
    // and commit() discards it.
    return Server::current().post(sessionOf(roleId), id);
}

CPackage& push(Session& session, Reply id) {
    return Server::current().post(&session, id);
}

}  // namespace tavik::server
