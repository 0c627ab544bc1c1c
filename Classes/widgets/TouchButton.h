#pragma once

#include <functional>

#include "engine/Sprite.h"

namespace tavik {

// A sprite with two looks and a callback. Its owner handles the touches.
class CTouchButton : public Sprite {
public:
    using Callback = std::function<void(CTouchButton*)>;

    static CTouchButton* Create(std::string_view normal, std::string_view selected, Callback callback);

    // Shows the normal one.
    void SetTexture(TexturePtr normal, TexturePtr selected);
    void SetNormal() { setTexture(m_normal); }
    void SetSelected() { setTexture(m_selected); }
    void SetFunCallback(Callback callback) { m_callback = std::move(callback); }
    void clickCallback();

    bool getDisable() const { return m_disabled; }
    void setDisable(bool disabled) { m_disabled = disabled; }
    int getIdx() const { return m_idx; }
    void setIdx(int idx) { m_idx = idx; }

private:
    TexturePtr m_normal;
    TexturePtr m_selected;
    Callback m_callback;
    int m_idx = 0;
    bool m_disabled = false;
};

}  // namespace tavik
