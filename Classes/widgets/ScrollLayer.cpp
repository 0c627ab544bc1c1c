/*
 * Lays the pages out along one axis and moves the whole layer, so that the wanted page lies in a
 * fixed window. A drag runs from ccTouchBegan() through ccTouchMoved(), where follow() shifts the
 * layer, to ccTouchEnded(), which picks a page and glides there with moveToPage(). Only when the
 * glide ends does moveToPageEnded() change m_current and tell the delegate. Both directions share
 * this code through axis(), along() and pitchOf(). The layer's content size enters into positions,
 * clipping and touches, so it must be that of a page.
 */
#include "widgets/ScrollLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/Input.h"
#include "engine/Log.h"

namespace tavik {
namespace {

constexpr int kPriority = -128;

}  // namespace

CCScrollLayer* CCScrollLayer::nodeWithLayers(const std::vector<Node*>& pages, float gap, Point position,
                                             CCScrollLayerType type) {
    auto* layer = make<CCScrollLayer>();
    return layer->initWithLayers(pages, gap, position, type) ? layer : nullptr;
}

bool CCScrollLayer::initWithLayers(const std::vector<Node*>& pages, float gap, Point position, CCScrollLayerType type) {
    if (pages.empty()) {
        return false;
    }
    Layer::init();
    claimTouches(kPriority, false);
    const Size first = pages.front()->getContentSize();
    const float extent = type == CCScrollLayerType::Horizontal ? first.width : first.height;
    // Both values of the overshoot share start equal, so a drag past an end is followed in full
    // until the settings are changed.
    m_settings = {.pagesOffset = gap,
                  .marginOffset = extent,
                  .layerItemWidth = extent,
                  .scrollType = type,
                  .originalPosition = position};
    setPosition(position);
    m_pages.assign(pages.begin(), pages.end());
    updatePages();
    return true;
}

Node* CCScrollLayer::pageAt(int number) const {
    return number >= 0 && number < getTotalScreens() ? m_pages[static_cast<std::size_t>(number)].get() : nullptr;
}

// Vertical pages run towards smaller y, so page 1 of a column lies below page 0.
Point CCScrollLayer::axis() const {
    return m_settings.scrollType == CCScrollLayerType::Horizontal ? Point{1, 0} : Point{0, -1};
}

float CCScrollLayer::along(Point vector) const {
    return vector.x * axis().x + vector.y * axis().y;
}

// The absolute value is needed because a height comes out negative along the vertical axis. A page
// of 200 by 300 with a gap of 10 gives 210 in a row and 310 in a column.
float CCScrollLayer::pitchOf(Size page) const {
    return std::abs(along({page.width, page.height})) + m_settings.pagesOffset;
}

void CCScrollLayer::updatePages() {
    float number = 0;
    for (Node* page : m_pages) {
        page->setAnchor(anchor::kBottomLeft);
        // Each page is placed by its own size, which lines up only while the pages are equal.
        page->setPosition(axis() * (number++ * pitchOf(page->getContentSize())));
        // Pages added earlier are only moved, so this can run again after each change to the list.
        if (!page->getParent()) {
            addChild(page);
        }
    }
}

void CCScrollLayer::addPage(Node* page, int number) {
    // A number out of range goes to the nearer end: among three pages, -1 becomes 0 and 9 becomes
    // 3.
    m_pages.insert(m_pages.begin() + std::clamp(number, 0, getTotalScreens()), page);
    updatePages();
    moveToPage(m_current);
}

void CCScrollLayer::removePage(Node* page) {
    // The entry in m_pages still holds the page here, so it has to be erased after this call.
    removeChild(page);
    std::erase(m_pages, page);
    updatePages();
    // Removing page 2 of pages 0 to 2 while it is current leaves 1. With no page left the inner
    // minimum is -1 and the result 0, which moveToPage() then ignores.
    m_current = std::max(0, std::min(m_current, getTotalScreens() - 1));
    moveToPage(m_current);
}

void CCScrollLayer::removePageWithNumber(int number) {
    if (Node* page = pageAt(number)) {
        removePage(page);
    }
}

void CCScrollLayer::replacePage(Node* page, int number) {
    // Holds the old page beyond its removal, as its position and visibility pass to the new one.
    const Ref<Node> old = pageAt(number);
    if (!old) {
        return logLine("\n\n *** count = ", getTotalScreens(), ",", number);
    }
    removeChild(old);
    m_pages[static_cast<std::size_t>(number)] = place(this, page, old->getPosition(), {.visible = old->isVisible()});
}

// The layer moves against the pages. In a row with a pitch of 300 and the original x at 100, page
// 2 needs the layer at x = -500.
Point CCScrollLayer::positionForPageWithNumber(int number) const {
    return m_settings.originalPosition - axis() * (static_cast<float>(number) * pitchOf(getContentSize()));
}

int CCScrollLayer::pageNumberForPosition() const {
    // The lower limit of 1 avoids a division by zero while the layer has no size.
    const float pages = along(m_settings.originalPosition - getPosition()) / std::max(1.0f, pitchOf(getContentSize()));
    // Rounds to the nearest page, exact halves downwards: 1.5 gives 1 and 1.6 gives 2.
    return std::max(0, std::min(static_cast<int>(std::ceil(pages - 0.5f)), getTotalScreens() - 1));
}

void CCScrollLayer::moveToPage(int number) {
    if (pageAt(number)) {
        run(sequence(moveTo(0.3f, positionForPageWithNumber(number)),
                     call([this, number] { moveToPageEnded(number); })));
    }
}

void CCScrollLayer::moveToPageEnded(int target) {
    Node* const shown = pageAt(target);
    // The order counts: a missing page leaves m_current as it was, while an existing one is stored
    // even without a delegate. A glide back to the same page reports nothing.
    if (!shown || std::exchange(m_current, target) == target || !m_delegate) {
        return;
    }
    for (Node* page : m_pages) {
        page->setVisible(page == shown);
    }
    m_delegate->onPageChanged(*this, target);
}

// Unlike moveToPage(), this sets m_current at once and does not call the delegate.
void CCScrollLayer::selectPage(int number) {
    if (pageAt(number)) {
        setPosition(positionForPageWithNumber(number));
        m_current = number;
    }
}

bool CCScrollLayer::containsTouchLocation(const Touch& touch) const {
    // The corner of the current page in the layer's own coordinates: for page 2 of a row with a
    // pitch of 300 it is (600, 0).
    const Point corner = m_settings.originalPosition - positionForPageWithNumber(m_current);
    return Rect(corner, getContentSize()).contains(convertToLocal(touch.location));
}

bool CCScrollLayer::ccTouchBegan(const Touch& touch) {
    if (!isShown() || !containsTouchLocation(touch) || (m_delegate && !m_delegate->shouldTakeTouch(touch))) {
        return false;
    }
    m_slideStart = touch.location;
    m_sliding = false;
    return true;
}

void CCScrollLayer::ccTouchMoved(const Touch& touch) {
    if (!m_sliding && std::abs(along(touch.location - m_slideStart)) >= m_settings.minimumTouchLengthToSlide) {
        m_sliding = true;
        // Starting again from here keeps the pages from jumping by the distance that was needed to
        // start the slide. With the defaults a steady drag takes 24 to start and 48 more to turn
        // the page.
        m_slideStart = touch.location;
        if (m_settings.stealTouches) {
            touches().steal(this);
        }
        if (m_delegate) {
            m_delegate->onScrollStarted(*this);
        }
    }
    if (m_sliding) {
        follow(along(touch.location - m_slideStart));
    }
}

// Measures from the place of page 0, where the allowed range runs from minus the last page's
// distance up to 0. Take three pages, a pitch of 300, page 2 current and a drag of -50: wanted is
// -650, within -600 and the overshoot -50. With a marginOffset of 100 and a layerItemWidth of 200,
// followed is -25 and the layer stands at -625.
void CCScrollLayer::follow(float distance) {
    const float pitch = pitchOf(getContentSize());
    const float wanted = distance - static_cast<float>(m_current) * pitch;
    const float within = std::min(0.0f, std::max(wanted, static_cast<float>(1 - getTotalScreens()) * pitch));
    const float overshoot = wanted - within;
    const float followed = overshoot * m_settings.marginOffset / std::max(1.0f, m_settings.layerItemWidth);
    const auto report = [&](float pixels) {
        if (m_delegate && overshoot != 0) {
            // A positive overshoot lies before page 0, a negative one past the last page.
            m_delegate->onEdgeOvershoot(*this, overshoot > 0 ? 0 : getTotalScreens() - 1,
                                        static_cast<int>(std::abs(pixels)));
        }
    };
    // The delegate first hears of the part that is not followed, and of the followed part only
    // once the layer has moved.
    report(overshoot - followed);
    setPosition(m_settings.originalPosition + axis() * (within + followed));
    if (followed != 0) {
        report(followed);
    }
    // moveToPageEnded() may have hidden the neighbours that now come into view.
    for (Node* page : m_pages) {
        page->setVisible(true);
    }
}

void CCScrollLayer::ccTouchEnded(const Touch& touch) {
    const float distance = along(touch.location - m_slideStart);
    int page = m_current;
    if (std::abs(distance) >= m_settings.minimumTouchLengthToChangePage) {
        page = pageNumberForPosition();
        // A drag long enough to turn the page may still leave the current one nearest. With a
        // pitch of 300, -60 from page 1 stands at 1.2, which rounds to 1, so the direction decides
        // and page 2 is taken. At either end there is no neighbour and the page stays.
        if (const int neighbour = page + (distance < 0 ? 1 : -1); page == m_current && pageAt(neighbour)) {
            page = neighbour;
        }
    }
    // Runs after a short drag too, to bring the layer back into place.
    moveToPage(page);
}

void CCScrollLayer::visit(Canvas& canvas) {
    // The window stands still in the parent while the layer moves, so the clip is worked out anew
    // for each drawing.
    setClip(Rect(m_settings.originalPosition - getPosition(), getContentSize()));
    Layer::visit(canvas);
}

}  // namespace tavik
