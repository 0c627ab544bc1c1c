#pragma once

#include <array>

#include "engine/Label.h"
#include "widgets/MsgLayer.h"

namespace tavik {

class CTipsForTrainDelegate {
public:
    virtual ~CTipsForTrainDelegate() = default;
    // Confirm accepts the result, Cancel gives it up.
    virtual void TipsForTrainDelegate(BTNSEL_TYPE_TAG /*choice*/) {}
};

// Shows the result in CCardTrainData, for the player to accept or give up.
class CTipsForTrain : public Layer, public Single<CTipsForTrain> {
public:
    // Opens the popup, or fills the open one anew.
    static CTipsForTrain* instance(CTipsForTrainDelegate* delegate);

    bool init() override;
    CTipsForTrainDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(CTipsForTrainDelegate* delegate) { m_delegate = delegate; }
    void addArrowTo(int gain, Point position);

private:
    void loadStaticUI();
    void loadDynamicUI();
    void btnCallBack(BTNSEL_TYPE_TAG choice);

    CTipsForTrainDelegate* m_delegate = nullptr;
    std::array<Ref<Label>, 3> m_beforeLabels;
    std::array<Ref<Label>, 3> m_changeLabels;
    Ref<Label> m_potentialValue;
    Ref<Label> m_pillValue;
};

}  // namespace tavik
