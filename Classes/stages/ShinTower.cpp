/*
 * Shows one tab of the tower's ranking as a horizontal strip of cards. receiveData fills m_rows
 * and m_shownTab from the reply and loadUi draws from both, so loadUi must run second. A tab
 * button leaves this board as it is and only sends a request; CMainScene::replaceTowerRanking then
 * removes the board and builds another from the reply.
 */
#include "stages/ShinTower.h"

#include "core/MainScene.h"
#include "net/Request.h"
#include "social/NewFriendData.h"
#include "widgets/ItemIcon.h"
#include "widgets/ListView.h"
#include "widgets/Modal.h"

namespace tavik {
namespace {

constexpr int kPriority = 2;
constexpr Size kCell{160, 420};
constexpr int kMostRowsInView = 4;

}  // namespace

void CCShinTower::requestRanking(int tab) {
    request(Request::TowerRanking).u8(tab).sendAndWait();
}

bool CCShinTower::init() {
    Layer::init();
    claimTouches(kPriority);
    return true;
}

void CCShinTower::receiveData(CPackage& in) {
    m_shownTab = in.u8();
    m_rows = in.list<std::uint8_t>([&in](int rank) {
        ELEMENTDATA row;
        // The rank is not read from the row itself but comes from the list's callback argument.
        // The reads below must keep the order and widths of the reply, since a changed one would
        // shift every field after it.
        row.rank = rank;
        row.frameQuality = in.u8();
        row.playerId = in.i32();
        row.rolePicture = in.u8();
        row.name = in.text(kNameWidth);
        row.level = in.u16();
        row.climbFigure = in.u16();
        row.stars = in.u16();
        row.listFigure = in.u16();
        return row;
    });
}

void CCShinTower::loadUi() {
    constexpr ButtonLook kTab{"ui/radioButton1.png", "ui/radioButton2.png", "ui/radioButton2.png"};
    place(this, dimLayer());
    Node* panel = place(this, sprite("ui/uiback.png"), kWindowCentre);
    place(panel, getButton(kCloseButton, [this] { change(); }, {.priority = kPriority}), {801, 511});
    for (int tab = kFirstTab; tab <= kLastTab; ++tab) {
        // The tab on show is disabled, so it cannot be asked for again from its own board.
        const ButtonOptions options{
            .caption = text(strFormat("PT_%dPOSITION", tab)), .priority = kPriority, .disabled = tab == m_shownTab};
        // Tabs are numbered 4 to 6, so their buttons stand at x 120, 250 and 380.
        place(panel,
              getButton(
                  kTab, [tab] { requestRanking(tab); }, options),
              {130 * tab - 400, 490});
    }
    place(panel, flipped(sprite("ui/next.png")), {42, 260});
    place(panel, sprite("ui/next.png"), {792, 260});
    addList(panel);
}

void CCShinTower::addList(Node* panel) {
    const int count = static_cast<int>(m_rows.size());
    const bool scrolls = count > kMostRowsInView;
    // Up to four cards the view is just as wide as its content, so 3 rows give 3 * 160 = 480. From
    // five rows on it stays at 735 and the strip scrolls.
    CListView* list = listView({.view = {scrolls ? 735 : kCell.width * static_cast<float>(count), kCell.height},
                                .cell = kCell,
                                .direction = Direction::Horizontal,
                                .priority = kPriority,
                                .count = [count] { return count; },
                                .fill =
                                    [this](TableCell* cell, int index) {
                                        // A card's parts are centred on x 130, so the shift of -45
                                        // puts them at 85, near the middle of a cell 160 wide.
                                        place(cell, loadElement(m_rows[index]), {-45, -45});
                                    }});
    list->setBounceable(scrolls);
    place(panel, list, {50, 40}, {.z = 6});
}

Node* CCShinTower::loadElement(const ELEMENTDATA& row) {
    Node* card = make<Node>();
    const auto addFigure = [card](const std::string& words, Point at) {
        place(card, getLabel(words, 21, kCream, {180, 60}, Align::Left), at);
    };
    place(card, nineSlice("ui/promptBoxBg1.png", {150, 310}), {130, 295});
    place(card, getLabel(format("PT_MINGCI", row.rank), 21, kCream, {180, 60}), {130, 412});
    place(card, sprite(strFormat("role/%d.png", row.rolePicture)), {130, 365}, {.z = 1});
    getBoxFrameByTag(row.frameQuality, card, {130, 365}, 0);
    place(card, getLabel(row.name, 21, kCream, {140, 60}), {130, 280});
    addFigure(format("FRIEND_DJ", row.level), {175, 250});
    addFigure(format("PT_CHUANGTA", row.climbFigure), {175, 210});
    addFigure(format("PT_JINBANG", row.listFigure), {175, 175});
    place(card, sprite("tollgate/star2.png"), {100, 165}, {.scale = 0.5f});
    addFigure(std::to_string(row.stars), {230, 145});
    const ButtonOptions formation{.caption = text("FRIEND_ZR"), .priority = kPriority, .idx = row.playerId};
    // The player's id is captured by value, so the callback does not depend on the row reference
    // after this method returns.
    place(card,
          getButton(
              kGreenAshButton, [id = row.playerId] { battleArray(id); }, formation),
          {130, 90});
    return card;
}

void CCShinTower::battleArray(int playerId) {
    visitLineup(playerId, LineupMode::TowerRanking);
}

void CCShinTower::change() {
    // The scene's pointer is cleared before the board leaves its parent, because the removal may
    // release the board and nothing here may touch it afterwards.
    scene().setShinTower(nullptr);
    removeFromParent();
}

}  // namespace tavik
