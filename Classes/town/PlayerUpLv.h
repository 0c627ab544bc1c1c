#pragma once

#include "engine/Layer.h"

namespace tavik {

/// Tells what the player's new level has brought.
class CCPlayerUpLv : public Layer {
public:
    /// What the popup's parts are looked up by. The rows' titles and values take 105 to 117 in turn, the premium
    /// and coin icons among them.
    enum Tag {
        kArrowTag = 99,
        kLightTag = 100,
        kBackgroundTag = 101,
        kHeadingTag = 102,
        kPanelTag = 103,
        kLevelsGainedTag = 105,
        kNewLevelTag = 107,
        kStrengthenCapTag = 109,
        kPowerTag = 111,
        kAwardTag = 113,
        kNewFunctionTag = 118,
        kNewFunctionIconTag = 119,
        kConfirmTag = 121
    };

    static CCPlayerUpLv* create() { return createNode<CCPlayerUpLv>(); }

    bool init() override;
    void onExit() override;

private:
    void addGains();
    void addNewFunction();
    void addTitle(std::string_view key, Point at, int tag);
    void addValue(std::string_view value, Point at, int tag);
    void removeUpLvUi();
};

}  // namespace tavik
