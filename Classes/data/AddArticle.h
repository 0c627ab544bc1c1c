#pragma once

#include <optional>
#include <vector>

#include "data/Records.h"

namespace tavik {

class CPackage;

/// Reads goods, a skill, a piece of equipment or a card, stores it unless the key is kNoKey, and returns its line.
/// Reads nothing for any other kind.
std::optional<GIFTBAG> gainItem(CPackage& in, ItemKind kind, int key);

/// Reads a list of gained items into the packs and returns their lines.
std::vector<GIFTBAG> gainItems(CPackage& in);

class CAddArticle {
public:
    static CAddArticle* Get();

    /// Stores the gained items and queues their lines for the gift-bag popup.
    void copyAddArticlePackage(CPackage& in);
    void freeData() {}
};

}  // namespace tavik
