#pragma once

#include "core/ScreenArguments.h"
#include "engine/Layer.h"

namespace tavik {

struct CForgeMonsterInfo;

/// The overview of the three soul tracks. It asks for them each time it is built.
class CForgeMonsterLayer : public Layer {
public:
    bool init() override;

    /// Draws the tracks, once they have arrived.
    void loadDynamicUI();
    void hintSoulPoint(SoulHint hint);

private:
    void loadStaticUI();
    void explainTracks();
    void addTrack(int track, const CForgeMonsterInfo& info);
    void pointAtTrackToRefine();
    void btnCall(int track);
    void returnbasemenu();
};

}  // namespace tavik
