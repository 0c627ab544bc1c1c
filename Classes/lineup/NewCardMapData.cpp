#include "lineup/NewCardMapData.h"

#include "core/MainScene.h"
#include "net/PageBound.h"
#include "net/Request.h"

namespace tavik {

void CNewCardMapData::receiveUiData(CPackage& in) {
    if (m_complete) {
        m_entries.clear();
    }
    for (const int status : in.untilZero<std::uint8_t>()) {
        HANDBOOK& entry = m_entries.emplace_back();
        entry.status = status;
        entry.cardId = in.u16();
        entry.owned = in.u16();
        entry.needed = in.u16();
    }
    // A list that the server never ends is shown as far as it came.
    m_complete = !askForNextPage(Reply::Handbook, !in.flag());
    if (m_complete) {
        scene().loadHandBookManage();
    } else {
        // Still 0 in a download that the town began: the server knows which list it is sending.
        request(Request::Handbook).u8(m_enterance).sendAndWait();
    }
}

HANDBOOK* CNewCardMapData::openedEntry() {
    return m_place >= 0 && m_place < std::ssize(m_entries) ? &m_entries[m_place] : nullptr;
}

}  // namespace tavik
