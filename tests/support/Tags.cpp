#include "support/Tags.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "drive/Stage.h"

namespace tavik {

void expectTags(const Node* root, std::initializer_list<TagRow> rows) {
    ASSERT_TRUE(root);
    for (const TagRow& row : rows) {
        const Node* node = root;
        for (const int tag : row.path) {
            node = node ? node->getChildByTag(tag) : nullptr;
        }
        const std::string where = fmt::format("tags {} under {}", fmt::join(row.path, " > "), stage::className(*root));
        if (!node) {
            ADD_FAILURE() << "nothing at " << where;
            continue;
        }
        if (!row.shows.empty()) {
            EXPECT_TRUE(stage::className(*node) == row.shows || node->describe() == row.shows)
                << where << " is a " << stage::className(*node) << " showing \"" << node->describe() << "\", not \""
                << row.shows << "\"";
        }
    }
}

}  // namespace tavik
