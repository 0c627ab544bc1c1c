#pragma once

#include "widgets/Modal.h"

namespace tavik {

/// Tells a player who has lost a fight how to grow stronger.
class CImprove : public CModalLayer {
public:
    /// Who stands beside the list.
    enum class Type { LostFight, Guide };

    explicit CImprove(Type type) : m_type(type) {}

    bool init() override;

private:
    void loadUI();
    /// False for an unknown type.
    bool addFigure();
    void addPages();
    void _closePanel();

    Type m_type;
};

}  // namespace tavik
