#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace tavik {

// The console: whole UTF-8 lines, from any thread. It is standard output unless a sink is set. A line reaches it with
// every control character but the line break, and each byte that is not part of UTF-8, written as \x1b, so that no
// text from outside can move the terminal's cursor or change what it shows, and each byte can still be told.
void writeLogLine(std::string_view line);
void setLogSink(std::function<void(std::string_view)> sink);

// The text with its control characters and the bytes that are not UTF-8 written as \x1b; line breaks too unless kept.
std::string escapedForConsole(std::string_view text, bool keepLineBreaks = false);

// A text that came from outside (a reply, a table, a file name), whose line breaks are escaped as well:
// logLine("missing picture \"", outside(name), "\"").
struct OutsideText {
    std::string_view text;
};
inline OutsideText outside(std::string_view text) {
    return {text};
}

template <class Piece>
void appendLogPiece(std::string& line, const Piece& piece) {
    if constexpr (std::is_same_v<Piece, OutsideText>) {
        line += escapedForConsole(piece.text);
    } else if constexpr (std::is_enum_v<Piece>) {
        line += std::to_string(static_cast<long long>(piece));
    } else if constexpr (std::is_arithmetic_v<Piece>) {
        line += std::to_string(piece);
    } else {
        line += piece;
    }
}

// Joins texts, numbers and enumerators into one line: logLine("no card ", id).
template <class... Pieces>
void logLine(const Pieces&... pieces) {
    std::string line;
    (appendLogPiece(line, pieces), ...);
    writeLogLine(line);
}

}  // namespace tavik
