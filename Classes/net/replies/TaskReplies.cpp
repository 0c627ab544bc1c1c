#include "core/NotBuiltYet.h"
#include "net/Connecter.h"

namespace tavik {

void CConnecter::onDailyTasks(CPackage&) {
    notBuiltYet("CTaskAllData::receiveEveryDataTask(message), if the scene holds that data");
}

void CConnecter::onTaskChanged(CPackage&) {
    notBuiltYet("CTaskAllData::receiveRenewData(message), if the scene holds that data");
}

void CConnecter::onMainTasks(CPackage&) {
    notBuiltYet("CTaskAllData::receiveMainTask(message), if the scene holds that data");
}

}  // namespace tavik
