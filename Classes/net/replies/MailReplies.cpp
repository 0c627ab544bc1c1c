#include "net/Connecter.h"
#include "data/MessageData.h"
#include "core/MainScene.h"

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
