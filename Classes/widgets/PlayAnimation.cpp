/*
 * Makes a bare node and lets AnimationScript play the animation with that id on it.
 */
#include "widgets/PlayAnimation.h"

#include "widgets/AnimationScript.h"

namespace tavik {

CPlayAnimation* CPlayAnimation::createAnimation(int id, bool flip) {
    auto* animation = make<CPlayAnimation>();
    AnimationScript::play(*animation, AnimationScript::Kind::Animation, id, flip);
    return animation;
}

}  // namespace tavik
