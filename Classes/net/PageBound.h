#pragma once

#include <cstddef>

#include "net/MessageIds.h"

namespace tavik {

/// Counts the pages of one list that the server says are not its last. Past `kMostPages` the client asks no further:
/// that page is taken as the last, with one line on the console, so that what was read is shown, and a server that
/// never ends a list can neither keep the game asking nor make its memory grow.
class CPageBound {
public:
    /// Far more pages than any list of the game fills.
    static constexpr std::size_t kMostPages = 1024;

    /// `list` names the list on the console.
    explicit CPageBound(Reply list) : m_list(list) {}

    /// After a page that says whether more follow: whether to ask for the next one.
    bool askForMore(bool moreFollow);

private:
    Reply m_list;
    std::size_t m_pages = 0;  ///< read since the last page that ended the list
};

/// The same, for the list that the connection counts under the reply's id:
///
///     if (askForNextPage(Reply::Mail, !complete)) { return request(Request::Mail).sendAndWait(); }
bool askForNextPage(Reply list, bool moreFollow);

}  // namespace tavik
