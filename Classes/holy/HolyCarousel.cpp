/*
 * Turns pages by swiping with two nodes that trade places. A drag moves both, with upShow filling
 * the spare as the neighbour, and the release makes renewData slide them to rest. settle then puts
 * the front node back in the centre with the new page and tells the subclass. The subclass has to
 * call drawFront for the first page, since loadPages adds only backdrops.
 */
#include "holy/HolyCarousel.h"

#include <cmath>

#include "core/Ui.h"

namespace tavik {
namespace {

constexpr int kPriority = 80;
constexpr int kContentTag = 2;
constexpr float kPagePitch = 920;
constexpr float kDragThreshold = 10;
constexpr float kTurnDistance = 180;
constexpr float kSlideSpeed = 2300;

Point restingPlace(int side) {
    return kWindowCentre + Point{kPagePitch * side, 0};
}

}  // namespace

void CHolyCarousel::loadPages(Point backdropAt) {
    claimTouches(kPriority);
    place(this, sprite("ui/shenshoubg.jpg"), kWindowCentre);
    m_front = place(this, emptySprite(), restingPlace(0), {.z = 2});
    m_spare = place(this, emptySprite(), restingPlace(1), {.z = 2});
    for (Node* page : {m_front.get(), m_spare.get()}) {
        Node* backdrop = place(page, sprite("ui/shenshoubeijing.png"), backdropAt, {.scale = 1.1f});
        animate(backdrop, repeatForever(rotateBy(30, 360)));
    }
}

void CHolyCarousel::redraw(Node* page, int index) {
    page->removeChildByTag(kContentTag);
    drawPage(place(page, make<Node>(), {}, {.z = 1, .tag = kContentTag}), index);
}

bool CHolyCarousel::ccTouchBegan(const Touch& touch) {
    // Decided once for the whole touch, so a finger put down during a slide stays ignored even
    // after the slide ends.
    m_touchAccepted = !m_sliding;
    m_lastX = touch.location.x;
    m_spareSide = 0;
    return true;
}

void CHolyCarousel::ccTouchMoved(const Touch& touch) {
    if (!m_touchAccepted) {
        return;
    }
    const float dragged = touch.location.x - touch.start.x;
    const int side = dragged < 0 ? 1 : -1;
    // The spare is placed relative to the front before both are moved, which keeps them 920 apart.
    // It is redrawn only when the drag changes sides.
    if (std::abs(dragged) > kDragThreshold && side != m_spareSide) {
        upShow(side);
    }
    for (Node* page : {m_front.get(), m_spare.get()}) {
        page->setPosition(page->getPosition() + Point{touch.location.x - m_lastX, 0});
    }
    m_lastX = touch.location.x;
}

void CHolyCarousel::ccTouchEnded(const Touch&) {
    if (m_touchAccepted) {
        renewData();
    }
}

void CHolyCarousel::upShow(int direction) {
    const int neighbour = m_index + direction;
    const bool exists = neighbour >= 0 && neighbour < m_pageCount;
    m_spareSide = direction;
    m_spare->setPosition(m_front->getPosition() + Point{kPagePitch * direction, 0});
    m_spare->setVisible(exists);
    if (exists) {
        redraw(m_spare, neighbour);
    }
}

void CHolyCarousel::renewData() {
    const float offset = m_front->getPosition().x - kWindowCentre.x;
    const int side = offset < 0 ? 1 : -1;
    const int neighbour = m_index + side;
    // A drag of -200 passes 180 and turns to the next page: the front has 720 left to go, about
    // 0.31 s at 2300 a second. A drag of -100 slides back.
    const bool turned = std::abs(offset) > kTurnDistance && neighbour >= 0 && neighbour < m_pageCount;
    if (turned) {
        // The index changes before the slide, while the front still shows the old page.
        m_index = neighbour;
    }
    const Point target = restingPlace(turned ? -side : 0);
    const float seconds = std::abs(target.x - m_front->getPosition().x) / kSlideSpeed;
    m_sliding = true;
    if (m_spareSide != 0) {
        m_spare->run(moveTo(seconds, restingPlace(turned ? 0 : side)));
    }
    m_front->run(sequence(moveTo(seconds, target), delay(m_settleSeconds), call([this, turned] { settle(turned); })));
}

// Also runs after a plain tap, with turned false. After a turn the spare shows the new page in the
// centre, so hiding it and redrawing the front there swaps the nodes unnoticed.
void CHolyCarousel::settle(bool turned) {
    m_sliding = false;
    m_spare->setVisible(false);
    if (turned) {
        m_front->setPosition(restingPlace(0));
        drawFront();
    }
    callHolyDataUp(turned);
}

}  // namespace tavik
