/*
 * Keeps the two sound switches in the settings store and tests whether a file opens.
 */
#include "core/FileManager.h"

#include <fstream>

#include "engine/Lasting.h"
#include "engine/Settings.h"

namespace tavik {
namespace {

constexpr const char* kMusicKey = "sound";
constexpr const char* kEffectKey = "effect";

}  // namespace

CFileManager* CFileManager::instance() {
    return &lasting<CFileManager>();
}

_SysCfg CFileManager::readSysCfg() const {
    return {.sound = settings().getInteger(kMusicKey), .effect = settings().getInteger(kEffectKey)};
}

void CFileManager::writeSysCfg(int sound, int effect) {
    settings().setInteger(kMusicKey, sound);
    settings().setInteger(kEffectKey, effect);
    // One flush after both values saves them as a pair.
    settings().flush();
}

bool CFileManager::checkFileIsExit(const std::string& path) const {
    // The temporary stream closes itself at the end of the statement.
    return std::ifstream(path).is_open();
}

}  // namespace tavik
