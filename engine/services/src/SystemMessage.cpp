/*
 * Logs each message at once and queues it under a lock until a caller takes the whole queue,
 * oldest first, and so leaves it empty.
 */
#include "engine/SystemMessage.h"

#include <mutex>
#include <utility>

#include "engine/Lasting.h"
#include "engine/Log.h"

namespace tavik {
namespace {

struct Waiting {
    std::mutex mutex;
    std::vector<SystemMessage> messages;
};

}  // namespace

void showSystemMessage(std::string text, std::string title) {
    logLine("[", title, "] ", text);
    auto& waiting = lasting<Waiting>();
    const std::lock_guard lock(waiting.mutex);
    // The moves come last, because the log line above still reads both strings.
    waiting.messages.push_back({std::move(text), std::move(title)});
}

std::vector<SystemMessage> takeSystemMessages() {
    auto& waiting = lasting<Waiting>();
    const std::lock_guard lock(waiting.mutex);
    return std::exchange(waiting.messages, {});
}

}  // namespace tavik
