#include "social/TeamFriend.h"

#include "core/CardRules.h"
#include "core/MainScene.h"
#include "net/Request.h"
#include "social/FormATeamManage.h"
#include "social/TeamViews.h"
#include "widgets/ItemIcon.h"

namespace tavik {
namespace {

enum Priority { kButtonPriority = 99, kPriority, kUntouchable };

constexpr int kFriendsWithoutScrolling = 4;

}  // namespace

bool CTeamFriend::init() {
    Layer::init();
    claimTouches(kPriority);
    setShown(scene().getFormATeamManage(), false);
    place(this, sprite("ui/tipBgForSure.jpg"), kWindowCentre);
    place(this, sprite("ui/friendfont.png"), {480, 590});
    place(this, getButton(ButtonLook{"ui/home.png"}, [this] { exitCall(); }, {.priority = kButtonPriority}),
          {890, 595});
    return true;
}

void CTeamFriend::loadTableView(const std::vector<FRIENDSHELPOUSDATA>& friends) {
    removeNode(m_list.get());
    if (friends.empty()) {
        return prompt(text("F_MYKXZDHY"));
    }
    const int count = static_cast<int>(friends.size());
    m_list = listView({.view = {940, 560},
                       .cell = {188, 560},
                       .direction = Direction::Horizontal,
                       .order = FillOrder::TopDown,
                       .priority = count > kFriendsWithoutScrolling ? kButtonPriority : kUntouchable,
                       .count = [count] { return count; },
                       .fill = [this, friends](TableCell* cell, int index) { friendCell(cell, friends.at(index)); }});
    place(this, m_list.get(), {10, -5});
}

void CTeamFriend::friendCell(TableCell* cell, const FRIENDSHELPOUSDATA& helper) {
    constexpr Point kIcon{95, 295};
    place(cell, nineSlice("ui/propertyBg.png", {175, 500}), {95, 300});
    place(cell, getLabel(helper.name, 22, kYellow, {170, 26}), {95, 500});
    const auto addRow = [cell](std::string_view captionKey, const std::string& value, float y) {
        addLeftLabel(cell, text(captionKey), 22, {90, 26}, {85, y}, kCream);
        fitText(addLeftLabel(cell, value, 22, {150, 26}, {185, y}));
    };
    addRow("J_DENGJI", std::to_string(helper.level), 455);
    addRow("J_COMBATNUMBER", std::to_string(helper.power), 420);
    addRow("USERINFO_RACE", getRoleNameByIdentifying(helper.roleId), 385);

    getBoxFrameByTag(kQualityPurple, cell, kIcon, 0);
    place(cell, sprite(getRoleIconByIdentifying(helper.roleId)), kIcon);
    place(cell, sprite("ui/flagfriedn.png"), {95, 215});
    place(cell, sprite("ui/jinbi.png"), {60, 172});
    addLeftLabel(cell, std::to_string(helper.price), 22, {150, 26}, {165, 170});
    const ButtonOptions choose{.caption = text("J_XUANZHE"), .fontSize = 30, .priority = kButtonPriority};
    place(cell,
          getButton(
              kGreenButton, [this, id = helper.playerId] { selectCall(id); }, choose),
          {95, 105}, {.tag = static_cast<int>(helper.playerId)});
}

void CTeamFriend::selectCall(std::uint32_t friendId) {
    if (const CEctypeData* data = scene().getEctypeData()) {
        request(Request::ChooseRoomHelper).u16(data->getRoomNumber()).u8(m_place).u32(friendId).send();
    }
    exitCall();
}

void CTeamFriend::exitCall() {
    if (CEctypeData* data = scene().getEctypeData()) {
        data->deleteFriendData();
    }
    removeFromParent();
    scene().setTeamFriend(nullptr);
    setShown(scene().getFormATeamManage(), true);
}

}  // namespace tavik
