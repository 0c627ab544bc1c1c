/*
 * Keeps a running count of the pages of one list and tells its callers whether another page may be
 * requested.
 */
#include "net/PageBound.h"

#include "core/Game.h"
#include "engine/Log.h"
#include "net/Connecter.h"

namespace tavik {

bool CPageBound::askForMore(bool moreFollow) {
    if (!moreFollow) {
        m_pages = 0;
        return false;
    }
    // Pages 1 to 1023 return true here; page 1024 fails the comparison and falls through.
    if (++m_pages < kMostPages) {
        return true;
    }
    logLine("reply ", m_list, ": the server sent ", m_pages,
            " pages and says that more follow; no more are asked for, and those are shown");
    m_pages = 0;
    return false;
}

bool askForNextPage(Reply list, bool moreFollow) {
    return CGame::Get()->GetConnecter()->pagesOf(list).askForMore(moreFollow);
}

}  // namespace tavik
