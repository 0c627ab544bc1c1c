/*
 * Hands plunder reports and mail to the shared message data, each to its own parser, and ignores
 * them while that data does not exist.
 */
#include "core/MainScene.h"
#include "data/MessageData.h"
#include "net/Connecter.h"

namespace tavik {

void CConnecter::onPlunderMessages(CPackage& message) {
    if (const auto data = scene().shareMessageData()) {
        data->receiveMessage(message);
    }
}

void CConnecter::onMail(CPackage& message) {
    if (const auto data = scene().shareMessageData()) {
        data->receiveMail(message);
    }
}

}  // namespace tavik
