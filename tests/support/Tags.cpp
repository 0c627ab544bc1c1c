/*
 * Checks nodes of a screen against tables written in the tests. expectTags() finds each node by
 * following tags down from a root, while expectMarks() is given nodes found in another way, for
 * instance by buttonAround() or buttonAt(). Both leave the numbers to expectMarked(). A row that
 * fails is reported by name or path and the next row is still checked.
 */
#include "support/Tags.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "drive/Stage.h"
#include "widgets/Button.h"

namespace tavik {
namespace {

void expectMarked(const Node& node, const Marks& marks, const std::string& where) {
    // A mark without a value is skipped, so a row checks only what it states.
    const auto expect = [&where](const std::optional<int>& wanted, int has, const char* what) {
        if (wanted) {
            EXPECT_EQ(has, *wanted) << where << ": " << what;
        }
    };
    expect(marks.z, node.getZOrder(), "z");
    expect(marks.id, node.getId(), "id");
    // Only buttons have these two numbers, so other nodes are fine as long as a row asks for
    // neither.
    if (!marks.idx && !marks.idxBack) {
        return;
    }
    const auto* button = dynamic_cast<const CCButton*>(&node);
    // A fatal failure leaves only this helper, and the caller goes on with its next row.
    ASSERT_TRUE(button) << where << " is a " << stage::className(node) << ", with no index";
    expect(marks.idx, button->getIdx(), "idx");
    expect(marks.idxBack, button->getIdxBack(), "idxBack");
}

}  // namespace

void expectTags(const Node* root, std::initializer_list<TagRow> rows) {
    ASSERT_TRUE(root);
    for (const TagRow& row : rows) {
        const Node* node = root;
        for (const int tag : row.path) {
            // Once a tag is not found, the node stays null for the rest of the path. An empty path
            // means the root itself.
            node = node ? node->getChildByTag(tag) : nullptr;
        }
        // A path of 3 and 7 reads "tags 3 > 7 under" and the root's class.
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
        expectMarked(*node, row.marks, where);
    }
}

const Node* buttonAround(const Node* node) {
    // The search begins with the node itself, so a button is returned as it is.
    while (node && !dynamic_cast<const CCButton*>(node)) {
        node = node->getParent();
    }
    return node;
}

const Node* buttonAt(const Node* parent, Point at) {
    if (!parent) {
        return nullptr;
    }
    const auto& children = parent->getChildren();
    // Only direct children are searched, in the order in which the parent holds them.
    const auto found = std::ranges::find_if(children, [at](const Ref<Node>& child) {
        return dynamic_cast<const CCButton*>(child.get()) && child->getPosition() == at;
    });
    return found == children.end() ? nullptr : found->get();
}

void expectMarks(std::initializer_list<MarkRow> rows) {
    for (const MarkRow& row : rows) {
        if (!row.node) {
            ADD_FAILURE() << "no " << row.name;
            continue;
        }
        expectMarked(*row.node, row.marks, row.name);
    }
}

}  // namespace tavik
