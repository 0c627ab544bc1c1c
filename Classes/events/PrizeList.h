#pragma once

#include <memory>

#include "engine/Layer.h"

namespace tavik {

class CCButton;
class CRewardData;

// The rewards of one tab, each with its first four items and a button to claim it.
class CPrizeList : public Layer {
public:
    explicit CPrizeList(std::shared_ptr<CRewardData> rewards) : m_rewards(std::move(rewards)) {}

    bool init() override;

private:
    void _createCell(Node* cell, int index);
    void _getPrizeBtnCallback(CCButton* button, int index);

    std::shared_ptr<CRewardData> m_rewards;
};

}  // namespace tavik
