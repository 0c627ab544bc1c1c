#pragma once

#include "core/ScreenArguments.h"
#include "holy/GoodsChoice.h"

namespace tavik {

/// Uses or buys the two truce tokens, or the goods that fill stamina and energy.
class CUseNotFightToken : public CGoodsChoice {
public:
    explicit CUseNotFightToken(TokenKind type) : m_type(type) {}

    bool init() override;
    TokenKind getType() const { return m_type; }

    /// A truce token has been used.
    void useRenew();
    /// Stamina or energy has been restored.
    void refrashMsg();

private:
    void loadTruceGoods();
    void loadVogorGoods();
    void seleteGoods(int side) override;
    void userUpData(int side);
    void showUsesLeft();
    void _useGoods();
    void _buyGoods();

    TokenKind m_type;
    Ref<Label> m_staminaUses;
    Ref<Label> m_energyUses;
    Ref<CCButton> m_useButton;
};

}  // namespace tavik
