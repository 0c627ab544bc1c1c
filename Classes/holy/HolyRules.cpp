/*
 * Works out the bar percentage and looks up effect texts for the holy screens.
 */
#include "holy/HolyRules.h"

#include <vector>

#include "tables/HolyDatbase.h"

namespace tavik {
namespace {

std::string textAt(const std::vector<std::string>& texts, int index) {
    return index >= 0 && index < std::ssize(texts) ? texts[index] : std::string();
}

}  // namespace

float holyExpPercent(int exp, int nextExp) {
    // Tested first, so 0 of 0 gives an empty bar, not a full one.
    if (exp == 0) {
        return 0;
    }
    return nextExp == 0 ? 100 : 100.0f * static_cast<float>(exp) / static_cast<float>(nextExp);
}

std::string monsterEffect(int monsterId, int level) {
    const MONSTERDATA* monster = CHolyDatbase::Get()->getMonsterData(monsterId);
    // Level 1 is entry 0; level 0 becomes -1, which `textAt` turns into an empty string.
    return monster ? textAt(monster->effects, level - 1) : std::string();
}

std::string altarText(int level) {
    return textAt(CHolyDatbase::Get()->GetAlterMonster(), level);
}

}  // namespace tavik
