#include "core/NotBuiltYet.h"
#include "net/Connecter.h"

namespace tavik {

void CConnecter::onPlunderMessages(CPackage&) {
    notBuiltYet("CMessageData::receiveMessage(message), if the scene holds that data");
}

void CConnecter::onMail(CPackage&) {
    notBuiltYet("CMessageData::receiveMail(message), if the scene holds that data");
}

}  // namespace tavik
