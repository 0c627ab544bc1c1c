/*
 * Shows ways to improve on pages that turn one at a time, and takes the player to the one chosen.
 * Each way is parsed from a text, and its button carries the way's code as its tag, from which
 * _btnGo finds out where to go. The layer also follows the touches itself: ccTouchEnded turns the
 * page, updates the title and dots, and notes whether the touch was a swipe, so that a button
 * under the finger ignores it.
 */
#include "town/ImproveWayList.h"

#include <algorithm>

#include "core/MainScene.h"
#include "core/SoundController.h"
#include "core/Ui.h"
#include "data/User.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/SystemMessage.h"
#include "net/Request.h"
#include "town/TownFunctions.h"

namespace tavik {
namespace {

struct Page {
    std::string_view title;
    int firstNumber;
    int ways;
};

// Indexed by page. The first two pages share a title and number their ways through, 1 to 3 and
// then 4 to 6. A page needs as many texts as its last figure says.
constexpr std::array<Page, CImproveWayList::kPageCount> kPages{{
    {"ui/improve01.png", 1, 3},
    {"ui/improve01.png", 4, 3},
    {"ui/improve02.png", 1, 2},
    {"ui/improve03.png", 1, 2},
    {"ui/improve04.png", 1, 2},
}};

constexpr int kSwipePriority = -6;
constexpr int kListPriority = -5;
constexpr Size kPageSize{450, 336};
constexpr Rect kSwipeArea{kWindowCentre - Point{185, 168}, {480, 336}};
constexpr float kSwipeDistance = 50;

void showPicture(Sprite* node, std::string_view path) {
    // The panel passes on what it got for its sprites, which may be null for a picture that could
    // not be made.
    if (node) {
        node->setPicture(path);
    }
}

void follow(const ImproveWay& way) {
    switch (way.kind()) {
        case WayKind::Card: return _gotoCard(way.code);
        case WayKind::Recruit: return openRecruiting();
        case WayKind::SoulRefining: return scene().replaceForgeMonster(SoulHint::None);
        case WayKind::Formation:
            if (!scene().getNewFormation()) {
                scene().replaceNewFormation();
            }
            return;
        case WayKind::Goods:
            request(Request::GoodsPack).sendAndWait();
            player().goodsCount = 0;  // the reply counts them again
            return;
    }
}

}  // namespace

void _gotoCard(int code) {
    if (opensLineUp(ImproveWay{.code = code}.cardWay())) {
        scene().replaceCard(LineupMode::Own);
    }
}

bool CImproveWayList::init() {
    Layer::init();
    m_pages = listView({.view = kPageSize,
                        .cell = kPageSize,
                        .direction = Direction::Horizontal,
                        .priority = kListPriority,
                        .count = [] { return kPageCount; },
                        .fill = [this](TableCell* cell, int page) { _addContents(cell, page); }});
    m_pages->setBounceable(false);
    place(this, m_pages.get(), {-170, -168});
    _resetTitle();
    claimTouches(kSwipePriority, false);
    return true;
}

void CImproveWayList::_addContents(Node* cell, int page) {
    if (page < 0 || page >= kPageCount) {
        logLine("Improve Error!");
        return showSystemMessage(strFormat("idx=%d,ways=%d", page, 0), "Improve Error!");
    }
    const Page& contents = kPages.at(static_cast<std::size_t>(page));
    for (int row = 0; row < contents.ways; ++row) {
        // The rows lie at 255, 145 and 35, and the separators at 200 and 90 run halfway between
        // them.
        const float y = 255 - 110 * static_cast<float>(row);
        // The text keys count pages from 0 but rows from 1: the second row of page 3 is
        // IMPROVE3_TIPS2.
        addWay(cell, contents.firstNumber + row, parseWay(text(strFormat("IMPROVE%d_TIPS%d", page, row + 1))), y);
    }
    for (const int y : {200, 90}) {
        if (Node* separator = place(cell, sprite("ui/line.png"), {0, y}, {.anchor = anchor::kLeft})) {
            separator->setScaleX(2);
        }
    }
}

void CImproveWayList::addWay(Node* cell, int number, const ImproveWay& way, float y) {
    place(cell, bitmapLabel(std::to_string(number), "fonts/font-num2.fnt"), {35, y});
    place(cell, getLabel(way.title, 30, kYellow, {280, 60}, Align::Left), {63, y - 2}, {.anchor = anchor::kLeft});
    place(cell, getLabel(way.description, 22, kGrey, {280, 40}, Align::Left), {63, y - 29}, {.anchor = anchor::kLeft});
    addGoButton(cell, way, {355, y});
}

void CImproveWayList::addGoButton(Node* cell, const ImproveWay& way, Point at) {
    // A closed way gets a grey picture with the same caption but nothing to press. In a state that
    // is neither open nor closed, the row has no button at all.
    const WayState state = stateOf(way);
    if (state == WayState::Open) {
        const auto go = [this](CCButton* sender) { _btnGo(sender); };
        place(cell, getButton(kGreenButton, go, {.caption = text("P_GOTO"), .priority = kButtonPriority}), at,
              {.tag = way.code});
    } else if (state == WayState::Closed) {
        place(cell, graySprite(kGreenButton.normal), at);
        place(cell, label(text("P_GOTO"), {.size = 30}), at);
    }
}

void CImproveWayList::_btnGo(CCButton* sender) {
    // For this to work, ccTouchEnded has to judge the touch before the button reports its press.
    if (m_swiped) {
        return;  // the button only travelled with the finger
    }
    audio::stopMusic();
    sound().playBgMscByTag(kTownMusic, true, true);
    // follow goes by the kind and the code, so a way without its title and description will do.
    follow(ImproveWay{.code = sender->getTag()});
    // While the panel stays, so does the treasure-box screen under it, which reads this data.
    if (!isOnStage()) {
        scene().setBoxListData(nullptr);
    }
}

bool CImproveWayList::ccTouchBegan(const Touch& touch) {
    // Cleared at the start of a touch and not at its end, because the button's handler still reads
    // it then.
    m_swiped = false;
    return kSwipeArea.contains(touch.location);
}

// The list stretches only while the finger pulls past its first or last page.
void CImproveWayList::ccTouchMoved(const Touch& touch) {
    const float pull = touch.location.x - touch.start.x;
    if ((pull > 0 && m_page == 0) || (pull < 0 && m_page == kPageCount - 1)) {
        m_pages->setBounceable(true);
    }
}

void CImproveWayList::ccTouchEnded(const Touch& touch) {
    const float pull = touch.location.x - touch.start.x;
    // A pull to the right goes back a page and one to the left goes on: 60 gives -1, -60 gives 1,
    // and exactly 50 either way gives 0.
    const int turn = pull > kSwipeDistance ? -1 : pull < -kSwipeDistance ? 1 : 0;
    // Taken from the turn and not from the page reached: on page 0 a pull of 60 leaves the page at
    // 0 after the clamp, yet still counts as a swipe.
    m_swiped = turn != 0;
    m_page = std::clamp(m_page + turn, 0, kPageCount - 1);
    _resetTitle();
    // Page 2 lies at -900, two page widths to the left. This runs for a turn of 0 too, so that a
    // list dragged a little way slides back to its page.
    m_pages->setContentOffsetInDuration({-kPageSize.width * static_cast<float>(m_page), 0}, 0.3f);
    m_pages->setBounceable(false);
}

void CImproveWayList::_resetTitle() {
    const auto current = static_cast<std::size_t>(m_page);
    showPicture(m_title, kPages.at(current).title);
    for (std::size_t page = 0; page < m_dots.size(); ++page) {
        showPicture(m_dots[page], page == current ? "ui/line2.png" : "ui/line1.png");
    }
}

}  // namespace tavik
