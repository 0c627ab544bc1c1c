/*
 * Holds the last helper reply and keeps two sets of card keys: those to ask the server for again,
 * and those to redraw in the backpack. A reply replaces the values and both lists whole, then
 * redraws the popup if one is open. The sets collect keys until requestCardInfo sends the first
 * and renewCardBack walks the second.
 */
#include "lineup/HelperData.h"

#include "backpack/BackPackGoodsInfo.h"
#include "backpack/BackShow.h"
#include "backpack/BackpackManage.h"
#include "core/MainScene.h"
#include "data/Backpacks.h"
#include "lineup/HelperUi.h"
#include "net/Request.h"

namespace tavik {

void CHelperData::receiveData(CPackage& in) {
    // The reads follow the order of the message, in which each value is followed by its bonus, so
    // they cannot be regrouped.
    for (std::size_t stat = 0; stat < m_main.values.size(); ++stat) {
        m_main.values[stat] = in.u32();
        m_main.bonuses[stat] = in.u32();
    }
    m_attributes = in.list<AttributeKind>([&in](AttributeKind kind) {
        SECONDARYATTRIBUTE attribute{.kind = kind};
        attribute.value = in.u16();
        attribute.bonus = in.u16();
        return attribute;
    });
    m_activateHelpers = in.list<std::uint8_t>([&in](int slotCode) {
        ACTIVATEHELPER helper{.slotCode = slotCode};
        helper.cardKey = in.u16();
        helper.sharePercent = static_cast<std::uint8_t>(in.u16());
        return helper;
    });
    if (CHelperUi* popup = scene().getHelperUi()) {
        popup->renewAllUi(*this);
    }
    ++m_handleNumber;
}

void CHelperData::requestCardInfo() {
    auto message = request(Request::CardUpdates);
    for (const int key : m_pendingCards) {
        message.u16(key);
    }
    // A key of 0 closes the list. The set has already dropped duplicates.
    message.u16(0).sendAndWait();
    m_pendingCards.clear();
}

void CHelperData::renewCardBack() const {
    if (scene().getBackpackManage()) {
        CBackShow* grid = openBackpackGrid();
        if (!grid) {
            return;
        }
        if (m_operatedCard != 0) {
            if (CBackPackGoodsInfo* detail = grid->getBackpackGoodsInfo()) {
                detail->definiteInfo(getCardDataFromPackage(m_operatedCard));
            }
            grid->renewCardInfoByIdx(m_operatedCard);
        }
        for (const int key : m_changedCards) {
            grid->renewCardInfoByIdx(key);
        }
    }
    scene().setHelperData(nullptr);
}

}  // namespace tavik
