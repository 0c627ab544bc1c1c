/*
 * Reads the dial's three replies field by field, in the order they were sent: the prizes and
 * pieces are stored and the dial is replaced, the chosen slot is stored and starts the spin, and a
 * compounded ticket goes to the backpack. The last two also work when no dial is shown.
 */
#include "events/LuckDialData.h"

#include "core/MainScene.h"
#include "data/AppDataRecive.h"
#include "data/Backpacks.h"
#include "events/LuckyDial.h"
#include "net/Package.h"

namespace tavik {

void CLuckDialData::receiveLuckData(CPackage& in) {
    in.u16();  // unused
    for (FOURDATA& piece : m_pieces) {
        piece.icon = in.text(kIconWidth);
        piece.quality = in.u8();
        piece.count = in.u16();
    }
    m_slots = in.list<ItemKind>([&](ItemKind kind) {
        DIALDATA slot{.kind = kind, .itemId = in.u16()};
        slot.quality = in.u8();
        slot.icon = in.text(kIconWidth);
        return slot;
    });
    scene().replaceDial();
}

void CLuckDialData::receiveOtherData(CPackage& in) {
    // Stored first, because awardRespond reads it back through targetSlot.
    m_targetSlot = in.u8();
    if (CLuckyDial* dial = scene().getLuckyDial()) {
        dial->awardRespond();
    }
}

void CLuckDialData::receivePieceLotteries(CPackage& in) {
    if (CLuckyDial* dial = scene().getLuckyDial()) {
        dial->ApCompound();
    }
    const int key = in.u16();
    ARTICLEDATA ticket;
    CAppDataRecive::receiveArticleData(in, ticket);
    // A reply that ran out of bytes adds no ticket.
    if (!in.overrun()) {
        CAppDataRecive::supplementMsgFromPropsXML(ticket);
        inputDataToArticlePackage(ticket, key);
    }
}

}  // namespace tavik
