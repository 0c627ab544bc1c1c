/*
 * Shows the player's friends as cards, one of which is selected and shortened to uncover four
 * buttons. Pressing a card moves the selection; pressing a button goes through operate, which
 * stores the row and then sends the request. That stored row links the parts: the reply to a
 * removal erases it from the store and calls back here, and a newly built list uses it to return
 * to the same page and friend.
 */
#include "social/PlayerListUi.h"

#include "core/MainScene.h"
#include "core/Ui.h"
#include "data/User.h"
#include "net/Request.h"
#include "social/FriendManage.h"
#include "social/PlayerCard.h"

namespace tavik {
namespace {

enum class Tag { Card = 0, Operations = 1, Badge = 5 };

// A lower number gets the touch first. The operation buttons lie within the area of the whole-card
// button, which would otherwise take their presses.
constexpr int kOperationPriority = 90;
constexpr int kCardPriority = 98;

}  // namespace

// The order matters: the pages must exist before the stored row can be shown, and the strip's
// figures are taken after that, when the page is settled.
bool CPlayerListUi::init() {
    Layer::init();
    addPages(560, kPerPage, 25);
    cellTableView();
    renewInfo();
    if (CFriendManage* screen = scene().getFriendManage()) {
        screen->renewFriendship();
    }
    constraintGuidance();
    return true;
}

// Back from a visit, the list is where it was.
void CPlayerListUi::cellTableView() {
    if (const int row = data().getIdx(); playerAt(row)) {
        // Rows count from 0 and pages from 1, so row 7 is on page 7 / 5 + 1 = 2.
        pager().showPage(row / kPerPage + 1);
        simulateButton(row);
    }
}

void CPlayerListUi::fillCell(TableCell* cell, int row) {
    const PLAYERDATA* shown = playerAt(row);
    // Cells that only fill up the last page stay empty.
    if (!shown) {
        return;
    }
    place(cell, operateButton(*shown, row), {93, 0}, {.tag = Tag::Operations});
    const ButtonOptions wholeCard{.priority = kCardPriority, .id = row, .size = Size{175, 540}};
    place(cell,
          getButton(
              nullptr, [this, row] { simulateButton(row); }, wholeCard),
          {92, 280});
    place(cell, make<CPlayerCard>(*shown, CPlayerCard::Look{.rowSize = 20, .rowPitch = 30}), {}, {.tag = Tag::Card})
        ->tagParts();
    // Comes last because it finds the card and the buttons by their tags, and a rebuilt cell must
    // show the selection again.
    renewSelectUi(row == m_selected, cell);
}

Node* CPlayerListUi::operateButton(const PLAYERDATA& shown, int row) {
    Node* buttons = make<Node>();
    const auto add = [&](Operation operation, const ButtonLook& look, std::string_view captionKey, float y) {
        const auto onClick = [this, operation, row](CCButton* sender) { operate(operation, row, sender); };
        const ButtonOptions options{
            .caption = text(captionKey), .fontSize = 30, .priority = kOperationPriority, .id = operation, .idx = row};
        // The operation serves as the tag, by which constraintGuidance finds the energy button.
        // These tags are counted within the buttons' own node, so they do not clash with those of
        // the cell.
        return place(buttons, getButton(look, onClick, options), {0, y}, {.tag = operation});
    };
    CCButton* message = add(Operation::LeaveMessage, kGreenAshButton, "J_LIUYAN", 270);
    if (shown.hasNewMessage) {
        place(message, sprite("ui/newmsg.png"), {-60, 21}, {.z = 5, .tag = Tag::Badge});
    }
    add(Operation::GiveEnergy, kGreenAshButton, "TREE_CHONGNENG", 195)->setDisable(!shown.canBeGivenEnergy);
    add(Operation::ViewLineup, kGreenAshButton, "FRIEND_ZR", 120);
    add(Operation::Remove, kRedButton, "FRIEND_SHANCHU", 45);
    return buttons;
}

void CPlayerListUi::renewSelectUi(bool selected, TableCell* cell) {
    if (auto* card = cell ? cell->getChildByTag<CPlayerCard>(Tag::Card) : nullptr) {
        card->setShort(selected);
        // Cards are placed by their centre: the short one, 250 high, spans 310 to 560 and clears
        // the top button at 270, while the full one, 400 high, spans 100 to 500.
        card->setPosition({93, selected ? 435.f : 300.f});
        setShown(cell->getChildByTag(Tag::Operations), selected);
    }
}

void CPlayerListUi::simulateButton(int row) {
    if (pager().isMoving() || row == m_selected) {
        return;
    }
    // The old card is restored while m_selected still names it. Either cell may be missing, which
    // renewSelectUi accepts.
    renewSelectUi(false, table().cellAtIndex(m_selected));
    m_selected = row;
    renewSelectUi(true, table().cellAtIndex(m_selected));
}

void CPlayerListUi::operate(Operation operation, int row, CCButton* sender) {
    PLAYERDATA* chosen = playerAt(row);
    // The buttons travel with the finger, so a page turn that began on one also ends on it.
    if (!chosen || pager().isMoving()) {
        return;
    }
    // Stored before any request goes out, since receiveRemoveFriendState erases this row.
    data().setIdx(row);
    switch (operation) {
        case Operation::LeaveMessage:
            // The panel must be open before the messages arrive, because receiveData drops them
            // without one.
            scene().friendMessage(chosen->playerId);
            chosen->hasNewMessage = false;
            sender->removeChildByTag(Tag::Badge);
            return request(Request::FriendMessages).i32(chosen->playerId).sendAndWait();
        case Operation::GiveEnergy:
            sender->setDisable(true);
            // The button is disabled only in this cell; clearing the flag keeps it disabled when
            // the cell is filled again.
            chosen->canBeGivenEnergy = false;
            return request(Request::GiveEnergy).i32(chosen->playerId).sendAndWait();
        case Operation::ViewLineup: return visitLineup(chosen->playerId, LineupMode::Friend);
        case Operation::Remove: return request(Request::RemoveFriend).i32(chosen->playerId).sendAndWait();
    }
}

// m_selected stays as it is, so the next friend moves into the selected row. If the sixth of 6
// friends goes while page 2 is shown, one page is left and the pager is set to page 1 before the
// reload.
void CPlayerListUi::renewRemoveFriend() {
    renewScrolling();
    if (page() < pager().page()) {
        pager().showPage(std::max(page(), 1));
    }
    reloadPages();
}

void CPlayerListUi::constraintGuidance() {
    const TableCell* first = table().cellAtIndex(0);
    const Node* buttons = first ? first->getChildByTag(Tag::Operations) : nullptr;
    if (player().guideState == GuideState::FriendsGift && buttons) {
        CFriendManage::showGuideStep(CFriendManage::GuideStep::GiveEnergy,
                                     buttons->getChildByTag<CCButton>(Operation::GiveEnergy));
    }
}

}  // namespace tavik
