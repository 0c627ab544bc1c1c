#pragma once

#include "data/Kinds.h"
#include "engine/Layer.h"

namespace tavik {

/// A plain verdict over the battle, which reports the fight after a moment.
class CFightOver final : public Layer {
public:
    CFightOver(bool won, int survivors, FightType type) : m_won(won), m_survivors(survivors), m_type(type) {}

    bool init() override;

private:
    void _requestGain();

    bool m_won;
    int m_survivors;
    FightType m_type;
};

}  // namespace tavik
