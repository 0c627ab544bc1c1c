/*
 * Shows a list of goods in one or two rows on a panel that pops in after a delay. `init` only
 * claims the touches and schedules `loadStaticUI`, which picks the panel by the number of goods,
 * takes the positions from `layOut` and fills one cell for each. Closing removes the popup and
 * clears the scene's pointer to it.
 */
#include "cards/CardSeparatePopup.h"

#include "backpack/PageText.h"
#include "core/MainScene.h"
#include "core/Ui.h"
#include "widgets/ItemIcon.h"
#include "widgets/Modal.h"

namespace tavik {
namespace {

constexpr int kPriority = -10000;
constexpr int kMostInOneRow = 3;
constexpr int kMostOnSmallPanel = 6;
constexpr int kMostShown = 11;
// A soul shows its mark, whatever its id; other goods from the first id to the last show their count.
constexpr int kFirstCountedId = 2000;
constexpr int kLastCountedId = 2999;

void createCell(Node* background, const ARTICLEDATA& goods, Point at) {
    place(background, sprite(getBoxNameBytag(goods.quality)), at);
    Sprite* icon = place(background, sprite(goods.iconFile), at);
    place(background, fitLine(getLabel(goods.name, 22, kWhite, {160, 45}), 160), at - Point{5, 72});
    if (goods.kind == GoodsKind::Soul) {
        place(icon, sprite("ui/hunpo.png"), {18, 17});
    } else if (goods.goodsId >= kFirstCountedId && goods.goodsId <= kLastCountedId) {
        place(icon, getLabel(std::to_string(goods.count), 22, kWhite, {160, 45}), {6, -1});
    }
}

}  // namespace

bool CCardSeparatePopup::init() {
    Layer::init();
    scheduleOnce(&CCardSeparatePopup::loadStaticUI, 2);
    claimTouches(kPriority);
    return true;
}

// Columns divide the width evenly in whole numbers: three goods on a width of 480 stand at x 120,
// 240 and 360. A count of zero gives no places.
std::vector<Point> CCardSeparatePopup::layOut(int count, Size background) {
    const int width = static_cast<int>(background.width);
    const int height = static_cast<int>(background.height);
    std::vector<Point> places;
    const auto addRow = [&](int length, int y) {
        for (int column = 1; column <= length; ++column) {
            const int x = width / (length + 1) * column;
            places.push_back({static_cast<float>(x), static_cast<float>(y)});
        }
    };
    if (count <= kMostInOneRow) {
        addRow(count, height / 2);
    } else if (count <= kMostShown) {
        const bool small = count <= kMostOnSmallPanel;
        // The upper row takes the odd one, so five goods split into three and two. On a small
        // panel 300 high, the rows lie at y 230 and 140.
        addRow(count - count / 2, 2 * (height / 3 + (small ? 15 : 0)));
        addRow(count / 2, height / 3 + (small ? 40 : 0));
    }
    return places;
}

void CCardSeparatePopup::loadStaticUI() {
    const int count = static_cast<int>(m_items.size());
    const bool small = count <= kMostOnSmallPanel;
    // The goods come in over the list they were taken from, which would otherwise read through around the panel.
    place(this, dimLayer());
    // Without its background nothing of it shows on the shade, and nothing closes it.
    Node* background =
        place(this, sprite(small ? "ui/tipsBg.png" : "ui/uiback.png"), small ? Point{480, 292} : kWindowCentre);
    if (small) {
        addTitle(background, text("P_PZ_HD"));
    }
    place(background,
          getButton(kGreenButton, [this] { ClosebtnCall(); },
                    {.caption = text("P_QUEDING"), .fontSize = 30, .priority = kPriority}),
          small ? Point{266, 65} : Point{408, 69});

    const std::vector<Point> places = layOut(count, sizeOf(background));
    // Bounded by the places and not by the goods: with more than eleven goods there are no places,
    // and the panel appears with its button but no cells.
    for (std::size_t index = 0; index < places.size(); ++index) {
        createCell(background, m_items[index], places[index]);
    }
    popIn(background);
}

// No member is used after the removal, because the parent may have held the last reference to the
// popup.
void CCardSeparatePopup::ClosebtnCall() {
    removeFromParent();
    scene().setCardSeparatePopup(nullptr);
}

}  // namespace tavik
