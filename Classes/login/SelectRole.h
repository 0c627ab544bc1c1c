#pragma once

#include <array>
#include <string>

#include "engine/Layer.h"
#include "engine/Texture.h"

namespace tavik {

class CCButton;

/// A new player picks one of the six leading roles.
class CSelectRole : public Layer {
public:
    /// In the order of the buttons. The tens digit is the race.
    static constexpr std::array kRoles{11, 21, 31, 10, 20, 30};

    static CSelectRole* create() { return createNode<CSelectRole>(); }

    CSelectRole();
    ~CSelectRole() override;

    bool init() override;

private:
    static void _preloadEffect();
    static void _releaseEffect();
    static std::string getStrData(int row);

    void loadUi();
    void loadRoleInfo();
    void addRoleButton(int index);
    /// Without a button it shows the role that is selected already.
    void _selectRole(CCButton* button);
    void _confirmSelect() const;

    std::array<TexturePtr, kRoles.size()> m_pictures;
    std::array<TexturePtr, kRoles.size()> m_skillIcons;
    int m_selected = 0;
};

}  // namespace tavik
