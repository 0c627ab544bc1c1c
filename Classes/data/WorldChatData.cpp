/*
 * Sorts chat messages into a short list for each channel, where a full list loses its last entry
 * before a new one goes in front.
 */
#include "data/WorldChatData.h"

namespace tavik {

void CWorldChatData::add(WORLDMSG message) {
    const auto prepend = [&](std::vector<WORLDMSG>& messages, std::size_t capacity) {
        if (messages.size() >= capacity) {
            messages.pop_back();
        }
        messages.insert(messages.begin(), std::move(message));
    };
    switch (message.channel) {
        // The thirteenth world message pushes out the first.
        case ChatChannel::World: return prepend(world, 12);
        case ChatChannel::Team: return prepend(team, 9);
        case ChatChannel::System: return prepend(system, 5);
        case ChatChannel::Guild: return;
    }
}

}  // namespace tavik
