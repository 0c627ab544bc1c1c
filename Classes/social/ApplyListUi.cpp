/*
 * Shows the waiting friend requests as pages of player cards with two answers each, and takes a
 * request away once it has been answered. The work is split in two: manner sends the answer and
 * notes the row in m_answered, and renewUi later removes that row and redraws the pages. The noted
 * value is a position in the list, so the list must not be reordered between the two. The tutorial
 * is led along from the same places.
 */
#include "social/ApplyListUi.h"

#include <utility>

#include "core/MainScene.h"
#include "core/Ui.h"
#include "data/User.h"
#include "net/Request.h"
#include "social/FriendManage.h"
#include "social/PlayerCard.h"

namespace tavik {
namespace {

constexpr int kCardTag = 1;

}  // namespace

bool CApplyListUi::init() {
    Layer::init();
    addPages(555, 1, 40);
    renewInfo();
    constraintGuidance(false);
    return true;
}

void CApplyListUi::fillCell(TableCell* cell, int pageIndex) {
    for (int slot = 0; slot < kPerPage; ++slot) {
        const int index = pageIndex * kPerPage + slot;
        const PLAYERDATA* shown = playerAt(index);
        // The first empty slot ends the page, so the last page may be partly filled.
        if (!shown) {
            return;
        }
        Node* card = place(cell, make<CPlayerCard>(*shown, CPlayerCard::Look{.height = 380}),
                           {90 + 185 * static_cast<float>(slot), 355}, {.tag = kCardTag});
        const auto add = [&](Answer answer, const ButtonLook& look, std::string_view captionKey, float y) {
            const ButtonOptions options{.caption = text(captionKey),
                                        .priority = CFriendManage::kPriority,
                                        .id = answer,
                                        .idx = shown->playerId};
            // The handler keeps the position in the whole list, not the slot on the page, because
            // manner and renewUi look the player up by it. The tag set below is what
            // constraintGuidance uses to find the agree button.
            CCButton* button = getButton(
                look, [this, index, answer] { manner(index, answer); }, options);
            button->setIdxBack(slot);
            place(card, button, {86, y}, {.tag = answer});
        };
        add(Answer::Agree, kGreenButton, "J_TONGYI", -40);
        add(Answer::Refuse, kRedButton, "J_JUJUE", -115);
    }
}

void CApplyListUi::manner(int index, Answer answer) {
    const PLAYERDATA* asker = playerAt(index);
    // A press is ignored while the pages are moving, or when the row no longer has a player.
    if (!asker || pager().isMoving()) {
        return;
    }
    m_answered = index;
    request(Request::AnswerFriendRequest).i32(asker->playerId).u8(answer).sendAndWait();
    prompt(text(answer == Answer::Agree ? "J_TONGYIHYQQ" : "J_JUJUEHYQQ"));
}

void CApplyListUi::renewUi() {
    // Reading and resetting in one step makes one answer remove one row; a second call does not
    // erase the player who has moved up into that place.
    const int answered = std::exchange(m_answered, CNewFriendData::kNoRow);
    if (!playerAt(answered)) {
        return;
    }
    constraintGuidance(true);
    // The row goes before the pages are counted and reloaded, so that both work from the shortened
    // list.
    players().erase(players().begin() + answered);
    if (pager().page() <= countPage()) {
        renewScrolling();
    }
    reloadPages();
}

// Called with false when the list opens, to point at the first card's agree button, and with true
// after an answer. Refusing moves the tutorial on just as agreeing does.
void CApplyListUi::constraintGuidance(bool answered) {
    if (player().guideState != GuideState::FriendsOpened) {
        return;
    }
    if (answered) {
        // Set before the screen is told, so that its own constraintGuidance sees the new state.
        player().guideState = GuideState::FriendsGift;
        if (CFriendManage* screen = scene().getFriendManage()) {
            screen->constraintGuidance();
        }
    } else if (const TableCell* first = table().cellAtIndex(0)) {
        CFriendManage::showGuideStep(CFriendManage::GuideStep::Agree,
                                     first->getChildByTag(kCardTag)->getChildByTag<CCButton>(Answer::Agree));
    }
}

}  // namespace tavik
