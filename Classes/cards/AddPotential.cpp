/*
 * Shows a popup in which the player slides to a number of brews and sees at once how many points
 * they are worth. The slider reports each change, which updates the stored count and two labels;
 * confirming sends that count to the server. The points shown are worked out here and are not part
 * of the request.
 */
#include "cards/AddPotential.h"

#include "cards/GrowthUi.h"
#include "core/MainScene.h"
#include "data/Backpacks.h"
#include "data/GrowthData.h"
#include "net/Request.h"
#include "widgets/ItemIcon.h"
#include "widgets/ProcessLayer.h"
#include "widgets/QuantitySlider.h"

namespace tavik {
namespace {

constexpr int kPriority = -10000;
constexpr int kPointsPerBrew = 20;
constexpr int kCloseTag = 11;
constexpr int kCountTag = 200;
constexpr int kPointsTag = 201;

}  // namespace

bool CAddPotential::init() {
    Layer::init();
    Node* panel = openModal(sprite("ui/tipsBg.png"), {.priority = kPriority});
    addTitle(panel, text("J_SHIYONG"));
    place(panel, getButton(kCloseButton, [this] { clearLayer(); }, {.priority = kPriority}), {482, 359},
          {.z = 1, .tag = kCloseTag});
    place(panel,
          getButton({"ui/buttonGreen1.png"}, [this] { confirm(); },
                    {.caption = text("P_QUEDING"), .priority = kPriority}),
          {266, 62});
    // The rows come before the slider because valueChanged writes to their labels without checking
    // that they exist.
    addGoods(panel);
    place(panel, quantitySlider({.minimum = 0,
                                 .maximum = static_cast<int>(goodsHeld(kGoodsId)),
                                 .priority = kPriority,
                                 .changed = [this](int count) { valueChanged(count); }}));
    return true;
}

void CAddPotential::addGoods(Node* panel) {
    Node* well = place(panel, nineSlice("ui/propertyBg.png", {360, 110}), {278, 269});
    place(well, sprite(getBoxNameBytag(0)), {57, 56});
    place(well, sprite("icon/goods/3001.png"), {57, 56});
    const auto addRow = [panel](std::string_view captionKey, float y, int tag) {
        place(panel, getLabel(text(captionKey), 20, kYellow, {150, 35}), {258, y});
        return place(panel, getLabel("0", 20, kYellow, {150, 35}), {350, y}, {.z = 1, .tag = tag});
    };
    m_countLabel = addRow("D_GOOSD_RSG", 283, kCountTag);
    m_pointsLabel = addRow("D_GOOSD_JQL", 248, kPointsTag);
}

void CAddPotential::valueChanged(int count) {
    m_count = count;
    m_countLabel->setString(std::to_string(count));
    // Three brews show as 60 points. The product is formed in 64 bits so that a large count cannot
    // overflow it.
    m_pointsLabel->setString(std::to_string(std::int64_t{count} * kPointsPerBrew));
}

void CAddPotential::confirm() {
    // The popup's buttons come before the spinner, which therefore cannot keep a second request out.
    if (CProcessLayer::current()) {
        return;
    }
    // The count is frozen at the moment of sending, so getUseCount still tells what was asked for
    // if the slider moves before the reply.
    m_useCount = m_count;
    request(Request::AddPotential).u16(m_cardKey).u16(common_getIdxByGoodsID(kGoodsId)).u16(m_useCount).sendAndWait();
}

void CAddPotential::clearLayer() {
    // The scene has to forget the popup before it closes, or it would keep a pointer to a screen
    // that is gone.
    scene().setAddPotential(nullptr);
    CModalLayer::clearLayer();
}

void CAddPotential::recPotentialData(CPackage& in) {
    auto& use = *CPotentialUseData::forceInstance();
    use.result = in.flag();
    use.cardKey = in.u16();
    use.potential = in.u16();
    if (CARDDATA* card = use.result ? getCardDataFromPackage(use.cardKey) : nullptr) {
        card->potential = use.potential;
        prompt(text("D_GOOSD_ADD10ARE"));
    }
    scene().replaceTrain(use.cardKey, GrowthEntrance::Lineup);
}

}  // namespace tavik
