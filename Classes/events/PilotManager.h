#pragma once

#include <memory>

#include "engine/Layer.h"

namespace tavik {

class CCButton;
class CNewPilotData;
struct NEWPILOTDATA;

// One step of the tutorial over the current screen: an arrow at the spot to tap, the guide, and what she says.
class CPilotManager : public Layer {
public:
    static constexpr int kPriority = -128;
    static constexpr int kRaisedPriority = -130;
    /// A step's text is read as a format with this many line breaks.
    static constexpr int kMostLineBreaks = 8;

    CPilotManager(std::shared_ptr<const CNewPilotData> script, int pilotId, int stepIndex, bool swallow);

    bool init() override;

    // Lets one button, which may be null, be pressed through the overlay.
    static void setButtonPriority(CCButton* button);

    // Null when the script lacks the step.
    const NEWPILOTDATA* step() const;
    bool swallows() const { return m_swallow; }
    // The pilot and the step, such as "8/2".
    std::string describe() const override;

private:
    void loadUi();
    void addArrow(const NEWPILOTDATA& step);
    void addMirrored(std::string_view picture, Point at, bool mirrored);

    std::shared_ptr<const CNewPilotData> m_script;
    int m_pilotId;
    int m_stepIndex;
    bool m_swallow;
};

// Raises the button that leads on, if an overlay is shown.
void raiseForGuide(CCButton* button);
// Shows a step that swallows every touch but those on this button.
void guideTo(CCButton* button, int pilotId, int stepIndex);

}  // namespace tavik
