#include "data/BattleGainData.h"

#include "core/MainScene.h"
#include "core/NotBuiltYet.h"
#include "net/Package.h"

namespace tavik {
namespace {

/// The two buildings among the functions also start the hints that lead to them.
void announceFunction(int functionId) {
    constexpr int kMine = 2003;
    constexpr int kPavilion = 2006;

    notBuiltYet(R"(scene().setNewFunId(functionId))");
    if (functionId == kMine) {
        notBuiltYet(R"(scene().setWeakGuide(kFirstMineHint))");
    } else if (functionId == kPavilion) {
        notBuiltYet(R"(scene().setWeakGuide(kFirstPavilionHint))");
    }
}

}  // namespace

CBattleGainData* CBattleGainData::Get() {
    static CBattleGainData data;
    return &data;
}

void CBattleGainData::copyLevelUp(CPackage& in) {
    levelUp.levelsGained = in.u8();
    levelUp.newLevel = in.u16();
    levelUp.strengthenCap = in.u16();
    levelUp.premium = in.u32();
    levelUp.coins = in.u32();
    levelUp.power = in.u8();
    describe = in.u16();
    expPercent = in.u8();
    if (describe != 0) {
        announceFunction(describe);
    }
}

void CBattleGainData::freeBattleGainData() {
    if (sounds.empty()) {
        return;
    }
    notBuiltYet(R"(sound().stopEffectSound())");
    for ([[maybe_unused]] const auto& name : sounds) {
        notBuiltYet(R"(sound().releaseEffectSound(name))");
    }
    sounds.clear();
    notBuiltYet(R"(sound().releaseEffectSound("openfight.mp3"))");
}

}  // namespace tavik
