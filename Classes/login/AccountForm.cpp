/*
 * Supplies the parts from which the account panels are assembled. openPanel has to run first,
 * because the heading, boxes and buttons are all placed as children of the picture it stores, at
 * positions in that picture's space. The two fault checks look only at the text and return a key,
 * so the caller decides when to show the message.
 */
#include "login/AccountForm.h"

#include "core/Ui.h"
#include "widgets/InputForm.h"
#include "widgets/Modal.h"

namespace tavik {
namespace {

constexpr std::size_t kLongestInput = 32;
constexpr std::size_t kShortestPassword = 6;

}  // namespace

bool AccountForm::openPanel(std::string_view picture, Point position) {
    CLoginBaseLayer::init();
    m_panel = place(this, sprite(picture), position);
    popIn(m_panel);
    return m_panel != nullptr;
}

void AccountForm::addHeading(std::string_view key) {
    place(m_panel, sprite("ui/tishikuang.png"), {278, 414});
    place(m_panel, label(text(key), {.size = 30, .colour = kCream}), {272, 416});
}

CInputForm* AccountForm::addBox(std::string_view captionKey, std::string_view placeholderKey, Point captionAt) {
    place(m_panel, label(text(captionKey)), captionAt, {.anchor = anchor::kLeft});
    // The offset is fixed, so a caption at {142, 540} has its box at {302, 498}.
    CInputForm* box = place(m_panel, CInputForm::create(), captionAt + Point{160, -42});
    box->setLimitNum(kLongestInput);
    box->setDefaultBgText(text(placeholderKey));
    return box;
}

CInputForm* AccountForm::addAccountBox(Point captionAt) {
    return addBox("EMAIL", "INPUTEMAIL", captionAt);
}

CInputForm* AccountForm::addPasswordBox(std::string_view captionKey, std::string_view placeholderKey, Point captionAt) {
    CInputForm* box = addBox(captionKey, placeholderKey, captionAt);
    box->setIsPwd(true);
    return box;
}

void AccountForm::addButton(const ButtonLook& look, std::string_view captionKey, Point position, OnClick onClick) {
    const ButtonOptions options{.caption = text(captionKey), .priority = kButtonPriority};
    place(m_panel, getButton(look, std::move(onClick), options), position);
}

const char* AccountForm::faultOfAccount(std::string_view account) {
    if (account.empty()) {
        return "E_NOACCOUNT";
    }
    // The one test of form is that an '@' occurs somewhere in the name.
    return account.find('@') == account.npos ? "E_EMAILERROR" : nullptr;
}

const char* AccountForm::faultOfNewPassword(std::string_view password) {
    if (password.empty()) {
        return "E_NOPWD";
    }
    // The size is counted in bytes: five ASCII characters are refused, six pass.
    return password.size() < kShortestPassword ? "E_SHOTPWD" : nullptr;
}

}  // namespace tavik
