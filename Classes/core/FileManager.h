#pragma once

#include <string>

namespace tavik {

/// The player's two switches: 1 on, 0 off.
struct _SysCfg {
    int sound = 1;  ///< the background music
    int effect = 1;
};

/// Keeps the switches in the settings store. Both are off until they are first written.
class CFileManager {
public:
    static CFileManager* instance();

    _SysCfg readSysCfg() const;
    void writeSysCfg(int sound, int effect);

    /// Whether the file can be opened for reading.
    bool checkFileIsExit(const std::string& path) const;
};

}  // namespace tavik
