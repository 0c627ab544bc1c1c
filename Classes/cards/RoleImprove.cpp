/*
 * Draws the star tree screen and lets the player spend stars and coins on the leading role.
 * _loadUI() sets up the bars and stars with filler texts, and refrashUI() replaces these with each
 * record that arrives. A tap on the big star runs _train(), which tests the stars, notes the price
 * in m_pendingCost, starts the animation and sends the request. The price is taken off the coins
 * only when the next record comes in. Training and leaving both need a first record.
 */
#include "cards/RoleImprove.h"

#include <algorithm>
#include <utility>

#include "core/MainScene.h"
#include "data/User.h"
#include "lineup/CardShow.h"
#include "net/Request.h"
#include "widgets/AttributeRows.h"
#include "widgets/Effects.h"

namespace tavik {
namespace {

constexpr int kPriority = 30;
constexpr std::string_view kBar = "ui/promptBoxBg.png";
constexpr std::string_view kStageStar = "tollgate/star2.png";
constexpr std::string_view kLitStar = "ui/yellowstar.png";

// The stations of the star path, from the background's centre. A star comes in on the right and leaves on the left.
constexpr Point kComing{103, -132};
constexpr Point kNext{0, -92};
constexpr Point kTrained{-103, -132};
constexpr Point kGone{-178, -92};
constexpr float kBigScale = 0.8f;
constexpr float kSmallScale = 0.704f;
constexpr int kFlyingStars = 6;

Label* arial(std::string_view words, float size = 19, Colour colour = kWhite) {
    return label(words, {.font = "Arial", .size = size, .colour = colour});
}

Label* addFromLeft(Node* bar, std::string_view words, Point at) {
    return place(bar, arial(words), at, {.anchor = Point{0, 0.5f}});
}

std::string gainText(std::uint32_t gainCode) {
    // A code of 152 means stat 2 and a gain of 15. A stat outside kMainStats gets no name, just
    // "+15".
    const auto stat = static_cast<Stat>(gainCode % 10);
    const bool named = std::ranges::find(kMainStats, stat) != kMainStats.end();
    return (named ? statName(stat) : "") + "+" + std::to_string(gainCode / 10);
}

}  // namespace

bool CRoleImprove::init() {
    Layer::init();
    _loadUI();
    return true;
}

Point CRoleImprove::fromCentre(Point offset) const {
    return sizeOf(m_background).centre() + offset;
}

void CRoleImprove::_loadUI() {
    // Without its background only the way home is shown.
    m_background = place(this, sprite("scene/204.jpg"), kWindowCentre, {.scale = 1.2f});
    _loadTopBar();
    _loadBottomBar();
    _loadStarsAndPath();
    place(this, getButton({"ui/home.png"}, [this] { _returnToMainTown(); }, {.priority = kPriority}), {890, 605});
}

void CRoleImprove::_loadTopBar() {
    Node* bar = place(m_background, nineSlice(kBar, {509, 58}), {285, 528}, {.z = 10});
    addFromLeft(bar, text("TREE_STARS_NUM"), {19, 29});
    place(bar, sprite(kStageStar), {134, 29}, {.scale = 0.4f});
    // Filler until refrashUI() brings the first record; the coins below are already real.
    m_starsLabel = place(bar, arial("9999/9999"), {200, 29});
    addFromLeft(bar, text("TREE_COINS_NUM"), {249, 29});
    place(bar, sprite("ui/jinbi.png"), {361, 29});
    m_coinsLabel = place(bar, arial(std::to_string(player().coins)), {443, 29});
}

void CRoleImprove::_loadBottomBar() {
    Node* bar = place(m_background, nineSlice(kBar, {736, 110}), {fromCentre({}).x, 72}, {.z = 10});
    place(bar, sprite("ui/line.png"), {368, 55});
    addFromLeft(bar, text("TREE_TRAIN_NUM"), {20, 27.5f});
    m_trainCountLabel = addFromLeft(bar, "9999", {140, 27.5f});
    addFromLeft(bar, text("J_XUYAO"), {247, 82.5f});
    place(bar, sprite(kStageStar), {315, 82.5f}, {.scale = 0.4f});
    m_starsNeededLabel = addFromLeft(bar, "99", {332, 82.5f});
    place(bar, sprite("ui/jinbi.png"), {393, 82.5f});
    m_coinsNeededLabel = addFromLeft(bar, "999999", {418, 82.5f});
    m_textLabel = place(bar, arial("loading...", 22, kYellow), {368, 27.5f});
    // The rows lie at 82.5, 55 and 27.5. Their order has to match that of IMPROVEDATA::totals,
    // which refrashUI() copies in by index.
    for (std::size_t row = 0; row < kMainStats.size(); ++row) {
        const float y = 82.5f - 27.5f * static_cast<float>(row);
        place(bar, arial(statName(kMainStats[row]), 19, kCream), {590, y});
        m_totalLabels[row] = place(bar, arial("+99999", 19, kGreen), {649, y});
    }
    Node* plate = place(bar, nineSlice(kBar, {117, 34}), {368, 122});
    m_gainLabel = place(plate, arial("Attack+99", 18, kYellow), {58, 17});
}

void CRoleImprove::_loadStarsAndPath() {
    place(m_background, particles("particles/baoxiang.plist"), fromCentre(kNext), {.z = 2});
    place(m_background, sprite("ui/starpath.png"), fromCentre({0, -117}), {.z = 2, .scale = 0.8f});
    m_bigStar = place(m_background, sprite("ui/blackstar.png"), fromCentre(kNext), {.z = 2, .scale = kBigScale});
    m_smallStar = place(m_background, sprite(kLitStar), fromCentre(kTrained), {.z = 2, .scale = kSmallScale});
    // A button without a picture, 96 by 96, lies over the big star and takes its taps.
    place(m_background, getButton(nullptr, [this] { _train(); }, {.priority = kPriority, .size = Size{96, 96}}),
          fromCentre(kNext), {.z = 2});
}

void CRoleImprove::refrashUI(IMPROVEDATA record) {
    // Stored first, since _showCard() reads m_improveData.
    const IMPROVEDATA& data = m_improveData.emplace(std::move(record));
    _showCard();
    // exchange() clears the price, so a training is charged once and a record that follows no
    // training costs nothing. The cap keeps the unsigned coins from wrapping: 300 due from 250
    // leaves 0. The coin label is set after this, so it shows the new balance.
    player().coins -= std::min(std::exchange(m_pendingCost, 0), player().coins);

    m_starsLabel->setString(std::to_string(data.stars) + "/" + std::to_string(data.starsTotal));
    m_coinsLabel->setString(std::to_string(player().coins));
    m_trainCountLabel->setString(std::to_string(data.trainCount));
    m_starsNeededLabel->setString(std::to_string(data.starsNeeded));
    m_coinsNeededLabel->setString(std::to_string(data.coinsNeeded));
    m_textLabel->setString(data.text);
    m_gainLabel->setString(gainText(data.gainCode));
    for (std::size_t row = 0; row < m_totalLabels.size(); ++row) {
        m_totalLabels[row]->setString(std::to_string(data.totals[row]));
    }
}

void CRoleImprove::_showCard() {
    CCardShow* view = CCardShow::Create(m_improveData->pictureName);
    if (view) {
        view->ResetFrame(m_improveData->quality);
        view->setStage(m_improveData->stage);
        view->setVocational(m_improveData->vocation);
    }
    removeNode(m_cardShow);
    m_cardShow = place(m_background, view, fromCentre({}), {.z = 1, .scale = 0.6f});
}

// Whether the coins suffice is left to the server.
void CRoleImprove::_train() {
    if (!m_improveData) {
        return;
    }
    if (m_improveData->stars < m_improveData->starsNeeded) {
        return prompt(text("TOWER_17"));
    }
    // Kept apart from the record, because the next one overwrites coinsNeeded.
    m_pendingCost = m_improveData->coinsNeeded;
    _playStarsAnimation();
    request(Request::TrainStarTree).sendAndWait();
}

void CRoleImprove::_playStarsAnimation() {
    prompt(text("TREE_IMPROVE") + gainText(m_improveData->gainCode));
    // The stars start 0.1 s apart and fly for 0.2 s, so the sixth lands at 0.5 + 0.2 = 0.7 s. Each
    // stays hidden until its turn and removes itself at the end.
    for (int star = 0; star < kFlyingStars; ++star) {
        animate(place(m_background, sprite(kStageStar), {150, 528}, {.z = 3, .scale = 0.4f, .visible = false}),
                sequence(delay(0.1f * static_cast<float>(star)), showSelf(), moveTo(0.2f, fromCentre({0, -100})),
                         removeSelf()));
    }
    const Action flash = sequence(scaleTo(0, 0.5f), scaleTo(0.2f, 1.5f));
    animate(place(m_background, sprite(kLitStar), fromCentre(kNext), {.z = 4, .scale = 0.5f}),
            sequence(repeat(flash, 4), removeSelf()));
    // Four flashes of 0.2 s end at 0.8 s, so the path moves once the flying stars and the flash
    // are gone.
    after(0.9f, [this] { moveStarsAlongPath(); });
}

// Three stars move at once for 0.3 s, and the end looks like the start. A copy flies from the
// middle to the trained place and goes; the small star fades out to the left, then is put back
// there at its old size; the big star jumps to the right and grows into the middle. That leaves
// both lasting stars where the next training needs them.
void CRoleImprove::moveStarsAlongPath() {
    constexpr float kSeconds = 0.3f;
    animate(place(m_background, sprite(kLitStar), fromCentre(kNext), {.z = 2, .scale = kSmallScale}),
            sequence(moveTo(kSeconds, fromCentre(kTrained)), removeSelf()));
    animate(m_smallStar,
            sequence(spawn(moveTo(kSeconds, fromCentre(kGone)), scaleTo(kSeconds, 0.4928f), fadeOut(kSeconds)),
                     placeAt(fromCentre(kTrained)), scaleTo(0, kSmallScale), fadeIn(0)));
    animate(m_bigStar, sequence(placeAt(fromCentre(kComing)), scaleTo(0, kSmallScale),
                                spawn(moveTo(kSeconds, fromCentre(kNext)), scaleTo(kSeconds, kBigScale))));
}

void CRoleImprove::_returnToMainTown() {
    // The request needs the card's key, so without a record the button does nothing.
    if (m_improveData) {
        request(Request::CardUpdates).u16(m_improveData->cardKey).u16(0).send();
        scene().replaceMain();
    }
}

}  // namespace tavik
