#include "widgets/LoadTips.h"

#include "core/Text.h"
#include "engine/Random.h"

namespace tavik {

std::string getLoadTips() {
    constexpr int kTipCount = 20;
    return text(strFormat("LOAD_TIPS%d", Random(randomSeed()).below(kTipCount) + 1));
}

}  // namespace tavik
