#pragma once

#include <map>
#include <string>

namespace tavik {

// A small key/value store, kept in a file that only its owner can read.
class Settings {
public:
    // Until a file is opened the values live in memory only. Only a plain file of sane size is read: a damaged one,
    // or anything else in its place, is set aside. When it cannot be, the store keeps to its defaults and never
    // writes over it.
    void open(std::string path);

    int getInteger(const std::string& key, int fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = {}) const;

    void setInteger(const std::string& key, int value);
    void setString(const std::string& key, std::string value);

    // Writes the file in one step: a crash leaves the old values or the new ones. False when nothing was written.
    bool flush();

private:
    std::string m_path;
    std::map<std::string, std::string> m_values;
    bool m_saving = true;
};

// The game's store.
Settings& settings();

}  // namespace tavik
