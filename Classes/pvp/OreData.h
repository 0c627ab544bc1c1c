#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace tavik {

class CPackage;

inline constexpr int kPitCount = 5;
// It is bought; the others open with the mine's level.
inline constexpr int kFinalPit = 5;
inline constexpr int kFirstOreId = 1001;

constexpr int mineLevelForPit(int pit) {
    return pit == 2 ? 5 : pit == 3 ? 7 : pit == 4 ? 10 : 0;
}

struct PITDATA {
    int number = 0;
    bool open = false;
    int oreId = 0;  // 0 while it is empty
    std::uint32_t secondsLeft = 0;
};

struct OREDATA {
    int id = 0;
    std::string picture;  // a path
    std::uint32_t seconds = 0;
    std::uint32_t income = 0;
};

// The mine as the server last told it. The mine's screens change it in place.
class COreData {
public:
    static COreData* Get();

    void copyPackage(CPackage& in);
    void freePackage();

    std::map<int, PITDATA>& GetPitPack() { return m_pits; }
    const std::map<int, OREDATA>& GetOrePack() const { return m_ores; }
    // Each is null when there is none.
    PITDATA* findPit(int number);
    const OREDATA* findOre(int id) const;
    PITDATA* firstEmptyPit();

    int getLv() const { return m_level; }
    // What the last collect brought, until it has been announced.
    std::uint32_t getCoin() const { return m_coins; }
    void setCoin(std::uint32_t coins) { m_coins = coins; }

private:
    std::map<int, PITDATA> m_pits;
    std::map<int, OREDATA> m_ores;
    int m_level = 0;
    std::uint32_t m_coins = 0;
};

}  // namespace tavik
