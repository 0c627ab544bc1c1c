#pragma once

#include "widgets/Modal.h"
#include "widgets/Single.h"

namespace tavik {

// A notice above everything else, whose OK button leads back to the town.
class CExceptionLayer : public CModalLayer, public Single<CExceptionLayer> {
public:
    // Opens the notice, or changes the text of the open one.
    static CExceptionLayer* instance(std::string_view notice);

    bool init() override;
    void setLabel(std::string_view notice) { m_notice->setString(notice); }
    void clearLayer() override;

private:
    Ref<Label> m_notice;
};

}  // namespace tavik
