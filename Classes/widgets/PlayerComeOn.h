#pragma once

#include "engine/Layer.h"
#include "widgets/PlayerEffect.h"

namespace tavik {

// A hero's cut-in, followed by an effect of CPlayerEffectXML.
class CPlayerComeOn : public Layer {
public:
    static constexpr int kOwnRole = 0;

    static CPlayerComeOn* createPlayerAnimation(int effectId, int roleId, bool flip);

    CPlayerComeOn(int effectId, int roleId, bool flip);
    bool init() override;

    // True once the effect has played out.
    bool isFinished() const { return m_effect && m_effect->isOver(); }

private:
    void showLight();
    void showHero();
    void showTitle();
    void startEffect();

    int m_effectId;
    int m_roleId;
    bool m_flip;
    Ref<CPlayerEffect> m_effect;
};

}  // namespace tavik
