#pragma once

#include "engine/Node.h"

namespace tavik {

// Plays an animation of CPicAnimation, from the moment it is made.
class CPlayAnimation : public Node {
public:
    static CPlayAnimation* createAnimation(int id, bool flip);
};

}  // namespace tavik
