/*
 * Cuts the text of an element into six quoted fields, reads the first as the id and stores the
 * fate under it. Text with fewer than six complete fields stores nothing.
 */
#include "tables/AllotTeamWork.h"

#include <array>
#include <optional>

#include "tables/XmlRow.h"

namespace tavik {

void CCAllotTeamWork::textHandler(std::string_view characters, std::string_view file) {
    std::array<std::string, 6> fields;
    for (std::string& field : fields) {
        const std::size_t open = characters.find('"');
        const std::size_t close = open == characters.npos ? open : characters.find('"', open + 1);
        if (close == characters.npos) {
            return;
        }
        field = characters.substr(open + 1, close - open - 1);
        // Dropping what was read lets the next search start at the front: in "12" "Oak" the quotes
        // are at 0 and 2, the field is 12, and the three characters up to the second quote go.
        characters.remove_prefix(close + 1);
    }
    // An id that fits no int is named and its fate dropped, not kept under 0.
    const std::optional<int> id = XmlValue(fields[0], "id", file).key<int>();
    if (!id) {
        return;
    }
    storeUnlessPresent(*id, {.id = *id,
                             .name = fields[1],
                             .partnersCaption = fields[2],
                             .partners = fields[3],
                             .bonusCaption = fields[4],
                             .bonus = fields[5]});
}

}  // namespace tavik
