#include "social/TeamRules.h"

#include "core/Text.h"

namespace tavik {

std::string dungeonDescription(std::string_view marked) {
    constexpr std::string_view kBreak = "%s";
    std::string spaced(marked);
    if (const std::size_t first = spaced.find(kBreak); first != std::string::npos) {
        if (const std::size_t second = spaced.find(kBreak, first + kBreak.size()); second != std::string::npos) {
            spaced.insert(second, kBreak);
        }
    }
    return withLineBreaks(spaced);
}

}  // namespace tavik
