/*
 * Builds a popup with two offers and keeps the selection and the uses that still await a reply.
 * openChoice prepares the frame and the marker, and addGoods then fills one side at a time.
 * sendUse queues the side it asks for, and bookUse later takes the oldest side off that queue. A
 * side other than 0 or 1 makes m_offers.at throw.
 */
#include "holy/GoodsChoice.h"

#include <algorithm>

#include "core/Ui.h"
#include "data/Backpacks.h"
#include "net/Request.h"
#include "tables/PropsMapXML.h"
#include "widgets/ItemIcon.h"

namespace tavik {
namespace {

constexpr int kPriority = -130;

}  // namespace

void CGoodsChoice::openChoice() {
    setPriority(kPriority);
    flipFrameType(FrameType::Small);
    removeButton();
    place(frame(), nineSlice("ui/promptBoxBg1.png", {460, 160}));
    m_marker = place(frame(), sprite("ui/selecticon.png"), {}, {.scale = 1.05f, .visible = false});
}

void CGoodsChoice::addGoods(int side, int goodsId, float x, std::string_view caption, float fontSize, int tag) {
    const PROPSMAPXML* row = CPropsMapXML::Get()->Find(goodsId);
    Node* icon = getShop(row ? row->quality : kQualityWhite, strFormat("icon/goods/%d.png", goodsId), 0);
    Offer& offer = m_offers.at(side);
    offer.goodsId = goodsId;
    // The label is part of the icon; keeping it lets showCount change the number without building
    // the button again.
    offer.count = icon ? icon->getChildByTag<Label>(IconTag::Count) : nullptr;
    offer.button = getButton(icon, [this, side] { seleteGoods(side); }, {.priority = kButtonPriority, .id = tag});
    place(frame(), offer.button.get(), {x, 10}, {.z = 1, .tag = tag});
    offer.cover = place(frame(), nineSlice("ui/time.png", {105, 105}), {x - 2, 12}, {.z = 6});
    place(frame(), getLabel(caption, fontSize, kCream, {200, 60}), {x, -75}, {.z = 1});
}

const ARTICLEDATA* CGoodsChoice::heldAt(int side) const {
    return getGoodsDataById(goodsIdAt(side));
}

const ARTICLEDATA* CGoodsChoice::stockedAt(int side) const {
    const ARTICLEDATA* goods = heldAt(side);
    return goods && goods->count > 0 ? goods : nullptr;
}

bool CGoodsChoice::holdsAny() const {
    return heldAt(0) || heldAt(1);
}

std::string CGoodsChoice::renewButState() const {
    return text(holdsAny() ? "J_SHIYONG" : "BOX_GOUMAI");
}

void CGoodsChoice::showCount(int side, bool covered) {
    const ARTICLEDATA* goods = heldAt(side);
    setText(m_offers.at(side).count, std::to_string(goods ? goods->count : 0));
    setShown(m_offers.at(side).cover, covered);
}

void CGoodsChoice::seleteGoods(int side) {
    m_selected = side;
    if (m_marker) {
        m_marker->setPosition(buttonAt(side)->getPosition());
        m_marker->setVisible(true);
    }
}

void CGoodsChoice::clearSelection() {
    m_selected.reset();
    setShown(m_marker, false);
}

void CGoodsChoice::sendUse(int side) {
    const ARTICLEDATA* goods = heldAt(side);
    if (!goods) {
        return;
    }
    if (goods->count > 0) {
        // The stack's count falls only in bookUse, so the queue stands for what is already spoken
        // for. With a stack of 3 and two uses queued for this side, a third goes out and a fourth
        // is dropped.
        if (std::ranges::count(m_unanswered, side) >= goods->count) {
            return;
        }
        m_unanswered.push_back(side);
    }
    request(Request::UseGoods).u16(goods->key).u8(1).send();
}

std::optional<int> CGoodsChoice::bookUse() {
    if (m_unanswered.empty()) {
        return {};
    }
    // Only the order links a reply to its use: after a left and then a right use, the first call
    // books left. The side is told even when the backpack no longer has the record.
    const int side = m_unanswered.front();
    m_unanswered.pop_front();
    if (const ARTICLEDATA* goods = heldAt(side)) {
        deProps(goods->key, -1);
    }
    return side;
}

}  // namespace tavik
