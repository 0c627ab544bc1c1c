#include "social/SystemMsg.h"

#include <utility>

#include "core/CardRules.h"
#include "core/Ui.h"
#include "data/ItemTables.h"
#include "data/QualityColour.h"
#include "social/ChatRules.h"

namespace tavik {
namespace {

constexpr Size kView{678, 90};
constexpr float kMessageGap = 100;
constexpr int kTickerZ = 10;

// Empty for a kind that the ticker does not name.
std::string kindWord(ItemKind kind) {
    switch (kind) {
        case ItemKind::Goods: return text("J_DAOJU");
        case ItemKind::Skill: return text("J_JINENG");
        case ItemKind::Equip: return text("J_ZHUANGBEI");
        case ItemKind::Card: return text("J_KAPAI");
        default: return {};
    }
}

// A line of labels, as wide as they are together.
class Strip : public Node {
public:
    explicit Strip(const std::vector<WORLDMSG>& messages) {
        for (const WORLDMSG& message : messages) {
            addMessage(message);
        }
    }

    float length() const { return m_length; }

private:
    void addMessage(const WORLDMSG& message) {
        switch (static_cast<TickerKind>(message.vipLevel)) {
            case TickerKind::Text: add(message.text); break;
            case TickerKind::ItemGained: addGain(message.sender, announcedItem(message.text)); break;
            default: return;
        }
        m_length += kMessageGap;
    }

    void addGain(std::string_view who, AnnouncedItem item) {
        const std::string kind = kindWord(item.kind);
        const ItemLook look = kind.empty() ? ItemLook{} : itemLook(item.kind, item.id);
        add(text("SYS_PLAYER") + "[");
        add(who, kCream);
        // The texts carry the spaces that a language needs between these words.
        add("]" + text("STS_GET"));
        add(getQualityWithNum(look.quality));
        add(kind);
        setColorBySort(add(look.name.empty() ? "Item" : look.name), look.quality);
    }

    Label* add(std::string_view words, Colour colour = kWhite) {
        Label* added = place(this, getLabel(words, 20, colour, {}, Align::Centre, kArial), {m_length, 0},
                             {.z = kTickerZ, .anchor = anchor::kLeft});
        m_length += sizeOf(added).width;
        return added;
    }

    float m_length = 0;
};

}  // namespace

bool CSystemMsg::init() {
    Layer::init();
    _loadSysMsgUI();
    return true;
}

void CSystemMsg::_loadSysMsgUI() {
    place(this, nineSlice("ui/promptBoxBg1.png", {852, 46}), {481, 75});
    place(this, getLabel("[" + text("SYS_MSG") + "]", 20, kGreen, {}, Align::Centre, kArial), {122, 72},
          {.z = kTickerZ});
    m_view = place(this,
                   listView({.view = kView,
                             .cell = kView,
                             .direction = Direction::Horizontal,
                             .order = FillOrder::TopDown,
                             .fill = [this](TableCell* cell, int) { _createCell(cell); }}),
                   {196, 50});
    m_view->setFlagMoveTo(true);
    schedule(&CSystemMsg::updateUI, 0.03f);
}

void CSystemMsg::_createCell(TableCell* cell) {
    float x = 0;
    for (Ref<Node>& slot : m_strips) {
        Strip* strip = place(cell, make<Strip>(m_data->system), {x, 20}, {.z = kTickerZ});
        slot = strip;
        x = m_stripLength = strip->length();
    }
}

void CSystemMsg::updateUI() {
    if (std::exchange(m_changed, false)) {
        m_view->reloadData();
    }
    for (Node* strip : m_strips) {
        const float x = strip->getPosition().x - 2;
        strip->setPositionX(x < -m_stripLength ? m_stripLength : x);
    }
}

}  // namespace tavik
