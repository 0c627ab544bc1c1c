#pragma once

#include <string>

#include "core/ScreenArguments.h"
#include "engine/Layer.h"

namespace tavik {

struct TIPSINTRO {
    TipsItem item = TipsItem::Skill;
    int quality = 0;
    std::string iconFile{};
    std::string name{};
    int stage = -1;  // not shown when below 0
    int level = 0;
    std::string description{};
    int id = 0;
};

// The left page of the item popup. Give it its item before `init`.
class CIntro : public Layer {
public:
    // Completes the record from the tables.
    void getStructInfo(TipsItem item, int id, int level, int stage);
    void getStructInfo(const TIPSINTRO& shown) { m_shown = shown; }

    bool init() override;

private:
    void supplementInfo();
    void loadIntroUi(Node* cell) const;
    std::string kindCaption() const;

    TIPSINTRO m_shown;
};

}  // namespace tavik
