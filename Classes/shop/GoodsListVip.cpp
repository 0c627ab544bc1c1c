// The VIP page of the recharge screen.

#include <algorithm>

#include "core/Ui.h"
#include "data/User.h"
#include "net/Request.h"
#include "shop/GoodsList.h"
#include "shop/PackRoom.h"
#include "tables/VipDescribeXML.h"
#include "widgets/Effects.h"

namespace tavik {
namespace {

constexpr Size kPage{750, 400};
constexpr Rect kDragArea{95, 60, 750, 400};
// The levels up to this one also come with a player level.
constexpr int kLastEarnedLevel = 2;

const VIPDESCRIBEDATA& vipData() {
    return CCVipDescribeXML::Get()->GetVipData();
}

// Bounded by the table, so that levels[level - 1] exists, and by kMaxVipLevel, so that the level
// has a bit in m_claimed.
int levelCount() {
    return std::min(static_cast<int>(vipData().levels.size()), kMaxVipLevel);
}

// The values must match the order of the placeholders in the table's texts. Level 2 fills wayOne
// with the amount, 2, playerLevelForVip2 and 2; level 3 fills wayTwo with the amount and 3.
std::string summaryOf(int level) {
    const VIPDESCRIBEDATA& data = vipData();
    const int amount = data.levels[level - 1].amount;
    if (level > kLastEarnedLevel) {
        return strFormat(data.wayTwo, amount, level);
    }
    return strFormat(data.wayOne, amount, level, level == 1 ? data.playerLevelForVip1 : data.playerLevelForVip2, level);
}

void addPrivileges(Node* panel, int level) {
    place(panel, getLabel(format("PAY_PRIVILEGE", level), 28, kYellow, {320, 140}), {205, 325});
    // A copy, because the summary is put in front and empty lines are taken out, which must not
    // alter the shared table.
    std::vector<std::string> lines = vipData().levels[level - 1].lines;
    lines.insert(lines.begin(), summaryOf(level));
    std::erase(lines, "");
    for (int n = 0; n < std::ssize(lines); ++n) {
        // The longer summary has room for a second line.
        const int drop = 40 * n + (n > 0 && level <= kLastEarnedLevel ? 20 : 0);
        if (place(panel, sprite("ui/v.png"), {30, 345 - drop})) {
            place(panel, getLabel(lines[n], 20, kWhite, {400, 140}, Align::Left), {250, 288 - drop});
        }
    }
}

// Sets the caption for the disabled state, so it shows once the button is disabled.
void markClaimed(CCButton& button) {
    button.setTitleForState(text("PT_NULLITY"), ButtonState::Disabled);
    button.setDisable(true);
}

}  // namespace

void CGoodsList::addVipPage() {
    m_vipPage = addPage();
    // Cell and view have the same size, so one level fills the view. Cells count from 0 and levels
    // from 1.
    m_levels = listView({.view = kPage,
                         .cell = kPage,
                         .direction = Direction::Horizontal,
                         .count = levelCount,
                         .fill = [this](TableCell* cell, int index) {
                             // Undoes the list's own offset of (40, 40), so that _vipPrivilege()
                             // can count from the corner of the page.
                             place(cell, _vipPrivilege(index + 1), {-40, -40});
                         }});
    place(m_vipPage, m_levels.get(), {40, 40}, {.z = 6});
    place(m_vipPage, flipped(sprite("ui/next.png")), {32, 260});
    place(m_vipPage, sprite("ui/next.png"), {797, 260});
}

Node* CGoodsList::_vipPrivilege(int level) {
    Node* page = make<Node>();
    addPrivileges(place(page, nineSlice("ui/propertyBg.png", {455, 405}), {275, 240}), level);
    addGift(place(page, nineSlice("ui/propertyBg.png", {255, 405}), {645, 240}), level);
    return page;
}

void CGoodsList::addGift(Node* panel, int level) {
    Node* gift =
        place(panel, getButton({"icon/goods/3600.png"}, [level] { _checkGiftBag(level); }, {.id = level}), {65, 342});
    place(gift, effectForever("zipin"), {}, {.z = 10});
    place(panel, getLabel(format("PAY_VIPLIBAO", level), 22, kYellow, {320, 110}, Align::Left), {285, 320});
    place(panel, getLabel(text("PAY_DIANJILBCK"), 20, kWhite, {320, 110}, Align::Left), {285, 280});
    place(panel, sprite("ui/line.png"), {120, 260});
    place(panel, sprite("ui/line.png"), {120, 123});
    place(panel, getLabel(text("PAY_CHAOZHI"), 20, kWhite, {213, 320}), {128, 80});

    // Whether the button is enabled is settled when the cell is filled, which is why refrashUI()
    // reloads the list after a level is gained.
    CCButton* claim =
        getButton(kGreenAshButton, [this, level](CCButton* sender) { _acquire(*sender, level); },
                  {.caption = text("PAY_ACCEPT"), .fontSize = 30, .id = level, .disabled = player().vipLevel < level});
    // The bits run backwards: the highest level has bit 0 and level 1 has bit kMaxVipLevel - 1.
    // _acquire() must use the same index.
    if (m_claimed[kMaxVipLevel - level]) {
        markClaimed(*claim);
    }
    place(panel, claim, {128, 58});
}

void CGoodsList::_checkGiftBag(int level) {
    request(Request::VipGiftPreview).u8(level).sendAndWait();
}

// Level and room are tested at the tap, since both may have changed since the cell was filled.
void CGoodsList::_acquire(CCButton& button, int level) {
    if (player().vipLevel < level) {
        return prompt(format("PAY_VIPGIFT", level));
    }
    if (isAnyPackFull()) {
        return prompt(text("PACKAGE_FULL"));
    }
    // Recorded before the request goes out: the disabled button takes no second tap, and a cell
    // filled again later still shows the gift as claimed.
    m_claimed.set(kMaxVipLevel - level);
    markClaimed(button);
    request(Request::ClaimVipGift).u8(level).sendAndWait();
}

bool CGoodsList::ccTouchBegan(const Touch& touch) {
    if (m_vipPage->isVisible()) {
        // ccTouchEnded() turns bouncing off for its glide, so a new touch has to turn it on again.
        m_levels->setBounceable(true);
        if (kDragArea.contains(touch.location)) {
            m_drag.press();
        }
    }
    // Accepts the touch wherever it falls, so that the moves and the end are delivered here too; a
    // press outside the area or on the recharge page starts no drag.
    return true;
}

void CGoodsList::ccTouchMoved(const Touch& touch) {
    // Passes the distance from where the touch began, not from the last move.
    m_drag.drag(touch.location.x - touch.start.x, levelCount());
}

void CGoodsList::ccTouchEnded(const Touch& /*touch*/) {
    m_drag.release();
    // Pulled past either end, the list bounces back by itself.
    const float x = m_levels->getContentOffset().x;
    const int page = m_drag.page();
    // Pages count from 1 and the content moves left: page 1 rests at 0 and page 3 at 750 * (1 - 3)
    // = -1500.
    const float resting = kPage.width * static_cast<float>(1 - page);
    // On the first page an offset of 0 or more, and on the last one at or below its resting place,
    // needs no glide. Returning here also leaves bouncing on, which the way back relies on.
    if ((page == 1 && x >= resting) || (page == levelCount() && x <= resting)) {
        return;
    }
    m_levels->setContentOffsetInDuration({resting, 0}, 0.3f);
    m_levels->setBounceable(false);
}

}  // namespace tavik
