#pragma once

#include "engine/Layer.h"

namespace tavik {

// Plays an animation of CPlayerEffectXML, from the moment it is made. At its end it empties its parent.
class CPlayerEffect : public Layer {
public:
    static CPlayerEffect* createEffect(int id, bool flip);

    bool isOver() const { return m_over; }

private:
    void end();

    bool m_over = false;
};

}  // namespace tavik
