#pragma once

#include <cstdint>

#include "engine/Label.h"
#include "engine/Layer.h"

namespace tavik {

class CCButton;
class CPackage;

// The cornucopia: a floating bowl that turns premium currency into coins a few times a day.
class CGatherCowry : public Layer {
public:
    static constexpr int kBowlTag = 333;

    CGatherCowry();
    ~CGatherCowry() override;

    // The terms of the next use. After a use, it first books the terms that were on the screen.
    void receivePack(CPackage& in);

private:
    void loadBaseUi();
    void loadImportanceUi();
    void showTerms();
    void _requestChangeMoney();
    void waggleAction(std::uint32_t gained);
    void upDataUi(std::uint32_t gained);
    void renewFloatage();

    Ref<Label> m_costLabel;
    Ref<Label> m_yieldLabel;
    Ref<Label> m_usesLabel;
    Ref<CCButton> m_bowl;
    std::uint32_t m_cost = 0;
    std::uint32_t m_yield = 0;
    int m_uses = 0;
    int m_usesAllowed = 0;
    bool m_useRequested = false;
};

}  // namespace tavik
