/*
 * Swaps a sprite between two loaded textures and runs its callback when the owner calls
 * clickCallback().
 */
#include "widgets/TouchButton.h"

namespace tavik {

CTouchButton* CTouchButton::Create(std::string_view normal, std::string_view selected, Callback callback) {
    auto* button = make<CTouchButton>();
    button->SetTexture(textures::load(normal), textures::load(selected));
    button->SetFunCallback(std::move(callback));
    return button;
}

void CTouchButton::SetTexture(TexturePtr normal, TexturePtr selected) {
    m_normal = std::move(normal);
    m_selected = std::move(selected);
    SetNormal();
}

void CTouchButton::clickCallback() {
    // Calls a copy, so that the callback may set another on this button without destroying itself
    // while it runs. An empty one is skipped.
    if (const Callback callback = m_callback) {
        const HoldAncestry hold(this);
        callback(this);
    }
}

}  // namespace tavik
