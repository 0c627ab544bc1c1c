#pragma once

#include "backpack/PropsTips.h"
#include "engine/Layer.h"

namespace tavik {

// Names and describes goods or a currency, and lets held goods be used. Any other touch closes it.
class CTipsForProps : public Layer {
public:
    explicit CTipsForProps(PROPSTIPS tips = {}) : m_tips(std::move(tips)) {}

    bool init() override;
    void ccTouchEnded(const Touch& /*touch*/) override { close(); }
    void close();

private:
    void loadStaticUI();
    std::string description() const;
    void useBtn() const;

    PROPSTIPS m_tips;
};

}  // namespace tavik
