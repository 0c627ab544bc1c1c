/*
 * Builds the arena screen and keeps its figures current. Entering loads the challenger data, opens
 * the screen and requests challengers for the current type. The screen is first laid out with
 * placeholder values; renewAllUi then fills in the standing, the possible gains and the challenger
 * list from the shared data. Choosing another tab changes the type in that same data and requests
 * challengers again, and leaving drops the scene's hold on it.
 */
#include "pvp/ArenaManage.h"

#include "core/MainScene.h"
#include "core/Ui.h"
#include "data/User.h"
#include "net/Request.h"
#include "pvp/AwardList.h"
#include "pvp/BuyFightNumberFrame.h"
#include "pvp/Defier.h"
#include "pvp/RnewDefier.h"
#include "widgets/Modal.h"

namespace tavik {
namespace {

constexpr int kPriority = 99;
constexpr int kPopupZ = 2;
// The gauge divides by this, while the label in renewVigorModule has the 10 written into its text.
// Both have to be changed together.
constexpr int kFullEnergy = 10;

// One row per arena type: its tab caption and what a defeat is shown to bring. Gains for a win are
// the same for all types and are not kept here.
struct TypeLook {
    ArenaType type;
    std::string_view captionKey;
    // Only shown: the server computes the real gains.
    std::string_view defeatPrestige;
    std::string_view defeatPoints;
};

// The order of the rows is the order of the tabs from left to right, and m_tabs uses the same
// index. A new type needs a larger array and a place for its tab.
constexpr std::array<TypeLook, 3> kTypes{{{ArenaType::Easy, "Q_JD", "+2", "-4"},
                                          {ArenaType::Normal, "W_PUTONG", "+4", "-3"},
                                          {ArenaType::Hard, "Q_KN", "+5", "-2"}}};

Label* cellLabel(std::string_view words, float width, Colour colour = kWhite, float size = 20) {
    return getLabel(words, size, colour, {width, 30}, Align::Left);
}

void askForChallengers(ArenaType type) {
    request(Request::ArenaChallengers).u8(type).sendAndWait();
}

}  // namespace

void enterArena() {
    // The data has to exist before the screen is created, because init refuses to build without
    // it. The last call also reads the current type from it.
    scene().loadDefierData();
    scene().replaceArena();
    askForChallengers(scene().getDefierData()->getDefierOtherData().type);
}

bool CArenaManage::init() {
    m_data = scene().shareDefierData();
    // addButtons reads the current type from this data, so the screen cannot be built without it.
    if (!m_data) {
        return false;
    }
    Layer::init();
    place(this, sprite("scene/203.jpg"), kWindowCentre, {.scale = 1.11f});
    place(this, dimLayer());
    place(this, sprite("ui/pkjjc.png"), {480, 600});
    addStanding();
    addGains();
    addButtons();
    return true;
}

void CArenaManage::addStanding() {
    Node* panel = place(this, nineSlice("ui/promptBoxBg.png", {225, 155}), {95, 525});
    // The positions below are relative to the node passed to place, so the gauge and rows move
    // along with their panel.
    Node* gauge = place(panel, sprite("ui/tilikuang2.png"), {140, 170});
    m_energyBar = place(gauge, progress("ui/energy2.png"), sizeOf(gauge).centre());
    m_energy = place(gauge, getLabel("0/0", 20), sizeOf(gauge).centre());
    place(panel, sprite("ui/pic_jl.png"), {40, 170});

    // Places a caption with a value label beside it and returns the value label, the part that
    // changes later. The rows are 34 apart, at 86, 52 and 18. The "010" is shown until
    // renewVigorModule sets the real figure.
    const auto addRow = [panel](const std::string& caption, float y) {
        place(panel, cellLabel(caption, 156), {100, y});
        return place(panel, cellLabel("010", 156), {195, y});
    };
    place(panel, cellLabel(text("TOWER_7"), 156), {100, 120});
    m_challengesLeft = place(panel, getLabel("010", 25, kWhite, {156, 30}), {181, 122});
    m_rank = addRow(text("Q_RANKINT"), 86);
    m_points = addRow(text("BOX_JIFEN") + ":", 52);
    m_prestige = addRow(text("P_PRESTIGE") + ":", 18);
    place(panel, sprite("ui/line.png"), {115, 111}, {.scale = 0.93f});
    place(panel, sprite("ui/playerjf.png"), {91, 63}, {.scale = 0.7f});
    place(panel, sprite("ui/honor1.png"), {91, 27}, {.scale = 0.7f});
}

void CArenaManage::addGains() {
    Node* panel = place(this, nineSlice("ui/promptBoxBg.png", {225, 130}), {849, 493});
    // Lays out one column and returns its two value labels. The shift moves the whole column: the
    // defeat heading stands at 110 + 105 = 215, the one for a win at 110.
    const auto addColumn = [panel](std::string_view headingKey, Colour colour, float shift) {
        place(panel, cellLabel(text(headingKey), 170, colour, 22), {110 + shift, 95});
        place(panel, sprite("ui/honor1.png"), {35 + shift, 68}, {.scale = 0.7f});
        place(panel, sprite("ui/playerjf.png"), {35 + shift, 27}, {.scale = 0.7f});
        return GainColumn{place(panel, cellLabel("+10", 170), {142 + shift, 55}),
                          place(panel, cellLabel("-10", 170), {142 + shift, 20})};
    };
    m_win = addColumn("Q_JJCSL", kYellow, 0);
    m_defeat = addColumn("Q_JJCSB", kCyan, 105);
    // The line is turned by 90 degrees, so its x scale shortens it from top to bottom.
    if (Node* divider = place(panel, sprite("ui/line.png"), {110, 65}, {.rotation = 90.0f})) {
        divider->setScaleX(0.55f);
    }
}

void CArenaManage::addButtons() {
    place(this, getButton({"ui/home.png"}, exit, {.priority = kPriority}), {885, 598});
    for (std::size_t index = 0; index < kTypes.size(); ++index) {
        constexpr ButtonLook kTabLook{"ui/backbutton1.png", "ui/tabbutton3.png", "ui/tabbutton3.png"};
        const ArenaType type = kTypes[index].type;
        // The current type's tab starts out disabled, which both marks it as chosen and stops a
        // needless request.
        const ButtonOptions options{.caption = text(kTypes[index].captionKey),
                                    .priority = kPriority,
                                    .disabled = type == m_data->getDefierOtherData().type};
        // The tabs are 157 apart, at x 246, 403 and 560, which leaves room for the refresh button
        // at 724.
        m_tabs[index] = place(this,
                              getButton(
                                  kTabLook, [this, type] { _selectType(type); }, options),
                              {246 + 157 * index, 45}, {.tag = type});
    }
    // The standing is fetched when the button is pressed, so the popup starts from the current
    // values and not from those at build time.
    const auto _renewCall = [this] { addChild(createNode<CRnewDefier>(m_data->getDefierOtherData()), kPopupZ); };
    const auto _buyFightNumberCall = [] { request(Request::ArenaChallengeOffer).sendAndWait(); };
    const ButtonOptions refresh{.caption = text("J_SHUAXIN"), .priority = kPriority, .pictureScale = 0.86f};
    place(this, getButton(kGreenButton, _renewCall, refresh), {724, 45});
    place(this, getButton({"ui/weeks.png"}, [this] { _awardCall(); }, {.priority = kPriority}), {323, 570});
    place(this, getButton({"ui/addpower.png"}, _buyFightNumberCall, {.priority = kPriority}), {203, 580});
}

void CArenaManage::renewAllUi() {
    renewVigorModule();
    renewCanGainModule();
    // The challenger list is rebuilt, not updated. The old node has to be removed before its
    // pointer is overwritten, and z 1 keeps the new one below the popups at kPopupZ.
    removeNode(m_challengers);
    m_challengers = place(this, createNode<CDefier>(m_data), {}, {.z = 1});
}

void CArenaManage::renewVigorModule() {
    const DEFIEROTHERDATA& standing = m_data->getDefierOtherData();
    m_challengesLeft->setString(std::to_string(standing.challengesLeft));
    // Red tells the player that no challenges are left.
    m_challengesLeft->setColour(standing.challengesLeft != 0 ? kGreen : kRed);
    m_rank->setString(std::to_string(standing.rank));
    m_points->setString(std::to_string(standing.points));
    m_prestige->setString(std::to_string(player().prestigeHistory));
    m_energy->setString(strFormat("%d/10", player().energy));
    if (m_energyBar) {
        // The cast keeps the division in floating point: an energy of 4 gives 40 percent.
        m_energyBar->setPercent(100.0f * static_cast<float>(player().energy) / kFullEnergy);
    }
}

void CArenaManage::renewCanGainModule() {
    // Looks up the row of the current type. Hard, for example, shows "+5" and "-2" for a defeat,
    // while a type missing from the table leaves both labels empty.
    const auto look = std::ranges::find(kTypes, m_data->getDefierOtherData().type, &TypeLook::type);
    m_win.prestige->setString("+20");
    m_win.points->setString("+5");
    m_defeat.prestige->setString(look == kTypes.end() ? "" : look->defeatPrestige);
    m_defeat.points->setString(look == kTypes.end() ? "" : look->defeatPoints);
}

void CArenaManage::loadBuyFightNumberUi(int bought, int remaining) {
    addChild(createNode<CBuyFightNumberFrame>(bought, remaining), kPopupZ);
}

void CArenaManage::_selectType(ArenaType type) {
    for (std::size_t index = 0; index < kTypes.size(); ++index) {
        // The chosen tab is disabled and the others are enabled again, so exactly one stays
        // marked.
        m_tabs[index]->setDisable(kTypes[index].type == type);
    }
    // The type is stored before the request, so a refresh triggered by the reply already shows the
    // gains of the new type.
    m_data->getDefierOtherData().type = type;
    askForChallengers(type);
}

void CArenaManage::_awardCall() {
    addChild(createNode<CAwardList>(m_data), kPopupZ);
}

void CArenaManage::exit() {
    // The scene's data is dropped on leaving, and enterArena loads it again next time.
    scene().setDefierData(nullptr);
    scene().replaceMain();
}

}  // namespace tavik
