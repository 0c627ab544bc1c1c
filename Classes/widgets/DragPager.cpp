/*
 * Turns horizontal drags into whole pages. `PageDrag` holds the gesture as a small state machine
 * without any view, and `CDragPager` feeds it touches and converts its page into a scroll offset.
 * When a drag ends, `m_moving` blocks further drags until a timer calls `changeMoveState`.
 */
#include "widgets/DragPager.h"

#include <algorithm>
#include <cmath>

namespace tavik {
namespace {

constexpr float kTurnSeconds = 0.3f;
constexpr float kTapSeconds = 0.1f;

}  // namespace

void PageDrag::press() {
    m_startPage = m_page;
    m_state = State::Pressed;
}

void PageDrag::drag(float distance, int pageCount) {
    // With a threshold of 40, a drag to -50 on page 1 of 3 turns to page 2, and coming back to -30
    // restores page 1. The state is then `Returned`, from which the same drag can turn again.
    if (m_state == State::Paged && std::abs(distance) <= m_threshold) {
        m_state = State::Returned;
        m_page = m_startPage;
    }
    if ((m_state == State::Pressed || m_state == State::Returned) && std::abs(distance) >= m_threshold) {
        // A drag to the right leads to the previous page. `std::max` keeps the clamp's bounds in
        // order when there are no pages.
        m_page = std::clamp(m_page + (distance > 0 ? -1 : 1), 1, std::max(1, pageCount));
        m_state = State::Paged;
    }
}

CDragPager::CDragPager(ScrollView* view, PagerOptions options)
    : m_view(view), m_options(std::move(options)), m_drag(m_options.threshold) {
    claimTouches(m_options.priority, false);
}

Point CDragPager::pageOffset() const {
    // Page 3 with a width of 400 lies at -800.
    return {m_options.pageWidth * static_cast<float>(1 - page()), 0};
}

void CDragPager::showPage(int page) {
    m_drag.setPage(page);
    if (m_view) {
        m_view->setContentOffset(pageOffset());
    }
}

void CDragPager::glideToPage(int page, float seconds) {
    m_drag.setPage(page);
    if (m_view) {
        m_view->setContentOffsetInDuration(pageOffset(), seconds);
    }
}

bool CDragPager::ccTouchBegan(const Touch& touch) {
    if (m_options.area.contains(touch.location)) {
        m_drag.press();
    }
    return true;
}

void CDragPager::ccTouchMoved(const Touch& touch) {
    if (!m_moving) {
        m_drag.drag(touch.location.x - touch.start.x, m_options.pageCount());
    }
}

void CDragPager::ccTouchEnded(const Touch& /*touch*/) {
    if (m_moving || !m_view) {
        return;
    }
    // A pull short of the threshold glides back without setting `m_moving`, so buttons still take
    // the click.
    if (m_drag.isTap()) {
        return m_view->setContentOffsetInDuration(pageOffset(), kTapSeconds);
    }
    m_drag.release();
    m_moving = true;
    scheduleOnce(&CDragPager::changeMoveState, kTurnSeconds);

    // Pulled past either end, the list bounces back by itself.
    const float pulled = m_view->getContentOffset().x - pageOffset().x;
    // A page clamped at an end equals the start page. On page 1 an offset of 30 is past the end,
    // and so is -850 on the last of three pages 400 wide. No glide starts then and `turned` is not
    // called, but `settled` still follows from the timer.
    const bool pastEnd = page() == m_drag.startPage() &&
                         ((page() == 1 && pulled >= 0) || (page() == m_options.pageCount() && pulled <= 0));
    m_view->setBounceable(pastEnd);
    if (!pastEnd) {
        m_view->setContentOffsetInDuration(pageOffset(), kTurnSeconds);
        if (m_options.turned) {
            m_options.turned();
        }
    }
}

// The list may have gone during the glide, yet `settled` is still called.
void CDragPager::changeMoveState() {
    m_moving = false;
    if (m_view) {
        m_view->setBounceable(true);
    }
    if (m_options.settled) {
        m_options.settled();
    }
}

CDragPager* dragPager(ScrollView* view, PagerOptions options) {
    return make<CDragPager>(view, std::move(options));
}

}  // namespace tavik
