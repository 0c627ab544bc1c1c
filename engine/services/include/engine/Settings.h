#pragma once

#include <map>
#include <string>

namespace tavik {

// A small key/value store, kept in a file that only its owner can read.
class Settings {
public:
    // Until a file is opened the values live in memory only. A damaged file is set aside.
    void open(std::string path);

    int getInteger(const std::string& key, int fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = {}) const;

    void setInteger(const std::string& key, int value);
    void setString(const std::string& key, std::string value);

    // Writes the file in one step: a crash leaves the old values or the new ones.
    bool flush();

private:
    std::string m_path;
    std::map<std::string, std::string> m_values;
};

// The game's store.
Settings& settings();

}  // namespace tavik
