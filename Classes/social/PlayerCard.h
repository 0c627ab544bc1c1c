#pragma once

#include "engine/Label.h"

namespace tavik {

struct PLAYERDATA;

/// A player on the friends screen. It is placed by its centre, and its children count from its lower-left corner.
class CPlayerCard : public Node {
public:
    enum Tag { kNameTag = 1, kRowsTag = 2, kIconTag = 3 };
    // The friend list finds the name, rows and icon by these tags; the other lists hang buttons on the card by theirs.
    void tagParts();

    struct Look {
        float height = 400;
        float rowSize = 22;
        float rowPitch = 35;
    };

    CPlayerCard(const PLAYERDATA& shown, const Look& look);

    /// The short form leaves room for buttons below it.
    void setShort(bool isShort);

private:
    void addRow(int row, std::string_view captionKey, std::string_view value);

    Look m_look;
    Ref<Node> m_panel;
    Ref<Label> m_name;
    Ref<Node> m_rows;
    Ref<Node> m_icon;
};

}  // namespace tavik
