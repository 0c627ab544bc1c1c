#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace tavik {

// A small key/value store, kept in a file that only its owner can read.
class Settings {
public:
    // Until a file is opened the values live in memory only. Only a plain file of sane size is read. Of a damaged
    // one every sound line is kept and written back, but for its last lines past three quarters of the largest file,
    // which leave room for the values set later; the damaged file, or anything else in its place, is set aside whole
    // as a numbered copy that never replaces an earlier one. When it cannot be, the store keeps what it could read and
    // never writes over it. A store that cannot be written says so on the console, and the player is told once. A
    // file larger than any store is read as far as that size, as one cut there, and set aside as damaged. The console
    // calls it by `kind`.
    void open(std::string path, std::string kind = "settings file");

    // Whether the file that open() found was damaged, and where it is kept now: the copy it was set aside as, or
    // its own place when it could not be moved.
    bool wasDamaged() const { return m_damaged; }
    const std::string& damagedCopy() const { return m_damagedCopy; }

    // For a file whose lines are sound but whose value the caller cannot use: keeps the file as it is under a
    // numbered copy, as a damaged one is kept, before anything is written over it. The copy's name, or empty when
    // it could not be made (the console says why). A file that open() already set aside is not copied again.
    const std::string& keepCopy();

    int getInteger(const std::string& key, int fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = {}) const;

    void setInteger(const std::string& key, int value);
    void setString(const std::string& key, std::string value);

    // Writes the file in one step: a crash leaves the old values or the new ones. False when nothing was written.
    // The file is never larger than open() reads whole: when the values would make it so, those of the file that
    // nobody has read or set since open() give way, the last in the file first, down to a size that leaves room for
    // more, and the file as it was is kept as a copy first.
    bool flush();

private:
    // Leaves out values of the file that nobody has read or set since open(), the last in the file first, until the
    // rest take no more than `budget` bytes in the file or none is left. How many it left out.
    std::size_t leaveOut(std::size_t budget);

    std::string m_path;
    std::map<std::string, std::string> m_values;
    // Every key, as the file gave them and then as they were set: the order the lines are written in, so that the
    // values a file starts with stay ahead of what may be added after them.
    std::vector<std::string> m_order;
    mutable std::set<std::string> m_usedSinceOpen;  // the keys read or set since open()
    bool m_saving = true;
    bool m_damaged = false;
    std::string m_damagedCopy;
};

// The game's store.
Settings& settings();

}  // namespace tavik
