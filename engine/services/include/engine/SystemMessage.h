#pragma once

#include <string>
#include <vector>

namespace tavik {

struct SystemMessage {
    std::string text;
    std::string title;
};

// The system's message box. It never blocks: the message is logged and waits for the window to show it.
void showSystemMessage(std::string text, std::string title);

// The messages raised since the last call.
std::vector<SystemMessage> takeSystemMessages();

}  // namespace tavik
