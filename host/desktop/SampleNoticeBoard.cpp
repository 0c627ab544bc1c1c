/*
 * Shows one built-in notice in a dialog and records in the user's store that it was read. The
 * first request of a run is silent if the store already holds this notice's id; later requests
 * show it regardless. The dialog's button clears a flag shared with the board, which shown()
 * reads.
 */
#include "desktop/SampleNoticeBoard.h"

#include <utility>

#include "desktop/SampleLook.h"
#include "engine/Settings.h"

namespace tavik {
namespace {

// A new notice takes a new id, so that it shows itself again.
constexpr int kNoticeId = 1;
constexpr const char* kReadKey = "noticeRead";

void markReadIn(const std::string& storePath) {
    Settings store;
    store.open(storePath, std::string(kIdentityKind));
    store.setInteger(kReadKey, kNoticeId);
    store.flush();
}

}  // namespace

SampleNoticeBoard::SampleNoticeBoard(std::string storePath) : m_storePath(std::move(storePath)) {}

void SampleNoticeBoard::show() {
    Settings store;
    store.open(m_storePath, std::string(kIdentityKind));
    // The exchange comes first so that it runs on each call. Behind the store test it would be
    // skipped for an unread notice, and the next request would pass for the first.
    if (!std::exchange(m_askedBefore, true) && store.getInteger(kReadKey) == kNoticeId) {
        return;
    }
    m_shown = std::make_shared<bool>(true);
    showSystemDialog("News",
                     "Welcome to Tavik!\nThis sample edition has no news service: new servers, events and "
                     "maintenance would be announced here.",
                     {goOnButton("OK",
                                 [shown = m_shown, path = m_storePath] {
                                     *shown = false;
                                     // The action holds copies of the path and the flag, so it
                                     // does not need the board itself.
                                     markReadIn(path);
                                 })},
                     kInTheGamesColours);
}

void SampleNoticeBoard::markRead() {
    markReadIn(m_storePath);
}

}  // namespace tavik
