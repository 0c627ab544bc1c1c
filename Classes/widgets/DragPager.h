#pragma once

#include <functional>

#include "engine/ScrollView.h"

namespace tavik {

// The gesture that turns a page: one drag turns one page at most, and a drag brought back undoes its turn.
// Pages count from 1.
class PageDrag {
public:
    explicit PageDrag(float threshold) : m_threshold(threshold) {}

    int page() const { return m_page; }
    int startPage() const { return m_startPage; }
    void setPage(int page) { m_page = page; }
    // Pressed, and never moved far enough to turn.
    bool isTap() const { return m_state == State::Pressed; }

    void press();
    // How far right of its start the finger is.
    void drag(float distance, int pageCount);
    void release() { m_state = State::Idle; }

private:
    enum class State { Idle, Pressed, Paged, Returned };

    float m_threshold;
    State m_state = State::Idle;
    int m_page = 1;
    int m_startPage = 1;
};

struct PagerOptions {
    Rect area{};  // where a drag may begin, on the screen
    float pageWidth = 0;
    float threshold = 40;
    // Ahead of the buttons on the pages, so that they can ask `isMoving`.
    Code priority = 0;
    std::function<int()> pageCount{};
    // When the glide to a page begins, and when it is over.
    std::function<void()> turned{};
    std::function<void()> settled{};
};

// Makes a horizontal list come to rest on whole pages. It sees every touch and swallows none.
class CDragPager : public Layer {
public:
    CDragPager(ScrollView* view, PagerOptions options);

    int page() const { return m_drag.page(); }
    // Jumps there.
    void showPage(int page);
    void glideToPage(int page, float seconds);
    // True from the end of a drag until the page has settled. A button ignores its click meanwhile.
    bool isMoving() const { return m_moving; }

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;

private:
    Point pageOffset() const;
    void changeMoveState();

    Weak<ScrollView> m_view;
    PagerOptions m_options;
    PageDrag m_drag;
    bool m_moving = false;
};

CDragPager* dragPager(ScrollView* view, PagerOptions options);

}  // namespace tavik
