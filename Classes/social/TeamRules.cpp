/*
 * Turns a dungeon's marked description into text with line breaks.
 */
#include "social/TeamRules.h"

#include "core/Text.h"

namespace tavik {

std::string dungeonDescription(std::string_view marked) {
    return strFormat(marked, "\n", "\n\n", "\n", "\n", "\n");
}

}  // namespace tavik
