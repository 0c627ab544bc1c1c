/*
 * Builds a ranking board in one pass from shared ranking data: tabs on top, the leader on the
 * left, the rows on the right and the player's own rank below. The current tab and the worshipped
 * mark live in that shared data, where the next build reads them. A tab change stores the new tab
 * and sends a request, but redraws nothing itself. Worship is the exception: it changes its button
 * in place, which is why that button is the one node the layer keeps.
 */
#include "pvp/RankingList.h"

#include "core/MainScene.h"
#include "core/Ui.h"
#include "data/RankingData.h"
#include "data/User.h"
#include "net/Request.h"
#include "widgets/ListView.h"
#include "widgets/Modal.h"

namespace tavik {
namespace {

constexpr int kListPriority = 2;
constexpr int kButtonPriority = -128;
// The order must match RankingTab, because indices into this array are cast to tabs and back.
constexpr std::array kTabKeys{"MBPHB_LABEL0", "MBPHB_LABEL1", "P_PRESTIGE", "MBPHB_LABEL3"};

CRankingData& board() {
    return *CRankingData::Get();
}

// Two role ids share a race, such as 20 and 21. An unknown id gives an empty name.
std::string raceOf(int roleId) {
    switch (roleId) {
        case 10:
        case 11: return text("MBPHB_RZ");
        case 20:
        case 21: return text("MBPHB_MZ");
        case 30:
        case 31: return text("MBPHB_XZ");
        default: return {};
    }
}

// The arena's values have a heading of their own; the other tabs reuse their caption.
std::string valueHeading() {
    return board().tab == RankingTab::Arena ? text("BOX_JIFEN") + "  "
                                            : text(kTabKeys.at(static_cast<std::size_t>(board().tab)));
}

void change(RankingTab tab) {
    // Refused before the shared tab is touched, so the board on show and its highlight still
    // agree.
    if (tab == RankingTab::Treasure) {
        return prompt(text("MBPHB_ZWKQ"));
    }
    // Set before the request goes out, because the rebuilt window takes its highlight, its value
    // heading and the board to worship from here.
    board().tab = tab;
    request(tab == RankingTab::Arena   ? Request::ArenaRanking
            : tab == RankingTab::Power ? Request::PowerRanking
                                       : Request::PrestigeRanking)
        .sendAndWait();
}

void createCell(Node* cell, const RANKINGDATA& row) {
    if (Node* divider = place(cell, sprite("ui/line.png"), {214, 5})) {
        divider->setScaleX(2);
    }
    // Rank, name and value are separate labels at fixed x positions, so the columns line up from
    // row to row.
    const auto add = [cell](const std::string& words, Colour colour, float x) {
        place(cell, fitText(getLabel(words, 22, colour, {160, 25}, Align::Left)), {x, 25});
    };
    add(strFormat("%d.", row.rank), kGreen, 100);
    add(row.name, kWhite, 158);
    add(std::to_string(row.value), kCream, 343);
}

}  // namespace

bool CRankingList::init() {
    Layer::init();
    loadStaticUI();
    return true;
}

void CRankingList::loadStaticUI() {
    const auto close = [] { scene().closeRankingList(); };
    place(this, colourLayer(kBlack, 192));
    Node* frame = place(this, nineSlice("ui/tipsBg.png", {830, 543}), {480, 290});
    addTitle(frame, text("MBPHB_PH"), {415, 540}, {412, 521});
    place(frame, getButton(kCloseButton, close, {.priority = kButtonPriority}), {795, 510});
    addTabs(frame);
    addLeader(frame);
    addRows(frame);
    place(frame, getLabel(text("MBPHB_WDPH"), 22, kCream, {150, 80}), {442, 25});
    place(frame, getLabel(std::to_string(board().ownRank), 22, kGreen, {150, 80}), {522, 25});
    place(frame, getLabel(text("MBPHB_PHBSFZSX"), 20, kGrey, {200, 80}), {647, 25});
    // Has to follow addLeader, which creates the button.
    renewWorshipButton();
}

void CRankingList::addTabs(Node* frame) {
    constexpr ButtonLook kLook{"ui/yuanquan.png", "ui/yuanquanliang.png", "ui/yuanquanliang.png"};
    for (int index = 0; index < std::ssize(kTabKeys); ++index) {
        // The index doubles as tab, tag, picture number and column: index 2 is drawn with
        // rank_2.png at x 165 + 330 = 495.
        const RankingTab tab{index};
        const bool current = tab == board().tab;
        const Point at{165 + 165 * index, 475};
        Node* button =
            place(frame, getButton(kLook, [tab] { change(tab); }, {.priority = kButtonPriority, .disabled = current}),
                  at, {.z = 1, .tag = index});
        place(frame, sprite(strFormat("ui/rank_%d.png", index)), at, {.z = 2});
        // The caption hangs on the button, so its position is relative to that and not to the
        // frame.
        place(button, getLabel(text(kTabKeys.at(index)), 21, current ? kYellow : kWhite, {150, 80}), {0, -82},
              {.z = 1000});
    }
}

void CRankingList::addLeader(Node* frame) {
    const RankingLeader& leader = board().leader;
    // A leader level of 0 stands for the player leading the board. The level shown is then the
    // player's own, while name, role and VIP level still come from the leader record.
    const bool playerLeads = leader.level == 0;
    Node* panel = place(frame, nineSlice("ui/neirongkuang.png", {310, 360}), {190, 222});
    place(panel, nineSlice("ui/biaotibeijing.png", {310, 38}), {156, 342});
    place(panel, getLabel(text("MBPHB_ZRDY"), 22, kCream, {300, 80}), {155, 313});
    place(panel, sprite("ui/dengjikuang.png"), {90, 263});
    place(panel, sprite(strFormat("role/icon%d.png", leader.roleId)), {90, 263});

    const auto addLine = [panel](const std::string& words, float y) {
        place(panel, getLabel(words, 22, kCream, {160, 80}, Align::Left), {245, y});
    };
    addLine(format("FRIEND_DJ", playerLeads ? player().level : leader.level), 269);
    addLine(format("MBPHB_ZZ", raceOf(leader.roleId)), 232);
    addLine(format("MBPHB_VIP", leader.vipLevel), 195);
    place(panel, fitText(getLabel(leader.name, 22, kWhite, {160, 25})), {92, 187});

    Node* box = place(panel, nineSlice("ui/promptBoxBg1.png", {267, 80}), {156, 125});
    place(box, getLabel(text(playerLeads ? "MBPHB_WSDYSYZF" : "MBPHB_MBGJKHDDS"), 20, kCream, {200, 25}), {133.5, 40});
    // Only the words depend on who leads; the button sends the same request in both cases.
    const ButtonOptions options{.caption = text(playerLeads ? "PAY_ACCEPT" : "MBPHB_MB"), .priority = kButtonPriority};
    m_worship = place(panel,
                      getButton(
                          kGreenAshButton, [this] { worship(); }, options),
                      {155, 41});
}

void CRankingList::addRows(Node* frame) {
    Node* panel = place(frame, nineSlice("ui/neirongkuang.png", {430, 328}), {578, 238});
    place(panel, colourLayer(kBlack, 192, {430, 35}), {0, 293});
    place(panel, getLabel(text("MBPHB_PM"), 22, kWhite, {150, 80}), {33, 282});
    place(panel, getLabel(text("MBPHB_WJM"), 22, kWhite, {150, 80}), {114, 282});
    place(panel, getLabel(valueHeading(), 22, kWhite, {150, 80}), {293, 282});

    // The rows are stored last first, and the list fills from the bottom.
    const auto rows = board().rows;
    // Count and rows come from the same reading of the board, so the indices the list asks for
    // stay within the captured rows.
    CListView* list = listView({.view = {428, 287},
                                .cell = {428, 41},
                                .priority = kListPriority,
                                .count = [count = static_cast<int>(rows.size())] { return count; },
                                .fill = [rows](TableCell* cell, int index) { createCell(cell, rows.at(index)); }});
    // Starts the list at its top end, where the best ranks are. Ten rows of 41 make 410, so the
    // lowest offset is 287 - 410 = -123. Five rows make 205 and would give +82; the minimum holds
    // that at 0, and the short list stands on the bottom of the view.
    list->setContentOffset({0, std::min(0.0f, list->minContainerOffset().y)});
    place(panel, list);
}

void CRankingList::worship() {
    // Tabs count from 0, but the request counts boards from 1.
    request(Request::Worship).u8(static_cast<int>(board().tab) + 1).sendAndWait();
    // Marked as soon as the request is sent, whatever the reply, so one tap spends the button.
    board().worshipped = true;
    renewWorshipButton();
}

// Only leads to the spent state. A button that can be tapped again comes with a new window, built
// while the mark is not set.
void CRankingList::renewWorshipButton() {
    if (board().worshipped) {
        m_worship->setCaption(text("MBPHB_YMB"));
        m_worship->setDisable(true);
    }
}

}  // namespace tavik
