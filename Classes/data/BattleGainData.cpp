/*
 * Keeps the one fight result that lives as long as the program, reads the level-up block of a
 * reply into it and lets go of the fight's effect sounds. A function number found in that block is
 * passed on to the scene as soon as the block has been read.
 */
#include "data/BattleGainData.h"

#include "core/MainScene.h"
#include "core/SoundController.h"
#include "net/Package.h"

namespace tavik {
namespace {

/// The two buildings among the functions also start the hints that lead to them.
void announceFunction(int functionId) {
    constexpr int kMine = 2003;
    constexpr int kPavilion = 2006;
    constexpr int kFirstMineHint = 1;
    constexpr int kFirstPavilionHint = 3;

    scene().setNewFunId(functionId);
    if (functionId == kMine) {
        scene().setWeakGuide(kFirstMineHint);
    } else if (functionId == kPavilion) {
        scene().setWeakGuide(kFirstPavilionHint);
    }
}

}  // namespace

CBattleGainData* CBattleGainData::Get() {
    static CBattleGainData data;
    return &data;
}

// The flag in front of this block must already be consumed, since reading starts at the levels
// gained. A `describe` of 2006 is announced and starts hint 3; 0 announces nothing.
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
    if (!sound().effectsOn()) {
        return;
    }
    sound().stopEffectSound();
    for (const auto& name : sounds) {
        sound().releaseEffectSound(name);
    }
    sounds.clear();
    sound().releaseEffectSound("openfight.mp3");
}

}  // namespace tavik
