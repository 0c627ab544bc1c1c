/*
 * Shows a picture with a button at its centre and a password field below, and the button calls
 * `Login` with false.
 */
#include "widgets/CheckAccount.h"

#include "core/Game.h"
#include "core/Ui.h"
#include "widgets/CursorTextField.h"

namespace tavik {

bool CCheckAccount::init() {
    Layer::init();
    place(this, sprite("ui/secretscene.jpg"), kWindowCentre);
    place(this, getButton({"ui/shangcheng.png", "ui/dianji.png"}, _checkAccount, {.priority = -1}), kWindowCentre,
          {.z = 1});
    auto* field = CCursorTextField::textFieldWithPlaceHolder("<click input>", {.size = 24});
    field->setIsPsw(true);
    field->setLimitNum(50);
    // Widens the touch area alone: typing is still refused once the text is wider than the default
    // 300.
    field->setDesignedSize({800, 48});
    place(this, field, {400, 100}, {.z = 2});
    return true;
}

void CCheckAccount::_checkAccount() {
    CGame::Get()->Login(false);
}

}  // namespace tavik
