/*
 * Shows the players who hold a wanted chip and starts a fight against the chosen one.
 * `receiveData` must run before `loadUi`, which builds one column for each target it read. A
 * column's button goes to `lootFrame`, which checks truce and energy and opens the pop-up; the
 * pop-up's button goes to `lootRequest`, which sends the fight. The refresh button starts locked
 * and is freed by a count of seconds.
 */
#include "holy/LoatChip.h"

#include "core/Percent.h"
#include "core/Ui.h"
#include "data/User.h"
#include "holy/HolyGuide.h"
#include "holy/ReceiveHolyMonsterAllData.h"
#include "holy/RecoverVigor.h"
#include "net/Request.h"
#include "widgets/ItemIcon.h"
#include "widgets/Modal.h"

namespace tavik {
namespace {

// The numbers fall from the screen to its buttons, the target buttons, the pop-up and the pop-up's
// buttons. Keep that order when changing one.
constexpr int kPriority = 80;
constexpr int kButtonPriority = 79;
constexpr int kTargetPriority = -128;
constexpr int kPopupPriority = -130;
constexpr int kPopupButtonPriority = -131;
constexpr int kRefreshLockSeconds = 3;
constexpr int kCardsPerTarget = 3;

bool isGuided() {
    return player().guideState == GuideState::HolyOpened;
}

// The level is the key of the list, read before this call. Braces evaluate their members from left
// to right, so the order written here is the order of reading: id, rank, name. Reordering the
// fields of `LOOTCHIPDATA` would affect it.
LOOTCHIPDATA readTarget(CPackage& in, int level) {
    LOOTCHIPDATA target{.level = level, .playerId = in.u32(), .rank = in.u16(), .name = in.text(kNameWidth)};
    bool ended = false;
    for (int number = 0; number < kCardsPerTarget; ++number) {
        LOOTCHIPDATA::Card card{in.text(kIconWidth), in.u8()};
        // A quality of 0 ends the cards, yet all three are still read, or the truce byte would be
        // taken from the wrong place. Qualities 3, 0, 2 leave one card.
        ended = ended || card.quality == 0;
        if (!ended) {
            target.cards.push_back(std::move(card));
        }
    }
    target.underTruce = in.u8() == 1;
    return target;
}

// With a full pack nothing is sent. Otherwise the target and the chip are noted in the shared
// data, which outlives this screen, before the request goes out.
void lootRequest(std::uint32_t playerId, int chipId) {
    if (player().goodsCount >= kPackSize) {
        return prompt(text("ITEM_PACKAGEFULL"));
    }
    holyData().getLootChipBack().playerId = playerId;
    holyData().getLootChipBack().chipId = chipId;
    statisticalData("LOOT", "", 1);
    request(Request::PlunderFight).u32(playerId).u16(chipId).sendAndWait();
}

// The pop-up that asks for the final tap before the fight. It takes plain ids, so it does not
// depend on the target's entry.
class CLootFrame : public CModalLayer {
public:
    // The dimmer and the panel lie on the screen, which finds them by their tags.
    CLootFrame(Node* screen, std::uint32_t playerId, int chipId) {
        Node* panel = openModal(
            sprite("ui/tipsBg.png"),
            {.priority = kPopupPriority, .at = {480, 325}, .z = 2, .shadeZ = 1, .host = screen, .tagged = true});
        addTitle(panel, text("SS_QIANGDUO"), {268, 410}, {268, 410}, {});
        // The ids are captured by value, since the constructor's parameters are gone by the time
        // of the tap.
        place(panel,
              getButton(kPlainButton, [=] { lootRequest(playerId, chipId); },
                        {.caption = text("Q_CHALLENGE"),
                         .fontSize = 30,
                         .priority = kPopupButtonPriority,
                         .id = static_cast<int>(playerId)}),
              {268, 78});
        // During the guide the cross is disabled, which leaves the challenge as the way on.
        place(panel,
              getButton(kCloseButton, [this] { exit(); }, {.priority = kPopupButtonPriority, .disabled = isGuided()}),
              {500, 380});
        place(panel, nineSlice("ui/promptBoxBg1.png", {435, 190}), {268, 225});
        place(panel, getLabel(text("SS_ROUSL"), 24, kWhite, {400, 70}), {258, 255});
        place(panel, sprite("ui/pic_jl.png"), {220, 210});
        // Just a label beside the picture that `loadEnergy` also uses; opening the pop-up does not
        // lower the energy.
        place(panel, getLabel("-1", 26, kWhite, {120, 90}, Align::Left), {315, 180});
    }
};

}  // namespace

bool CLoatChip::init() {
    Layer::init();
    claimTouches(kPriority);
    return true;
}

// The reads follow the layout of the reply: chip id, chip name, then the targets, each with a
// 16-bit level before its fields.
void CLoatChip::receiveData(CPackage& in) {
    m_chipId = in.u16();
    m_chipName = in.text(kNameWidth);
    m_targets = in.list<std::uint16_t>([&in](int level) { return readTarget(in, level); });
}

void CLoatChip::loadUi() {
    place(this, sprite("ui/tipBgForSure.jpg"), kWindowCentre, {.scale = 1.1f});
    Node* title = place(this, nineSlice("ui/promptBoxBg1.png", {215, 50}), kWindowCentre + Point{-170, 265});
    place(title, getLabel(m_chipName, 22, kCream), sizeOf(title).centre());

    m_refreshLock = kRefreshLockSeconds;
    const auto reNewLootChip = [this] { request(Request::PlunderTargets).u16(m_chipId).sendAndWait(); };
    // Starts disabled with the caption "3"; `regainRefreshBut` counts it down and enables it.
    m_refreshButton = getButton(kGreenAshButton, reNewLootChip,
                                {.caption = std::to_string(m_refreshLock),
                                 .fontSize = 22,
                                 .priority = kButtonPriority,
                                 .pictureScale = 0.7f,
                                 .disabled = true});
    place(this, m_refreshButton.get(), kWindowCentre + Point{-6, 265}, {.z = 1, .tag = kRefreshTag});
    schedule(&CLoatChip::regainRefreshBut, 1);

    loadEnergy();
    place(this, getButton(kCloseButton, [] { scene().loadHolyUi(false); }, {.priority = kButtonPriority}),
          kWindowCentre + Point{440, 275});
    for (int index = 0; index < std::ssize(m_targets); ++index) {
        // Columns stand 180 apart: index 0 at 365 left of the centre, index 3 at 175 right of it.
        addTarget(m_targets[index], index, kWindowCentre + Point{-365 + 180 * index, 15});
    }
    if (isGuided()) {
        showHolyStep(HolyStep::PickTarget);
    }
}

void CLoatChip::loadEnergy() {
    place(this, sprite("ui/pic_jl.png"), kWindowCentre + Point{-428, 265});
    Node* groove =
        place(this, sprite("ui/tilikuang.png"), kWindowCentre + Point{-342, 265}, {.z = 1, .tag = kEnergyTag});
    const Point middle = sizeOf(groove).centre();
    // Bar and text are both made from the energy at this moment and are not updated later by this
    // class.
    place(groove, progress("ui/energy.png", percentOf(player().energy, kMaxEnergy), Fill::FromLeft), middle,
          {.tag = 1});
    place(groove, getLabel(strFormat("%d/%d", player().energy, kMaxEnergy), 20), middle, {.tag = 2});
}

void CLoatChip::addTarget(const LOOTCHIPDATA& target, int index, Point at) {
    constexpr Size kLine{250, 90};
    Node* column = place(this, nineSlice("ui/promptBoxBg1.png", {175, 430}), at);
    place(column, fitText(getLabel(target.name, 22, kCream, {165, 28})), {90, 410});
    // A blank after the caption, as on the rank's line, so that the two do not read as one word.
    place(column, getLabel(text("J_DENGJI") + strFormat(" %d", target.level), 20, kWhite, kLine, Align::Left),
          {140, 343});
    place(column, getLabel(text("SS_PAIMING") + strFormat(" %d", target.rank), 20, kWhite, kLine, Align::Left),
          {140, 313});
    // Cards go downwards in steps of 102, at 280, 178 and 76. `readTarget` keeps no more than
    // three.
    Point cardAt{88, 280};
    for (const LOOTCHIPDATA::Card& card : target.cards) {
        getBoxFrameByTag(card.quality, column, cardAt, 0);
        place(column, sprite("icon/card/" + card.iconFile), cardAt, {.z = 1});
        cardAt.y -= 102;
    }
    // The handler holds its own copy of the target, so it does not rely on the reference passed
    // in.
    place(column,
          getButton(kGreenButton, [this, target] { lootFrame(target); },
                    {.caption = text("SS_QIANGDUO"), .fontSize = 30, .priority = kTargetPriority, .id = index}),
          {88, -40});
}

// Called once a second. The lock goes from 3 to 2 and 1, each shown on the button, and at 0 the
// button is enabled. Unscheduling stops the count there.
void CLoatChip::regainRefreshBut() {
    if (--m_refreshLock > 0) {
        return m_refreshButton->setCaption(std::to_string(m_refreshLock));
    }
    unschedule(&CLoatChip::regainRefreshBut);
    m_refreshButton->setDisable(false);
    m_refreshButton->setCaption(text("J_SHUAXIN"));
}

// The target's truce is checked first, then the player's energy, and either one ends the attempt.
// The player's own truce merely brings a prompt, and the pop-up still opens.
void CLoatChip::lootFrame(const LOOTCHIPDATA& target) {
    if (target.underTruce) {
        return prompt(text("LD_DUISHOUMIANZHAN"));
    }
    if (player().energy == 0) {
        return offerEnergy(VigorOpener::ChipPlunder);
    }
    if (holyData().getOnlyData().truceSeconds > 0) {
        prompt(text("LD_LVTISHI"));
    }
    place(this, make<CLootFrame>(this, target.playerId, m_chipId), {}, {.z = 2});
    if (isGuided()) {
        // The guide moves on after the pop-up is there, since its next step concerns the challenge
        // button.
        showHolyStep(HolyStep::Challenge);
    }
}

}  // namespace tavik
