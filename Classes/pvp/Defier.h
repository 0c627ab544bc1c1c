#pragma once

#include <memory>

#include "data/DefierData.h"
#include "engine/Layer.h"

namespace tavik {

// The arena's challengers, whose cards appear one after another.
class CDefier : public Layer {
public:
    explicit CDefier(std::shared_ptr<CDefierData> data) : m_data(std::move(data)) {}

    bool init() override;

private:
    void _loadAllDefierUi();
    void _loadDefierInfo(std::size_t index, const DEFIERDATA& challenger);
    void _challengeCall(const DEFIERDATA& challenger);

    std::shared_ptr<CDefierData> m_data;
    std::size_t m_next = 0;
};

}  // namespace tavik
