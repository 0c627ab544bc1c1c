#pragma once

#include <string_view>

#include "login/LoginBaseLayer.h"
#include "widgets/Button.h"

namespace tavik {

class CInputForm;

/// What the panels of the game's own accounts share: a picture that pops in, with captioned boxes and buttons on it.
class AccountForm : public CLoginBaseLayer {
protected:
    /// False when the picture is missing.
    bool openPanel(std::string_view picture, Point position = kWindowCentre + Point{0, 20});
    Node* panel() const { return m_panel; }

    void addHeading(std::string_view key);
    /// A box lies below its caption, whose left end is at `captionAt`.
    CInputForm* addAccountBox(Point captionAt);
    CInputForm* addPasswordBox(std::string_view captionKey, std::string_view placeholderKey, Point captionAt);
    void addButton(const ButtonLook& look, std::string_view captionKey, Point position, OnClick onClick);

    /// The key of what is wrong with the text as an account's name, or as a new password; null when nothing is.
    static const char* faultOfAccount(std::string_view account);
    static const char* faultOfNewPassword(std::string_view password);

private:
    CInputForm* addBox(std::string_view captionKey, std::string_view placeholderKey, Point captionAt);

    Ref<Node> m_panel;
};

}  // namespace tavik
