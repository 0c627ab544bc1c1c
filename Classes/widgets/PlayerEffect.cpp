/*
 * Starts the script and has it call end when it is over.
 */
#include "widgets/PlayerEffect.h"

#include "widgets/AnimationScript.h"

namespace tavik {

CPlayerEffect* CPlayerEffect::createEffect(int id, bool flip) {
    auto* effect = createNode<CPlayerEffect>();
    AnimationScript::play(*effect, AnimationScript::Kind::Effect, id, flip, [effect] { effect->end(); });
    return effect;
}

void CPlayerEffect::end() {
    m_over = true;
    removeAllChildren();
    // Last, because this layer is among the children that the parent drops.
    if (Node* parent = getParent()) {
        parent->removeAllChildren();
    }
}

}  // namespace tavik
