/*
 * Lists rewards as rows, each with up to four prizes and a claim button. The list view asks for
 * the count and fills the rows from the shared reward data, so a row's look follows the stored
 * state. A claim therefore changes both that state, for the next time the row is filled, and the
 * button now on screen.
 */
#include "events/PrizeList.h"

#include "core/Ui.h"
#include "data/RewardData.h"
#include "engine/Log.h"
#include "engine/SystemMessage.h"
#include "net/Request.h"
#include "shop/PackRoom.h"
#include "widgets/ItemIcon.h"
#include "widgets/ListView.h"

namespace tavik {
namespace {

constexpr std::size_t kItemsShown = 4;

void _showPrize(const PRIZE& prize, Node* cell, std::size_t column) {
    // Checked before anything is drawn, as the quality picks the frame; a prize outside the range
    // is logged and leaves its column empty.
    if (prize.quality < kQualityWhite || prize.quality > kQualityGold) {
        logLine(strFormat("%d品质框为: %d", prize.itemId, prize.quality));
        return showSystemMessage("Quality Error!", "Quality Error!");
    }
    // Columns are 117 apart, at x = 64, 181, 298 and 415.
    const Point at{64 + 117 * column, 76};
    place(cell, sprite(prize.quality == kQualityWhite ? "ui/propsBg2.png" : getBoxNameBytag(prize.quality)), at);
    place(cell, sprite(prize.iconFile), at);
    if (prize.kind == ItemKind::Goods && isSoulId(prize.itemId)) {
        place(cell, sprite("ui/hunpo.png"), at - Point{22, 24});
    }
    place(cell, getLabel(prize.name, 20, kCream), at + Point{0, 66});
    place(cell, getLabel(strFormat("X%d", prize.count), 18, kCream), at - Point{0, 63});
}

void showClaimed(CCButton* button) {
    button->setTitleForState(text("PT_NULLITY"), ButtonState::Disabled);
    button->setDisable(true);
}

}  // namespace

bool CPrizeList::init() {
    Layer::init();
    place(this, listView({.view = {745, 450},
                          .cell = {731, 180},
                          .order = FillOrder::TopDown,
                          .count = [this] { return static_cast<int>(m_rewards->getPrizeData().size()); },
                          .fill = [this](TableCell* cell, int index) { _createCell(cell, index); }}));
    return true;
}

void CPrizeList::_createCell(Node* cell, int index) {
    const PRIZEDATA& reward = m_rewards->getPrizeData().at(index);
    place(cell, nineSlice("ui/propertyBg.png", {495, 168}), {}, {.anchor = anchor::kBottomLeft});

    // Keeps the index and not the reward, which is looked up again when the button is pressed.
    const auto claim = [this, index](CCButton* sender) { _getPrizeBtnCallback(sender, index); };
    const ButtonOptions options{.caption = text("J_LINGQU"),
                                .id = reward.id,
                                .idx = index + 1,
                                .disabled = reward.state == RewardState::NotEarned};
    CCButton* button = place(cell, getButton(kGreenAshButton, claim, options), {591, 70});
    if (reward.state == RewardState::Claimed) {
        showClaimed(button);
    }
    place(cell, getLabel(reward.name, 25, kYellow), {591, 130});
    // Prizes after the fourth are not drawn.
    for (std::size_t column = 0; column < std::min(reward.prizes.size(), kItemsShown); ++column) {
        _showPrize(reward.prizes[column], cell, column);
    }
}

void CPrizeList::_getPrizeBtnCallback(CCButton* button, int index) {
    // With a full pack nothing is sent and the reward stays claimable.
    if (isAnyPackFull()) {
        return prompt(text("PACKAGE_FULL"));
    }
    // A reference, so that the new state is written into the shared data and not into a copy.
    PRIZEDATA& reward = m_rewards->getPrizeData().at(index);
    request(Request::ClaimReward).u16(reward.id).sendAndWait();
    reward.state = RewardState::Claimed;
    showClaimed(button);
}

}  // namespace tavik
