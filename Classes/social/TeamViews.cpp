/*
 * Provides the drawing helpers that the team dungeon screens share: the table lookup, labels, the
 * grid of places and a member's portrait. Frames and members are drawn by separate calls, so they
 * line up only when both take their points from placePosition with the same first place.
 */
#include "social/TeamViews.h"

#include "core/CardRules.h"
#include "core/MainScene.h"
#include "social/EctypeData.h"
#include "tables/EctypeEntryData.h"
#include "tables/EctypeXML.h"

namespace tavik {

const ECTYPECELL& dungeonRow(int dungeonId) {
    // Static, so the returned reference stays valid for an unknown id too.
    static const ECTYPECELL kUnknown;
    scene().loadEctypeXLM();
    const ECTYPECELL* row = scene().getEctypeXML()->findEctypeData(dungeonId);
    return row ? *row : kUnknown;
}

Sprite* dungeonPicture(const ECTYPECELL& dungeon) {
    return dungeon.picture.empty() ? nullptr : sprite("tollgate/" + dungeon.picture + ".png");
}

Label* addLeftLabel(Node* parent, std::string_view words, float size, Size box, Point at, Colour colour) {
    return place(parent, getLabel(words, size, colour, box, Align::Left), at);
}

void addSeparator(Node* parent, Point at, float stretch) {
    if (Sprite* line = place(parent, sprite("ui/line.png"), at)) {
        line->setScaleX(stretch);
    }
}

void showStaminaCost(Label* label, int cost) {
    label->setString(std::to_string(cost));
    // An equal or higher cost leaves the label's colour as it is.
    if (cost < CEctypeEntryData::Get()->getPower()) {
        label->setColour(kGreen);
    }
}

Point placePosition(Point firstPlace, int index) {
    constexpr int kRows = 3;
    // The index counts from 0: index 4 is column 1, row 1, so it lies 140 to the left of the first
    // place and 125 below it.
    return firstPlace + Point{-140 * (index / kRows), -125 * (index % kRows)};
}

Node* addPlaceFrames(Node* parent, Point firstPlace) {
    Node* frames = place(parent, make<Node>());
    for (int index = 0; index < kPlaceCount; ++index) {
        place(frames, sprite("ui/propsBg1.png"), placePosition(firstPlace, index), {.tag = index});
    }
    return frames;
}

MemberView MemberView::draw(Node* parent, const TEAMMEMBER& member, Point at) {
    if (!member.isPresent()) {
        return {};
    }
    const bool isHelper = member.kind == MemberKind::Helper;
    Sprite* icon = place(parent, sprite(getRoleIconByIdentifying(member.roleId)), at);
    if (member.kind == MemberKind::Captain) {
        place(icon, sprite("ui/captain.png"), {18, 70}, {.z = 2});
    } else if (isHelper) {
        place(icon, sprite("ui/flagfriedn.png"), {15, 72}, {.z = 2});
    }
    place(icon, sprite("ui/numBg.png"), {12, 8});
    place(icon, getLabel(std::to_string(member.level), 21), {9, 8});

    MemberView view;
    view.icon = icon;
    view.mark = place(icon, sprite("ui/selecticon.png"), {40, 40}, {.visible = false});
    view.name = place(parent, getLabel(member.name, 20, isHelper ? kGreen : kCream, {180, 80}), at + kNameOffset);
    return view;
}

// The name hangs on the parent and not on the icon, so it is removed separately; the mark goes
// with the icon.
void MemberView::remove() {
    removeNode(icon.get());
    removeNode(name.get());
    *this = {};
}

}  // namespace tavik
