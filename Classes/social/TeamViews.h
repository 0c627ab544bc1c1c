#pragma once

#include <string_view>

#include "core/Ui.h"

// What the screens of a team dungeon draw alike.
namespace tavik {

struct ECTYPECELL;
struct TEAMMEMBER;

/// The table's row. An unknown dungeon has an empty one.
const ECTYPECELL& dungeonRow(int dungeonId);
Sprite* dungeonPicture(const ECTYPECELL& dungeon);

Label* addLeftLabel(Node* parent, std::string_view words, float size, Size box, Point at, Colour colour = kWhite);
void addSeparator(Node* parent, Point at, float stretch);
/// Green when the server asks for less than the table does.
void showStaminaCost(Label* label, int cost);

/// Places 1 to 3 run down the right column, 4 to 6 down the left.
Point placePosition(Point firstPlace, int index);
/// The frames of the six places, which are the children of the result.
Node* addPlaceFrames(Node* parent, Point firstPlace);

/// A member in one of the places; empty for an empty place.
struct MemberView {
    static constexpr Point kNameOffset{0, -88};

    static MemberView draw(Node* parent, const TEAMMEMBER& member, Point at);
    void remove();
    void setSelected(bool selected) const { setShown(mark.get(), selected); }

    Ref<Node> icon;
    Ref<Node> mark;
    Ref<Label> name;
};

}  // namespace tavik
