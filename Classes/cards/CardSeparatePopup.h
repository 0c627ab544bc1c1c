#pragma once

#include <vector>

#include "data/Records.h"
#include "engine/Layer.h"

namespace tavik {

/// The goods that a resolved card gave. From `init` on it takes every touch; the goods follow when the burst is over.
class CCardSeparatePopup : public Layer {
public:
    explicit CCardSeparatePopup(std::vector<ARTICLEDATA> items) : m_items(std::move(items)) {}

    bool init() override;

    /// Where that many goods lie on a background of that size. Nowhere, when they are more than two rows hold.
    static std::vector<Point> layOut(int count, Size background);

private:
    void loadStaticUI();
    void ClosebtnCall();

    std::vector<ARTICLEDATA> m_items;
};

}  // namespace tavik
