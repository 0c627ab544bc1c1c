#include "tables/AllotTeamWork.h"

#include <array>

#include "tables/XmlRow.h"

namespace tavik {

void CCAllotTeamWork::textHandler(std::string_view characters) {
    std::array<std::string, 6> fields;
    for (std::string& field : fields) {
        const std::size_t open = characters.find('"');
        const std::size_t close = open == characters.npos ? open : characters.find('"', open + 1);
        if (close == characters.npos) {
            return;
        }
        field = characters.substr(open + 1, close - open - 1);
        characters.remove_prefix(close + 1);
    }
    const int id = wholeNumber(fields[0]);
    storeUnlessPresent(id, {.id = id,
                            .name = fields[1],
                            .partnersCaption = fields[2],
                            .partners = fields[3],
                            .bonusCaption = fields[4],
                            .bonus = fields[5]});
}

}  // namespace tavik
