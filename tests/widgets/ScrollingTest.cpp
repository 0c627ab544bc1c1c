/*
 * Sends made-up touches to the list, the drag pager, the scroll layer and the quantity slider, and
 * checks where they come to rest and what they report. Widgets are placed in the shared scene,
 * touches go in through the fixture's tap and drag, and results come back through callbacks or
 * getters. In the list and pager tests the steps build on one another, so a changed drag alters
 * what the later ones must expect.
 */
#include "widgets/DragPager.h"
#include "widgets/ListView.h"
#include "widgets/QuantitySlider.h"
#include "widgets/ScrollLayer.h"
#include "widgets/WidgetTest.h"

namespace tavik {
namespace {

// The view shows three of the ten rows at once. Heights grow upwards, so row 0 starts at 200 to
// 300, row 1 at 100 to 200 and row 2 at 0 to 100.
class List : public WidgetTest {
protected:
    std::vector<int> tapped;
    CListView* list = place(
        &scene(), listView({
                      .view = {200, 300},
                      .cell = {200, 100},
                      .order = FillOrder::TopDown,
                      .count = [] { return 10; },
                      .fill = [](TableCell* cell, int row) { place(cell, getLabel(strFormat("row %d", row), 20)); },
                      .tap = [this](int row) { tapped.push_back(row); },
                  }));
};

TEST_F(List, ScrollsWithADragAndReportsATap) {
    tap({100, 250});
    // Dragging up by 200 moves the content by two rows of 100, so the point that hit row 0 now
    // hits row 2. Rows 2 to 4 then fill the view, and row 5 lies 3 below the top one.
    drag({{100, 20}, {100, 220}});
    tap({100, 250});
    EXPECT_EQ(tapped, (std::vector{0, 2}));
    EXPECT_EQ(list->GetOffsetIdx(5), 3);
    EXPECT_FALSE(shown("row 0"));
    EXPECT_TRUE(shown("row 4"));
}

TEST_F(List, CanIgnoreDragsOrEveryTouch) {
    list->setFlagTouchMove(true);
    drag({{100, 20}, {100, 220}});
    EXPECT_EQ(list->getContentOffset(), list->getInitConOff());
    tapped.clear();
    tap({100, 150});
    // From here a tap is swallowed too: height 50 would be row 2, yet only row 1 is reported.
    list->setFlagMoveTo(true);
    tap({100, 50});
    EXPECT_EQ(tapped, std::vector{1});
}

using Pager = WidgetTest;

TEST_F(Pager, OneDragTurnsOnePageAtMostAndComesToRestOnIt) {
    CListView* pages = place(&scene(), listView({.view = kWindowSize,
                                                 .cell = kWindowSize,
                                                 .direction = Direction::Horizontal,
                                                 .count = [] { return 3; },
                                                 .fill = [](TableCell*, int) {}}));
    CDragPager* pager = place(
        &scene(),
        dragPager(pages, {.area = {{}, kWindowSize}, .pageWidth = 960, .priority = 98, .pageCount = [] { return 3; }}));
    struct Case {
        int via, end, page;
    };
    // Order matters, as a case starts on the page where the last one ended. A pull of 39 does not
    // start a turn and one of 40 does, 400 still turns a single page, and pulling back to 10
    // cancels the turn.
    for (const auto [via, end, page] : {Case{100, 100, 1},
                                        {-39, -39, 1},
                                        {-100, -10, 1},
                                        {-40, -40, 2},
                                        {-100, -400, 3},
                                        {-100, -100, 3},
                                        {-100, 100, 3},
                                        {100, 100, 2}}) {
        drag({kWindowCentre, {480 + via, 320}, {480 + end, 320}});
        EXPECT_EQ(pager->isMoving(), std::abs(via) >= 40);
        pass(2);
        EXPECT_EQ(pager->page(), page) << via << " " << end;
        EXPECT_NEAR(pages->getContentOffset().x, 960 - 960 * page, 0.5) << via << " " << end;
    }
}

TEST_F(Pager, TheScrollLayerTurnsAfterALongSwipeAndTakesTheTouchFromAButton) {
    auto* layer = CCScrollLayer::nodeWithLayers({plainLayer(), plainLayer()}, 0, {}, CCScrollLayerType::Horizontal);
    scene().addChild(layer);
    addCounter();
    for (const auto& [distance, page] : {std::pair{-47, 0}, {48, 0}, {-48, 1}, {-48, 1}}) {
        // The first move goes 24 from the centre, and the distance counts from there: 47 more
        // springs back, 48 more turns the page.
        const int slideStart = distance < 0 ? 480 - 24 : 480 + 24;
        drag({kWindowCentre, {slideStart, 320}, {slideStart + distance, 320}});
        pass(0.4f);
        EXPECT_EQ(layer->getCurrentScreen(), page) << distance;
        EXPECT_EQ(layer->getPosition(), Point(-960 * page, 0));
    }
    EXPECT_EQ(clicks, 0);

    // Half a page, 480 of 960, still counts as the old page; one unit more is the next.
    layer->setPosition({-480, 0});
    EXPECT_EQ(layer->pageNumberForPosition(), 0);
    layer->setPosition({-481, 0});
    EXPECT_EQ(layer->pageNumberForPosition(), 1);
}

using Quantity = WidgetTest;

constexpr Point kMinus{92, 157};
constexpr Point kPlus{455, 157};

TEST_F(Quantity, StepsInWholeNumbersAndStopsAtTheEnds) {
    std::vector<int> counts;
    place(&scene(), quantitySlider({.maximum = 5, .changed = [&](int count) { counts.push_back(count); }}));
    // The second tap lies 0.675 along the 242 units, at x = 317.35, and must give the whole number
    // 3. The last one, at the maximum, reports 5 again.
    for (const Point point : {kMinus, Point{154 + 242 * 0.675, 170}, kPlus, kPlus, kPlus}) {
        tap(point);
    }
    EXPECT_EQ(counts, (std::vector{1, 1, 3, 4, 5, 5}));
}

TEST_F(Quantity, ARangeOfOneGoesDownToZeroOnlyWhenAllowed) {
    for (const int lowest : {1, 0}) {
        CQuantitySlider* slider = place(&scene(), quantitySlider({.maximum = 1, .lowest = lowest}));
        EXPECT_EQ(slider->count(), 1);
        tap(kMinus);
        EXPECT_EQ(slider->count(), lowest);
    }
}

}  // namespace
}  // namespace tavik
