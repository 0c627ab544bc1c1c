/*
 * Lays out the recommended players as a row of cards, each with a button that asks for friendship,
 * under a button that fetches other players. The row is built once from the store; a refresh reply
 * replaces the stored list and has the friends screen build its list anew.
 */
#include "social/RecommendListUi.h"

#include "core/MainScene.h"
#include "core/Ui.h"
#include "net/Request.h"
#include "social/FriendManage.h"
#include "social/NewFriendData.h"
#include "social/PlayerCard.h"

namespace tavik {
namespace {

void refreshList() {
    request(Request::RecommendedPlayers).sendAndWait();
}

void requestFriend(int playerId, CCButton* sender) {
    request(Request::AskFriendship).i32(playerId).sendAndWait();
    // Hidden at once, without waiting for the reply, so the same player cannot be asked twice from
    // this card.
    sender->setVisible(false);
}

}  // namespace

bool CRecommendListUi::init() {
    Layer::init();
    const ButtonOptions refresh{.caption = text("J_SHUAXIN"),
                                .priority = CFriendManage::kPriority,
                                .pictureScale = 0.8f,
                                .size = Size{120, 64}};
    place(this,
          getButton(
              kGreenButton, [] { refreshList(); }, refresh),
          {510, 593});
    loadList();
    return true;
}

void CRecommendListUi::loadList() {
    CNewFriendData* data = scene().getNewFriendData();
    if (!data) {
        return;
    }
    ButtonOptions ask{.caption = text("FRIEND_JHY"), .priority = CFriendManage::kPriority};
    float x = 115;
    for (const PLAYERDATA& shown : data->getRecommendListData()) {
        Node* card = place(this, make<CPlayerCard>(shown, CPlayerCard::Look{}), {x, 340});
        // The id is copied because the stored list can be replaced while the card is still shown.
        const auto onClick = [id = shown.playerId](CCButton* sender) { requestFriend(id, sender); };
        ask.id = shown.playerId;
        place(card, getButton(kGreenButton, onClick, ask), {86, -60});
        // The cards are 175 wide, so a step of 182 leaves a gap of 7: 115, 297, 479 and so on.
        x += 182;
    }
}

}  // namespace tavik
