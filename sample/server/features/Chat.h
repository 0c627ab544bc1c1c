#pragma once

#include <string>
#include <vector>

#include "data/WorldChatData.h"
#include "server/frame/Call.h"

// For the features that have a chat of their own, or show the world's.
namespace tavik::server {

// Replies with the latest world and system messages, and pushes all later ones until `leaveChat`.
void enterChat(Call& call);
void leaveChat(Call& call);

// Pushes a line in the name of the calling player to these roles; an empty one goes to nobody.
void say(Call& call, ChatChannel channel, const std::string& words, const std::vector<int>& listeners);

}  // namespace tavik::server
