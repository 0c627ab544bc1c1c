/*
 * Turns the plunder message reply and the paged mail reply into the lists that CPlunderMessageUI
 * shows. Messages replace the old list at once; mail pages pile up, and the window is redrawn when
 * no further page is asked for. A list that is still empty then ends in a prompt.
 */
#include "data/MessageData.h"

#include "core/MainScene.h"
#include "core/Ui.h"
#include "net/PageBound.h"
#include "net/Request.h"
#include "pvp/PlunderMessageUI.h"

namespace tavik {
namespace {

// The elements of a braced list are evaluated in order, as the wire needs.
LOOTMESSAGE readMessage(CPackage& in, int level) {
    in.u32();  // unused
    return {level,
            in.u16(),
            in.read<LootKind>(),
            in.text(kNameWidth),
            in.read<LootOutcome>(),
            in.u32(),
            in.text(kLootItemWidth)};
}

MAILDATA readMail(CPackage& in) {
    return {in.text(kTitleWidth), in.text(kLongTextWidth), in.text(kIconWidth), in.text(kDigestWidth)};
}

}  // namespace

void CMessageData::receiveMessage(CPackage& in) {
    deleteSpaceByMessage();
    // Only the first level has two bytes.
    for (int level = in.u16(); level != 0; level = in.u8()) {
        // An entry cut off by the end of the package is dropped instead of being stored half read.
        if (LOOTMESSAGE message = readMessage(in, level); !in.overrun()) {
            m_messages.push_back(std::move(message));
        }
    }
    if (CPlunderMessageUI* window = scene().getPlunderMessageUI()) {
        window->renewTable();
    } else {
        scene().replacePlunderMessageUI();
    }
    if (m_messages.empty()) {
        prompt(text("FRIEND_MESSAGE"));
    }
}

void CMessageData::receiveMail(CPackage& in) {
    const auto page = in.list<std::uint8_t>([&](int) { return readMail(in); });
    m_mails.insert(m_mails.end(), page.begin(), page.end());
    // While another page is being asked for this leaves early, so neither the redraw nor the
    // prompt runs on a partial list.
    if (const bool complete = in.flag(); askForNextPage(Reply::Mail, !complete && !in.overrun())) {
        return request(Request::Mail).sendAndWait();
    }
    if (CPlunderMessageUI* window = scene().getPlunderMessageUI()) {
        window->renewTable();
    }
    if (m_mails.empty()) {
        prompt(text("FRIEND_MAIL"));
    }
}

}  // namespace tavik
