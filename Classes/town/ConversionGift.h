#pragma once

#include "widgets/InputForm.h"
#include "widgets/Single.h"

namespace tavik {

/// Takes a gift code and sends it. What the code brings, or why it does not, is the server's to say.
class CConversionGift : public Layer, public Single<CConversionGift> {
public:
    /// Opens the popup, unless it is open.
    static CConversionGift* instance();

    bool init() override;

private:
    void confirm();

    Ref<CInputForm> m_input;
};

}  // namespace tavik
