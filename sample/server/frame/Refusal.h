#pragma once

#include <string>
#include <string_view>

namespace tavik::server {

struct Refusal {
    std::string prompt;
};

// Ends the request: all that it changed in roles and in the world is undone, nothing that it wrote is sent, and the
// player sees the prompt.
[[noreturn]] inline void refuse(std::string_view prompt) {
    throw Refusal{std::string(prompt)};
}

inline void require(bool condition, std::string_view prompt = "That cannot be done now.") {
    if (!condition) {
        refuse(prompt);
    }
}

}  // namespace tavik::server
