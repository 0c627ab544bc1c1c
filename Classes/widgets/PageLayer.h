#pragma once

#include "engine/Layer.h"

namespace tavik {

// A row of dots, one for each page.
class PageLayer : public Layer {
public:
    // The current page counts from 0.
    void showPageIndicator(int current, int count);
};

}  // namespace tavik
