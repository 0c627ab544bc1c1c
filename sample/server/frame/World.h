#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "net/MessageIds.h"
#include "net/Package.h"
#include "server/frame/States.h"

// What a handler can reach beyond its own request. All of it is saved, or undone, together with the request.
namespace tavik::server {

struct Role;
struct Session;

// Real and invented players, by id.
const std::map<int, Role>& allRoles();
const Role* findRole(int id);
const Role* findRole(std::string_view name);
// Refuses when there is none. Only changes made through this (or Call::role) are saved.
Role& editRole(int id);
// An empty role with the next free id; createRole() makes a playable one.
Role& addRole();

// The records that all players share. Only those asked for through editWorldState() are saved.
States& worldStates();
void editWorldState(std::size_t slot);

// A feature's record that all players share, to change.
template <class T>
T& worldState() {
    editWorldState(States::slotOf<Owner::World, T>());
    return worldStates().get<Owner::World, T>();
}

// The same record, to read: a request that only reads saves nothing.
template <class T>
const T& readWorldState() {
    return worldStates().get<Owner::World, T>();
}

// Null while the player is not logged in.
Session* sessionOf(int roleId);
std::vector<int> onlineRoles();

// A message, to be filled, that is sent once the request has been saved; a player who is not logged in misses it.
CPackage& push(int roleId, Reply id);
CPackage& push(Session& session, Reply id);

}  // namespace tavik::server
