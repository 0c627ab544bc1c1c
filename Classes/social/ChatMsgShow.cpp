/*
 * Draws the world chat as a scrolling list that reloads at most once a frame. markChanged only
 * raises a flag; the next update copies the message count into m_rows, and the list then asks its
 * callbacks for the count and the cells. Messages are read straight from the shared chat data, so
 * a cell always has to check that its row still exists.
 */
#include "social/ChatMsgShow.h"

#include "core/Ui.h"
#include "social/ChatRules.h"

namespace tavik {

bool CChatMsgShow::init() {
    Layer::init();
    _loadMsgListUI();
    return true;
}

void CChatMsgShow::_loadMsgListUI() {
    m_list = place(this,
                   listView({.view = {840, 320},
                             .cell = {800, 80},
                             .order = FillOrder::TopDown,
                             .count = [this] { return m_rows; },
                             .fill = [this](TableCell* cell, int index) { _createCell(cell, index); }}),
                   {70, 125});
    scheduleUpdate();
}

void CChatMsgShow::update(float /*seconds*/) {
    // With no messages the flag stays up, so the reload waits for the first one.
    if (!m_changed || m_data->world.empty()) {
        return;
    }
    // Lowered before the reload, because _createCell draws nothing while it is up.
    m_changed = false;
    m_rows = static_cast<int>(m_data->world.size());
    m_list->reloadData();
    m_list->setContentOffset(m_list->minContainerOffset());
}

// A row starts left of its cell, in the 40 points by which the view is wider.
void CChatMsgShow::_createCell(TableCell* cell, int index) const {
    // Scrolling can ask for a row between a change and the next update, when m_rows may not match
    // the data.
    if (m_changed || index >= std::ssize(m_data->world)) {
        return;
    }
    const WORLDMSG& message = m_data->world[static_cast<std::size_t>(index)];
    const auto add = [cell](Node* node, Point leftEnd) {
        return place(cell, node, leftEnd, {.anchor = anchor::kLeft});
    };

    add(getLabel(message.sender, 20, kCream, {125, 80}, Align::Left), {48, 29});
    Node* badge = add(sprite("ui/vip.png"), {-33, 58});
    place(badge, getLabel(std::to_string(message.vipLevel), 22, kYellow, {}, Align::Centre, kArial), {55, 18},
          {.z = 10});
    add(getLabel(channelTag(message.channel), 20, _getColor(message.channel), {}, Align::Centre, kArial), {-28, 31});
    add(fitText(getLabel(message.text, 20, kWhite, {485, 80}, Align::Left)), {175, 28});
    add(getLabel(ageByMinutes(message.minutesAgo), 20, kGrey, {100, 80}, Align::Right), {662, 28});
    place(cell, nineSlice("ui/line.png", {800, 3}), {-38, 75}, {.anchor = Point{0, 0}});
}

Colour CChatMsgShow::_getColor(ChatChannel channel) {
    switch (channel) {
        case ChatChannel::World: return kRed;
        case ChatChannel::Team: return kGreen;
        case ChatChannel::Guild: return kCyan;
        default: return kWhite;
    }
}

}  // namespace tavik
