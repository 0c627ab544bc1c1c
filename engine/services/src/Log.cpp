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

/// The length of the UTF-8 sequence at the start of `rest`, or 0 when it is not one.
std::size_t sequenceLength(std::string_view rest) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(rest[at]); };
    const auto follows = [&](std::size_t at) { return at < rest.size() && (byte(at) & 0xC0) == 0x80; };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    // The second byte's range rules out overlong forms, surrogates and code points past U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (rest.size() < 2 || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t at = 2; at < length; ++at) {
        if (!follows(at)) {
            return 0;
        }
    }
    return length;
}

/// As \x1b for a byte, or as \u009b for a code point of two bytes.
void appendEscaped(std::string& out, unsigned code, bool codePoint) {
    constexpr char kDigits[] = "0123456789abcdef";
    out += codePoint ? "\\u00" : "\\x";
    out += kDigits[code >> 4 & 0xF];
    out += kDigits[code & 0xF];
}

}  // namespace

std::string escapedForConsole(std::string_view text, bool keepLineBreaks) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const std::size_t length = sequenceLength(text);
        const auto lead = static_cast<unsigned char>(text[0]);
        if (length == 0) {
            appendEscaped(out, lead, false);
            text.remove_prefix(1);
            continue;
        }
        const bool c0 = length == 1 && (lead < 0x20 || lead == 0x7F) && !(keepLineBreaks && lead == '\n');
        // U+0080 to U+009F, which some terminals take as controls too.
        const bool c1 = length == 2 && lead == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0;
        if (c0) {
            appendEscaped(out, lead, false);
        } else if (c1) {
            appendEscaped(out, static_cast<unsigned char>(text[1]), true);
        } else {
            out += text.substr(0, length);
        }
        text.remove_prefix(length);
    }
    return out;
}

void writeLogLine(std::string_view raw) {
    const std::string line = escapedForConsole(raw, true);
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
