/*
 * Runs the screen that pages through the holy monsters, sends the player after their chips, and
 * composes or raises a monster. `initial` has to come before `loadUi`, as it picks `m_index`, from
 * which the rest is drawn. `loadUi` makes the nodes with empty labels, and `renewSlotPlace` fills
 * them from `holyData()`. The buttons send requests, and the methods that handle the replies read
 * the shared data again and redraw. Two clocks, for the truce and for the selected monster, are
 * polled by `updataTime`.
 */
#include "holy/HolyMonster.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/Saturating.h"
#include "core/Ui.h"
#include "data/Backpacks.h"
#include "holy/HolyDetails.h"
#include "holy/HolyGuide.h"
#include "holy/HolyRules.h"
#include "holy/ReceiveHolyMonsterAllData.h"
#include "lineup/LineupGuide.h"
#include "net/Request.h"
#include "tables/HolyDatbase.h"
#include "widgets/Effects.h"
#include "widgets/FlipFrame.h"

namespace tavik {
namespace {

// These values travel as the first byte of the two collecting requests, so they are part of the
// message.
enum class Collect : std::uint8_t { Compose = 1, LevelUp = 2 };
enum Clock : unsigned { kTruceClock = 1, kMonsterClock = 2 };

// Counted from 0, so this is the third chip of the selected monster. `drawPage` notes its button
// and `breakGuide` raises it.
constexpr std::size_t kGuidedChip = 2;
// With 1 to 5 left on the countdown the guide shows its waiting step; with 6 it points at the main
// button.
constexpr int kLongestGuidedCountdown = 5;
constexpr Point kMainButtonAt = kWindowCentre + Point{370, -240};
// The widest a monster's name may be before `monsterRenew` shrinks it.
constexpr float kValueWidth = 94;

// Buttons run to the right in steps of 103: index 0 lies 220 left of the centre, index 5 lies 295
// right of it.
Point monsterButtonAt(int index) {
    return kWindowCentre + Point{-220 + 103 * index, 260};
}

/// Empty for a number of chips that the octagon has no places for.
std::span<const Point> chipPlaces(std::size_t chips) {
    // The places follow the order of the monster's chips. The arrays are static because the
    // returned span only points at them.
    static constexpr std::array<Point, 4> kFour{{{-145, 90}, {170, 90}, {170, -205}, {-145, -205}}};
    static constexpr std::array<Point, 5> kFive{{{-200, 20}, {0, 130}, {190, 20}, {127, -205}, {-142, -205}}};
    static constexpr std::array<Point, 6> kSix{{{-190, 60}, {0, 130}, {200, 60}, {200, -150}, {0, -245}, {-190, -150}}};
    // The array sizes serve as case labels, so two arrays of one length would not compile. With
    // the empty default, `drawPage` shows the monster without chip slots.
    switch (chips) {
        case kFour.size(): return kFour;
        case kFive.size(): return kFive;
        case kSix.size(): return kSix;
        default: return {};
    }
}

// Builds the icon of a monster button, with the level in its corner. A monster at level 0, not
// composed yet, gets an extra cover over the picture.
Node* HolySprite(const HOLYMONSTERDATA& monster) {
    Node* frame = sprite("ui/propsBg1.png");
    place(frame, sprite(strFormat("icon/holymonsters/%d.png", monster.monsterId)), {53, 53});
    place(frame, sprite("ui/numBg.png"), {24, 20});
    place(frame, getLabel(std::to_string(monster.level), 20, kWhite, {36, 40}), {22, 12});
    if (monster.level == 0) {
        place(frame, nineSlice("ui/time.png", {106, 106}), {53, 53});
    }
    return frame;
}

// Sums the chips of all the monsters, not just the selected one. A plain `+` on `int` could
// overflow, which is undefined.
int chipsHeld() {
    int total = 0;
    for (const HOLYMONSTERDATA& monster : holyData().getAllMonsterData()) {
        for (const CHIPDATA& chip : monster.chips) {
            total = addSaturated(total, chip.count);
        }
    }
    return total;
}

std::string nameOf(const HOLYMONSTERDATA& monster) {
    return text(strFormat("SSID_%d", monster.monsterId));
}

bool isGuideAt(GuideState state) {
    return player().guideState == state;
}

}  // namespace

CHolyMonster::CHolyMonster() : CHolyCarousel(kHolyMonsterCount, 0.1f) {}

bool CHolyMonster::init() {
    Layer::init();
    // The clocks are looked at once a second, so an ended one may be noticed up to a second late.
    schedule(&CHolyMonster::updataTime, 1);
    return true;
}

void CHolyMonster::initial(bool selectFirst) {
    for (HOLYMONSTERDATA& monster : holyData().getAllMonsterData()) {
        if (monster.lacksChip()) {
            // Without a full set of chips neither a countdown nor a finished one may show. This
            // writes to the shared list, before `loadUi` reads it.
            monster.countdown = 0;
            monster.ready = false;
        }
    }
    // `lootChipRequest` left this index in the shared data, which outlives the screen.
    m_index = selectFirst ? 0 : holyData().getLootChipBack().monsterIndex;
}

// Writing to the result does not reach `holyData()`; `updataTime` goes through `monsterAt` for
// that reason.
HOLYMONSTERDATA CHolyMonster::selected() const {
    const HOLYMONSTERDATA* monster = holyData().monsterAt(m_index);
    return monster ? *monster : HOLYMONSTERDATA{};
}

void CHolyMonster::loadUi() {
    const bool guided = player().guideState >= GuideState::FriendsDone && player().guideState < GuideState::HolyDone;
    loadPages({0, -50});
    loadInfo();
    loadTruceRow();
    loadButtons();
    m_marker = place(this, effectForever("selecticon"), monsterButtonAt(m_index), {.z = 10});
    // `renewFigures` uses the marker, the labels and the main button without checking them, so all
    // of them have to exist by now.
    renewSlotPlace();
    if (guided) {
        // Judging comes first: it moves the guide on from `FriendsDone`, a state that `breakGuide`
        // would treat as the chip step.
        guidanceJudge();
        breakGuide();
    }
}

void CHolyMonster::loadInfo() {
    Node* groove =
        place(this, sprite("ui/tilikuang2.png"), kWindowCentre + Point{-382, 295}, {.z = 1, .tag = Tag::ExpFrame});
    m_expBar = place(groove, progress("ui/jygreen2.png", 0, Fill::FromLeft), sizeOf(groove).centre(), {.tag = 1});
    m_exp = place(groove, getLabel("", 20), sizeOf(groove).centre(), {.tag = 2});

    place(this, nineSlice("ui/promptBoxBg.png", {185, 155}), kWindowCentre + Point{-382, 202}, {.z = 3});
    place(this, sprite("ui/line.png"), kWindowCentre + Point{-382, 192}, {.z = 3, .scale = 0.8f});
    // Lays out a caption with an empty value label 78 to its right and returns the value. Both are
    // anchored at their left edge, so longer text grows to the right.
    const auto row = [this](std::string_view captionKey, float y, Tag tag) {
        const Point start = kWindowCentre + Point{-466, y};
        place(this, getLabel(text(captionKey) + ":", 17, kCream), start, {.z = 4, .anchor = Point{0, 0.5f}});
        return place(this, getLabel("", 22), start + Point{78, 0}, {.z = 4, .tag = tag, .anchor = Point{0, 0.5f}});
    };
    m_name = row("SS_SHENGSHOU", 242, Tag::Name);
    m_level = row("P_LEVEL", 212, Tag::Level);
    m_composed = row("LK_HECHENG", 172, Tag::Composed);
    m_chipTotal = row("P_PZ_SP", 142, Tag::ChipTotal);
}

void CHolyMonster::loadTruceRow() {
    place(this, nineSlice("ui/promptBoxBg.png", {185, 75}), kWindowCentre + Point{-382, 90}, {.z = 3});
    place(this, sprite("ui/peiyuanbj.png"), kWindowCentre + Point{-372, 87}, {.z = 3});
    const auto buyOrUseToken = [] { scene().loadNotFightFrame(TokenKind::Truce); };
    // The button has no look of its own, just a touch area of 60 by 80. The picture is its child,
    // so the wiggle leaves that area still.
    Node* button = getButton(nullptr, buyOrUseToken, {.priority = kButtonPriority, .size = Size{60, 80}});
    place(this, button, kWindowCentre + Point{-442, 90}, {.z = 4});
    // Each swing turns back by the same 15 degrees, so repeating it adds up no tilt. One round
    // takes 0.8 seconds for two wiggles and 2 for the pause.
    const Action wiggle = sequence(rotateBy(0.2f, 15), rotateBy(0.2f, -15));
    animate(place(button, sprite("ui/mianzhan.png")), repeatForever(sequence(wiggle, wiggle, delay(2))));

    if (const std::uint32_t seconds = holyData().getOnlyData().truceSeconds) {
        loadNotFightTime(seconds);
    } else {
        showNoTruce();
    }
}

void CHolyMonster::loadButtons() {
    // Stops at the first index without a monster, so entry i of `m_monsterButtons` belongs to
    // monster i and the list may be shorter than `kHolyMonsterCount`.
    for (int index = 0; index < kHolyMonsterCount && holyData().monsterAt(index); ++index) {
        CCButton* button = getButton(HolySprite(*holyData().monsterAt(index)), [this, index] { upHolyMonster(index); },
                                     {.priority = kButtonPriority, .id = index});
        m_monsterButtons.emplace_back(
            place(this, button, monsterButtonAt(index), {.z = 3, .tag = static_cast<int>(Tag::FirstMonster) + index}));
    }
    place(this, getButton(ButtonLook{"ui/home.png"}, [] { scene().replaceMain(); }, {.priority = kButtonPriority}),
          kWindowCentre + Point{410, 260}, {.z = 3});

    const auto addButton = [this](std::string caption, Point at, OnClick onClick, int tag = -1) {
        const ButtonOptions options{.caption = std::move(caption), .priority = kButtonPriority};
        return place(this, getButton(kGreenAshButton, std::move(onClick), options), at, {.z = 3, .tag = tag});
    };
    addButton(text("SS_XIANGQING"), kWindowCentre + Point{370, -40}, [this] { describeHolyMonsterData(); });
    m_summonButton = addButton(text("SS_ZHAOHUAN"), kWindowCentre + Point{370, -140}, [] { scene().loadAltar(); });
    // The caption is a label of its own, so that `upLvRenewState` can hide it while the button
    // stays in view.
    m_mainButton = addButton(
        "", kMainButtonAt, [this] { groundOrUp(); }, static_cast<int>(Tag::MainButton));
    m_mainCaption = place(this, getLabel("", 32), kMainButtonAt, {.z = 4, .tag = Tag::MainCaption});
}

void CHolyMonster::drawPage(Node* page, int index) {
    // The monster's picture lies on the octagon itself, under its chips.
    Node* octagon = page->getParent();
    // The picture is no child of `page`, so it has to be taken off by its tag, or each redraw
    // would add another.
    octagon->removeChildByTag(kPictureTag);
    const HOLYMONSTERDATA* monster = holyData().monsterAt(index);
    // The old picture is gone by now, so an index without a monster leaves the octagon bare.
    if (!monster) {
        return;
    }
    place(octagon, sprite(strFormat("ui/%d.png", monster->monsterId)), {0, -40}, {.tag = kPictureTag});
    // The span is either as long as the chip list or empty, which keeps `chips[number]` in range.
    const std::span<const Point> places = chipPlaces(monster->chips.size());
    for (std::size_t number = 0; number < places.size(); ++number) {
        const CHIPDATA& chip = monster->chips[number];
        Node* slot = place(page, sprite("ui/shenshousuipian.png"), places[number], {.z = 1, .scale = 0.9f});
        // The goods id is copied into the handler, so a later tap does not depend on the chip's
        // entry in the list.
        CCButton* button =
            getButton(sprite("icon/goods/" + chip.iconFile), [this, id = chip.goodsId] { lootChipRequest(id); },
                      {.priority = kButtonPriority, .id = chip.goodsId});
        place(slot, button, {68, 68}, {.z = 1, .tag = kChipButtonTag});
        place(slot, getLabel(std::to_string(chip.count), 22), {68, 30}, {.z = 1, .tag = kChipCountTag});
        // A chip of which none is held stays in its slot under a dark cover.
        if (chip.count == 0) {
            place(slot, sprite("ui/black.png"), {68, 68}, {.z = 3});
        }
        // The index is compared because other pages are drawn here too, and their third chip must
        // not replace the guided one.
        if (number == kGuidedChip && index == m_index) {
            m_guidedChip = button;
        }
    }
}

// After a turn the figures follow the new `m_index`; with `turned` false nothing changes. The
// front page is not redrawn from here.
void CHolyMonster::callHolyDataUp(bool turned) {
    if (turned) {
        renewFigures();
    }
}

void CHolyMonster::renewSlotPlace() {
    renewFigures();
    drawFront();
}

// One copy of the monster feeds all three parts, so they show the same state.
void CHolyMonster::renewFigures() {
    const HOLYMONSTERDATA monster = selected();
    m_marker->setPosition(monsterButtonAt(m_index));
    expDataRenew(monster);
    monsterRenew(monster);
    upLvRenewState(monster);
}

// With 30 of 120 the bar stands at 25 and the text reads "30/120".
void CHolyMonster::expDataRenew(const HOLYMONSTERDATA& monster) {
    if (m_expBar) {
        m_expBar->setPercent(holyExpPercent(monster.exp, monster.nextExp));
    }
    setText(m_exp, strFormat("%d/%d", monster.exp, monster.nextExp));
}

// The composed count and the chip total span all monsters; the name and level are those of the
// selected one.
void CHolyMonster::monsterRenew(const HOLYMONSTERDATA& monster) {
    const HolyCounter composed = holyData().getOnlyData().composed;
    setText(m_name, nameOf(monster));
    // Measured after the text is set. A name 188 wide is scaled to 0.5, one 60 wide stays at 1,
    // and the inner `max` keeps an empty name from dividing by zero.
    m_name->setScale(std::min(1.0f, kValueWidth / std::max(1.0f, sizeOf(m_name).width)));
    setText(m_level, std::to_string(monster.level));
    setText(m_composed, strFormat("%d/%d", composed.count, composed.limit));
    setText(m_chipTotal, std::to_string(chipsHeld()));
}

// Matches the main button to the monster: during a countdown the button is disabled and its
// caption gives way to the clock. The old clock is removed each time, since it may belong to
// another monster.
void CHolyMonster::upLvRenewState(const HOLYMONSTERDATA& monster) {
    const bool waiting = !monster.ready && monster.countdown > 0;
    removeNode(m_countdown);
    m_countdown = waiting ? CTimeManager::instance(this, monster.countdown, kMonsterClock) : nullptr;
    place(this, m_countdown.get(), kWindowCentre + Point{250, -242}, {.z = 10, .tag = Tag::Countdown});
    m_mainButton->setDisable(waiting);
    m_mainCaption->setVisible(!waiting);
    // Readiness outranks the level: a ready monster at level 0 shows "SS_WANCHENG", and
    // "LK_HECHENG" appears just while it is not ready.
    m_mainCaption->setString(text(monster.ready ? "SS_WANCHENG" : monster.level == 0 ? "LK_HECHENG" : "J_SHENGJI"));
}

// One button serves three steps. With a full set of chips the first press starts the countdown;
// once the monster is ready, a press composes it at level 0 or raises it above that. Without a
// full set nothing is sent.
void CHolyMonster::groundOrUp() {
    const HOLYMONSTERDATA monster = selected();
    m_replyHandled = false;
    if (monster.lacksChip()) {
        return prompt(text("SS_MEIYOUSP"));
    }
    // The id comes from the place in the list, so index 2 gives 5004.
    const int id = holyMonsterId(m_index);
    if (!monster.ready) {
        // The first byte is 1 when the guide stands at this step, otherwise 0.
        request(Request::StartHolyCountdown).u8(isGuideAt(GuideState::HolyMonster)).u16(id).sendAndWait();
    } else if (monster.level == 0) {
        request(Request::ComposeHolyMonster).u8(Collect::Compose).u16(id).sendAndWait();
    } else {
        request(Request::LevelUpHolyMonster).u8(Collect::LevelUp).u16(id).sendAndWait();
    }
    // `upHolyLvUpData` compares against this. Until a first press it holds the largest `int`, so
    // no level can pass for a gain.
    m_levelBefore = monster.level;
}

// The result text has two places for the name. The effect shown is that of the level in
// `holyData()`, and level 0 has none, so the new level must be stored before this runs.
void CHolyMonster::composeHolyUpData() {
    const std::string name = nameOf(selected());
    showResult("P_PZ_HD", format("SSHCGXN", name, name));
    upLvReply();
    deductChip();
}

void CHolyMonster::upHolyLvUpData() {
    const HOLYMONSTERDATA monster = selected();
    // Pressed at level 3: a stored level of 4 opens the result panel, while 3 gives the prompt
    // about 50 experience. `m_replyHandled` keeps that prompt to one for each press.
    if (m_levelBefore < monster.level) {
        showResult("J_SHENGJI", format("SS_SSSJ", nameOf(monster), monster.level));
    } else if (!m_replyHandled) {
        prompt(format("SS_JYZJ", kExpPerHolyLevelUp));
    }
    upLvReply();
    deductChip();
    m_replyHandled = true;
}

void CHolyMonster::showResult(std::string_view titleKey, const std::string& headline) {
    const HOLYMONSTERDATA monster = selected();
    place(this, CFlipFrame::create(), {}, {.z = 10})
        ->loadUi(text(titleKey), headline, monsterEffect(monster.monsterId, monster.level));
}

// Swaps the icon inside the existing button, which updates the level and drops the cover of level
// 0, then redraws the rest. The check covers a list with fewer buttons than monsters.
void CHolyMonster::upLvReply() {
    if (m_index < std::ssize(m_monsterButtons)) {
        m_monsterButtons[m_index]->setImageForState(HolySprite(selected()), ButtonState::Normal);
    }
    renewSlotPlace();
}

// Books one piece of each of the monster's chips in the backpack, passing over goods that the
// backpack lookup does not find.
void CHolyMonster::deductChip() {
    const HOLYMONSTERDATA monster = selected();
    for (const CHIPDATA& chip : monster.chips) {
        if (getGoodsDataById(chip.goodsId)) {
            upDataGoodsById(chip.goodsId, 1);
        }
    }
}

void CHolyMonster::updataTime() {
    HOLYMONSTERDATA* monster = holyData().monsterAt(m_index);
    // During a slide the clock is still that of the monster before.
    if (monster && !isSliding() && m_countdown && m_countdown->getTime() == 0) {
        // Set in the shared list, so the redraw sees a ready monster and takes the clock away, and
        // the next poll finds nothing to do.
        monster->ready = true;
        renewSlotPlace();
    }
    if (m_truceClock && m_truceClock->getTime() == 0) {
        removeNode(m_truceClock);
        // Clearing the pointer makes the end of the truce count once; otherwise every poll would
        // add another label.
        m_truceClock = nullptr;
        showNoTruce();
    }
}

// The redraw starts the clock from the stored countdown. A guided player then gets the waiting
// step if the countdown is short enough.
void CHolyMonster::changeUpTime() {
    renewSlotPlace();
    if (isGuideAt(GuideState::HolyMonster)) {
        breakGuide();
    }
}

void CHolyMonster::showNoTruce() {
    m_noTruce = place(this, getLabel(text("LD_NOTOPEN"), 22, kWhite, {300, 50}, Align::Left),
                      kWindowCentre + Point{-252, 77}, {.z = 10, .tag = Tag::NoTruce});
}

// Serves both the first build and a later reply, so it takes away the "no truce" label as well as
// a clock that is still running.
void CHolyMonster::loadNotFightTime(std::uint32_t seconds) {
    removeNode(m_noTruce);
    removeNode(m_truceClock);
    m_truceClock = place(this, CTimeManager::instance(this, static_cast<float>(seconds), kTruceClock),
                         kWindowCentre + Point{-482, 85}, {.z = 10, .tag = Tag::TruceClock});
}

void CHolyMonster::upHolyMonster(int index) {
    m_index = index;
    renewSlotPlace();
}

void CHolyMonster::lootChipRequest(int chipId) {
    const bool guided = isGuideAt(GuideState::HolyOpened);
    request(guided ? Request::GuidedPlunderTargets : Request::PlunderTargets).u16(chipId).sendAndWait();
    // Remembered so that `initial(false)` comes back to this monster.
    holyData().getLootChipBack().monsterIndex = m_index;
}

void CHolyMonster::describeHolyMonsterData() {
    const HOLYMONSTERDATA monster = selected();
    Node* panel = CHolyDetails::open(this);
    const MONSTERDATA* texts = CHolyDatbase::Get()->getMonsterData(monster.monsterId);
    if (!texts) {
        return;
    }
    place(panel, getLabel(texts->name, 30, kCream, {300, 60}), {202, 470});
    place(panel, getLabel(texts->description, 22, kGrey, {350, 80}), {202, 405});
    for (int line = 0; line < std::ssize(texts->effects); ++line) {
        const Colour colour = line == monster.level - 1 ? kGreen : kGrey;
        place(panel, getLabel(texts->effects[line], 19, colour, {350, 30}, Align::Left), {200, 330 - 30 * line});
    }
}

// Picks where the guide enters this screen by what the player already has: a composed monster
// leads to the altar, a ready one to composing, else to a chip. Other states are left alone, so a
// guide under way resumes where it was.
void CHolyMonster::guidanceJudge() {
    if (isGuideAt(GuideState::FriendsDone)) {
        const HOLYMONSTERDATA monster = selected();
        player().guideState = monster.level > 0 ? GuideState::HolyAltar
                              : monster.ready   ? GuideState::HolyMonster
                                                : GuideState::HolyOpened;
    }
}

void CHolyMonster::breakGuide() {
    if (isGuideAt(GuideState::HolyMonster)) {
        const int countdown = selected().countdown;
        // A countdown of 0 means that there is nothing to wait for, so the main button is shown.
        const bool waiting = countdown > 0 && countdown <= kLongestGuidedCountdown;
        showHolyStep(waiting ? HolyStep::AwaitCountdown : HolyStep::MainButton);
        raiseForGuide(m_mainButton);
    } else if (isGuideAt(GuideState::HolyAltar)) {
        showHolyStep(HolyStep::Summon);
        raiseForGuide(m_summonButton);
    } else {
        showHolyStep(HolyStep::TapChip);
        raiseForGuide(m_guidedChip);
    }
}

}  // namespace tavik
