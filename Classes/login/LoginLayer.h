#pragma once

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"

namespace tavik {

/// The loading screen, shown from the game login until the town opens.
class CLoginLayer : public Layer {
public:
    static CLoginLayer* create() { return createNode<CLoginLayer>(); }

    bool init() override;
    void onExit() override;

    /// A value outside 0 to 100 is kept, but not shown.
    void SetProg(float percent);
    void AddProg(float percent) { SetProg(m_progress + percent); }
    void setStatus(std::string_view status);

private:
    bool addBar();

    Ref<Label> m_percent;
    Ref<Progress> m_bar;
    Ref<Sprite> m_glow;
    float m_progress = 0;
};

}  // namespace tavik
