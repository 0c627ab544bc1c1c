#pragma once

#include "engine/Layer.h"

namespace tavik {

/// The handbook's frame: a tab for each quality and one for resolving. Their panels lie on the scene, above it.
class CHandBookManage : public Layer {
public:
    bool init() override;

    /// Shows the panel of the current tab.
    void upDataUi();

private:
    void loadBaseUi();
    void addTab(int tab);
    void changeSoul(int tab);
    void disposeDisable(bool disabled);
    void exit();

    int m_curTab = 0;
};

}  // namespace tavik
