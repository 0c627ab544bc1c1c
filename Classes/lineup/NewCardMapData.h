#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tavik {

class CPackage;

/// A card of the handbook, with the souls held towards it.
struct HANDBOOK {
    static constexpr int kNotOpen = 2;

    int status = 0;
    int cardId = 0;
    std::uint32_t owned = 0;
    std::uint32_t needed = 0;

    bool canCombine() const { return owned >= needed; }
    std::string countText() const { return std::to_string(owned) + "/" + std::to_string(needed); }
};

/// The handbook's list of one quality, which may arrive in several replies.
class CNewCardMapData {
public:
    /// Asks for the rest of the list or, when it is whole, shows it.
    void receiveUiData(CPackage& in);

    const std::vector<HANDBOOK>& getCardMapAllData() const { return m_entries; }
    /// The index of the entry that the player last opened, and that entry or null.
    int getPlace() const { return m_place; }
    void setPlace(int place) { m_place = place; }
    HANDBOOK* openedEntry();
    /// The kind that a tab last asked for.
    void setEnterance(int kind) { m_enterance = kind; }

private:
    std::vector<HANDBOOK> m_entries;
    int m_enterance = 0;
    int m_place = 0;
    bool m_complete = true;
};

}  // namespace tavik
