#pragma once

#include <memory>
#include <string_view>

#include "engine/Layer.h"

namespace tavik {

class CInputForm;
class CPilotData;

/// Shows the chosen role, then asks for its name and has the server create it.
class CSelectName : public Layer {
public:
    static CSelectName* create() { return createNode<CSelectName>(); }

    bool init() override;
    void onExit() override;
    /// Keeps the name panel clear of the keyboard.
    void update(float seconds) override;

    /// Does nothing before the name panel is up.
    void SetRandName(std::string_view name);

private:
    static void menuCallbackReset();
    void menuCallbackNext();
    void menuCallbackSuiJi();
    void menuCallbackQueDing();
    void _alterAnimationSwitch() { m_moving = false; }

    std::shared_ptr<const CPilotData> m_draft;
    Ref<Node> m_panel;
    Ref<CInputForm> m_input;
    bool m_moving = false;
};

}  // namespace tavik
