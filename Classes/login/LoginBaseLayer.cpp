#include "login/LoginBaseLayer.h"

#include "core/MainScene.h"
#include "login/Login.h"

namespace tavik {

bool CLoginBaseLayer::init() {
    setKeysEnabled(true);
    return Layer::init();
}

void CLoginBaseLayer::keyBackClicked() {
    if (m_inMainScene) {
        scene().exitFrameAffirm();
    } else {
        loginScene().exitFrameAffirm();
    }
}

}  // namespace tavik
