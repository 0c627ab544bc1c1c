/*
 * Turns a test's literal into bytes, token by token, skipping whitespace between tokens.
 */
#include "support/Wire.h"

#include <iomanip>
#include <sstream>
#include <string>

namespace tavik {

std::vector<std::uint8_t> hexBytes(std::string_view literal) {
    std::vector<std::uint8_t> bytes;
    std::istringstream in{std::string(literal)};
    while (!(in >> std::ws).eof()) {
        std::string token;
        if (in.peek() == '\'') {
            // The width is decimal and counts bytes: 'Mei'20 gives three letters and 17 zeros, and
            // a longer text is cut.
            std::size_t width = 0;
            in >> std::quoted(token, '\'') >> width;
            token.resize(width);
            bytes.insert(bytes.end(), token.begin(), token.end());
        } else {
            in >> std::setw(2) >> token;
            bytes.push_back(static_cast<std::uint8_t>(std::stoi(token, nullptr, 16)));
        }
    }
    return bytes;
}

}  // namespace tavik
