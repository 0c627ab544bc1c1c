#include "engine/Log.h"

#include <cstdio>
#include <mutex>

#include "engine/Lasting.h"

namespace tavik {
namespace {

struct Console {
    std::mutex mutex;
    std::function<void(std::string_view)> sink;
};

}  // namespace

void writeLogLine(std::string_view line) {
    auto& console = lasting<Console>();
    const std::lock_guard lock(console.mutex);
    if (console.sink) {
        return console.sink(line);
    }
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void setLogSink(std::function<void(std::string_view)> sink) {
    auto& console = lasting<Console>();
    const std::lock_guard lock(console.mutex);
    console.sink = std::move(sink);
}

}  // namespace tavik
