#pragma once

#include "engine/Layer.h"

namespace tavik {

/// Tells what the player's new level has brought.
class CCPlayerUpLv : public Layer {
public:
    static CCPlayerUpLv* create() { return createNode<CCPlayerUpLv>(); }

    bool init() override;
    void onExit() override;

private:
    void addGains();
    void addNewFunction();
    void addTitle(std::string_view key, Point at);
    void addValue(std::string_view value, Point at);
    void removeUpLvUi();
};

}  // namespace tavik
