/*
 * Passes daily, changed and main tasks to the shared task data, each to its own parser; while that
 * data does not exist, the message is dropped unread.
 */
#include "core/MainScene.h"
#include "data/TaskAllData.h"
#include "net/Connecter.h"

namespace tavik {

void CConnecter::onDailyTasks(CPackage& message) {
    if (const auto data = scene().shareTaskAllData()) {
        data->receiveEveryDataTask(message);
    }
}

void CConnecter::onTaskChanged(CPackage& message) {
    if (const auto data = scene().shareTaskAllData()) {
        data->receiveRenewData(message);
    }
}

void CConnecter::onMainTasks(CPackage& message) {
    if (const auto data = scene().shareTaskAllData()) {
        data->receiveMainTask(message);
    }
}

}  // namespace tavik
