#pragma once

#include <array>

#include "town/ImproveWays.h"
#include "widgets/Button.h"
#include "widgets/ListView.h"

namespace tavik {

/// The go action of a card way: the line-up screen, unless the way leads nowhere.
void _gotoCard(int code);

/// Five pages of ways to grow stronger, swiped sideways. Each way has a button that leads to its screen.
class CImproveWayList : public Layer {
public:
    static constexpr int kPageCount = 5;
    static constexpr int kButtonPriority = -2;
    using Dots = std::array<Weak<Sprite>, kPageCount>;

    /// The title and the dots are the panel's; the list keeps them in step with its page.
    CImproveWayList(Sprite* title, Dots dots) : m_title(title), m_dots(std::move(dots)) {}

    bool init() override;
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;

private:
    void _addContents(Node* cell, int page);
    void addWay(Node* cell, int number, const ImproveWay& way, float y);
    void addGoButton(Node* cell, const ImproveWay& way, Point at);
    void _resetTitle();
    /// The sender's tag is the way's code.
    void _btnGo(CCButton* sender);

    Ref<CListView> m_pages;
    Weak<Sprite> m_title;
    Dots m_dots;
    int m_page = 0;
    bool m_swiped = false;
};

}  // namespace tavik
