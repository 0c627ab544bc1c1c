#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace tavik {

// The console: whole UTF-8 lines, from any thread. It is standard output unless a sink is set.
void writeLogLine(std::string_view line);
void setLogSink(std::function<void(std::string_view)> sink);

template <class Piece>
void appendLogPiece(std::string& line, const Piece& piece) {
    if constexpr (std::is_enum_v<Piece>) {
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
