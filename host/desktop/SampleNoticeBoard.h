#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace tavik {

// What the console calls the user's store that holds the sign-in, which the notice board shares.
inline constexpr std::string_view kIdentityKind = "sign-in file";

// Stands in for a platform's notice board, with one notice of its own. It shows the notice by itself at start until
// the player has read it, and whenever the player asks again. The read notice is kept in the user's store.
class SampleNoticeBoard {
public:
    explicit SampleNoticeBoard(std::string storePath);

    // Returns at once.
    void show();
    bool shown() const { return *m_shown; }
    // As if the player had closed the notice once already.
    void markRead();

private:
    std::string m_storePath;
    bool m_askedBefore = false;
    // Shared with the dialog of the latest showing only.
    std::shared_ptr<bool> m_shown = std::make_shared<bool>(false);
};

}  // namespace tavik
