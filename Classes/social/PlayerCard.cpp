/*
 * Draws one player as a card with a panel, a name, three rows of figures and a framed role icon.
 * The constructor makes the parts, and setShort then sizes and places them, both at first and
 * whenever the card changes form.
 */
#include "social/PlayerCard.h"

#include <string>

#include "core/CardRules.h"
#include "core/Ui.h"
#include "social/NewFriendData.h"
#include "widgets/ItemIcon.h"

namespace tavik {
namespace {

constexpr float kWidth = 175;
constexpr float kShortHeight = 250;

}  // namespace

CPlayerCard::CPlayerCard(const PLAYERDATA& shown, const Look& look) : m_look(look) {
    setAnchor(anchor::kCentre);
    m_panel = place(this, nineSlice("ui/promptBoxBg1.png"), {}, {.anchor = Point{0, 0}});
    m_name = place(this, fitText(getLabel(shown.name, 22, kYellow, {170, 30})));
    m_rows = place(this, make<Node>());
    addRow(0, "J_DENGJI", std::to_string(shown.level));
    addRow(1, "J_COMBATNUMBER", std::to_string(shown.power));
    addRow(2, "USERINFO_PROFESSION", getRoleNameByIdentifying(shown.roleId));
    m_icon = place(this, make<Node>());
    place(m_icon.get(), sprite(getRoleIconByIdentifying(shown.roleId)));
    getBoxFrameByTag(kQualityPurple, m_icon, {}, 0);
    // Until this call the name, the rows and the icon have not been given their places.
    setShort(false);
}

void CPlayerCard::addRow(int row, std::string_view captionKey, std::string_view value) {
    constexpr Size kBox{100, 30};
    // Rows run downwards: a pitch of 35 puts them at 280, 245 and 210.
    const float y = 280 - m_look.rowPitch * static_cast<float>(row);
    place(m_rows.get(), getLabel(text(captionKey), m_look.rowSize, kCream, kBox, Align::Left), {80, y});
    place(m_rows.get(), getLabel(value, m_look.rowSize, kWhite, kBox, Align::Left), {140, y});
}

void CPlayerCard::tagParts() {
    m_name->setTag(kNameTag);
    m_rows->setTag(kRowsTag);
    m_icon->setTag(kIconTag);
}

// The card is placed by its centre, so a new height moves both its edges and the caller has to
// position it again. The rows move as one node: the first drops from 280 to 195, which keeps it
// inside the short card's height of 250.
void CPlayerCard::setShort(bool isShort) {
    const Size size{kWidth, isShort ? kShortHeight : m_look.height};
    setContentSize(size);
    if (m_panel) {
        m_panel->setContentSize(size);
    }
    m_name->setPosition({86, isShort ? 230.f : 330.f});
    m_rows->setPosition({0, isShort ? -85.f : 0.f});
    m_icon->setPosition({86, isShort ? 60.f : 100.f});
}

}  // namespace tavik
