#include "login/LoginAccountError.h"

#include "core/Ui.h"
#include "engine/Director.h"

namespace tavik {

bool CLoginAccountError::init() {
    constexpr int kPriority = -50;
    Layer::init();
    setPriority(kPriority);
    flipFrameType(FrameType::Small);
    _alterUi();
    return true;
}

void CLoginAccountError::_alterUi() {
    removeNode(closeButton());
    setButFont(text("P_QUEDING"));
    place(frame(), nineSlice("ui/promptBoxBg1.png", {380, 150}), {0, 40});
    place(frame(), getLabel(text("E_ACCOUNT_ERROR"), 22, kWhite, {360, 80}), {0, 12});
}

void CLoginAccountError::determine() {
    exit();
    director().end();
}

}  // namespace tavik
