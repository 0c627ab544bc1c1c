/*
 * Fills a layer over a dimmed scene with one of two award ladders, each a horizontal strip of
 * checkpoints, reward boxes and a progress bar. Choosing a tab clears that ladder's stored list,
 * sends a request and starts a 0.3 s poll. The poll looks at the ladder chosen last, and once its
 * list has entries it stops itself and rebuilds the page. The box and claim buttons only send
 * requests, so the page changes through the poll, apart from a claim button that marks itself as
 * done.
 */
#include "pvp/AwardList.h"

#include "core/Ui.h"
#include "net/Request.h"
#include "widgets/ListView.h"
#include "widgets/Modal.h"

namespace tavik {
namespace {

constexpr int kPriority = 71;
constexpr int kButtonPriority = 70;
constexpr float kBarY = 295;
constexpr float kWeeklyPitch = 221;
constexpr float kDailyPitch = 145;

// The title's box is wide enough for the title to stand on one line at its full size, above the rule.
void addHeading(Node* page, const std::string& title, float lowerDividerY) {
    place(page, fitText(getLabel(title, 30, kYellow, {400, 50})), {545, 534});
    for (const float y : {510.0f, lowerDividerY}) {
        if (Node* divider = place(page, sprite("ui/line.png"), {540, y})) {
            divider->setScaleX(2.9f);
        }
    }
}

// The button shows the claim as done at once; the protocol has no answer that says otherwise.
CCButton* claimButton(RewardState state, std::function<void()> send) {
    const auto _gainBoxAward = [send = std::move(send)](CCButton* sender) {
        send();
        sender->setCaption(text("PT_NULLITY"));
        sender->setDisable(true);
    };
    // Two states disable the button, and the caption tells them apart: a claimed award reads
    // PT_NULLITY, one not yet earned keeps PAY_ACCEPT.
    return getButton(kGreenAshButton, _gainBoxAward,
                     {.caption = text(state == RewardState::Claimed ? "PT_NULLITY" : "PAY_ACCEPT"),
                      .priority = kButtonPriority,
                      .disabled = state == RewardState::NotEarned || state == RewardState::Claimed});
}

CCButton* boxButton(const std::string& picture, int awardId) {
    const auto _peepBoxAward = [awardId] { request(Request::ArenaAwardPreview).u16(awardId).sendAndWait(); };
    return getButton({picture}, _peepBoxAward, {.priority = kButtonPriority});
}

void addCheckpoint(Node* cell, float x, std::uint32_t value, bool lit) {
    place(cell, sprite("ui/checkButton2.png"), {x, kBarY}, {.z = 1});
    if (lit) {
        place(cell, sprite("ui/checkButton1.png"), {x, kBarY}, {.z = 1});
    }
    place(cell, label(std::to_string(value), {.size = 20}), {x, 345});
}

// The marker lies at z 2, above the checkpoints at z 1, so it stays visible when it falls exactly
// on one of them.
void _loadLightAndReachNumber(Node* cell, float x, std::uint32_t value) {
    animate(place(cell, sprite("ui/yellowlight.png"), {x, kBarY}, {.z = 2}), repeatForever(rotateBy(2, 180)));
    Node* plate = place(cell, nineSlice("ui/loadbg.png", {80, 40}), {x, kBarY - 45});
    place(plate, label(std::to_string(value), {.size = 20, .colour = kYellow}), {40, 20});
}

void _loadWeekAwardTable(Node* cell, const WeeklyAwards& awards) {
    const float length = kWeeklyPitch * static_cast<float>(awards.entries.size());
    place(cell, nineSlice("ui/nuqichao.png", {length, 28}), {45, kBarY}, {.anchor = anchor::kLeft});
    float x = 45;
    // Walks the entries backwards, so the last one stands leftmost, with its checkpoint on the
    // track's left end at x = 45.
    for (auto entry = awards.entries.rbegin(); entry != awards.entries.rend(); ++entry, x += kWeeklyPitch) {
        const WEEKAWARD& award = entry->second;
        // The range excludes low and includes high, so a standing of 10 belongs to 5..10 and not
        // to 10..20. Passing this test also proves that high is greater than low, which keeps the
        // divisor of the share below from being zero.
        const bool holdsPlayer = award.low < awards.standing && awards.standing <= award.high;
        addCheckpoint(cell, x, award.high, holdsPlayer);
        place(cell, sprite("ui/everygoods3.png"), {x + 112, 120});
        place(cell, boxButton(strFormat("icon/goods/giftbox%d.png", award.boxPicture), award.id), {x + 112, 130},
              {.tag = award.id});
        place(cell, getLabel(award.name, 22, kWhite, {200, 50}), {x + 112, 55});
        if (holdsPlayer) {
            // The share grows as the standing's number falls towards low. With low 10, high 20 and
            // standing 14 it is 1 - 4/10 = 0.6, which puts the marker 132.6 to the right of this
            // checkpoint; a standing equal to high gives 0 and stays on it.
            const float share =
                1 - static_cast<float>(awards.standing - award.low) / static_cast<float>(award.high - award.low);
            // The bar starts at its checkpoint, as the strip's track does, so that its fill ends at the marker.
            place(cell, progress("ui/nuqit.png", 100 * share), {x, kBarY}, {.anchor = anchor::kLeft});
            _loadLightAndReachNumber(cell, x + kWeeklyPitch * share, awards.standing);
        }
    }
}

// Checkpoints are evenly spaced whatever their thresholds, so the fill follows barPercent and not
// the number reached. With four entries the length is 580, and at 50 percent the marker stands at
// 290, on the second checkpoint.
void _loadEveryDayAwardTable(Node* cell, const DailyAwards& awards) {
    const float length = kDailyPitch * static_cast<float>(awards.entries.size());
    const float share = static_cast<float>(awards.barPercent) / 100;
    place(cell, nineSlice("ui/nuqichao.png", {length + kDailyPitch, 28}), {0, kBarY}, {.anchor = anchor::kLeft});
    if (Node* fill = place(cell, nineSlice("ui/nuqit.png", {length, 28}), {3, kBarY}, {.anchor = anchor::kLeft})) {
        fill->setScaleX(share);
    }
    _loadLightAndReachNumber(cell, length * share, awards.reached);
    float x = 0;
    for (const auto& [id, award] : awards.entries) {
        // Advancing before placing puts the first checkpoint one pitch from the left edge and the
        // last at the full length, where the marker stands at 100 percent.
        x += kDailyPitch;
        addCheckpoint(cell, x, award.threshold, award.state != RewardState::NotEarned);
        place(cell, boxButton("icon/goods/fightbox.png", id), {x, 175}, {.tag = award.id});
        place(cell, getLabel(award.name, 20, kYellow, {150, 50}), {x, 88});
        const auto send = [id = award.id] { request(Request::ClaimArenaDailyAward).u16(id).sendAndWait(); };
        place(cell, claimButton(award.state, send), {x, 40}, {.tag = award.id});
    }
}

}  // namespace

bool CAwardList::init() {
    Layer::init();
    claimTouches(kPriority);
    place(this, dimLayer());
    place(this, sprite("ui/uiback.png"), kWindowCentre, {.scale = 1.1f});
    place(this, nineSlice("ui/promptBoxBg1.png", {700, 500}), {545, 320});
    place(this, getButton(kCloseButton, [this] { removeFromParent(); }, {.priority = kButtonPriority}), {903, 580});
    const auto addTab = [this](Ladder ladder, std::string_view captionKey, float y) {
        constexpr ButtonLook kLook{"ui/backbutton1.png", "ui/backbutton2.png", "ui/backbutton2.png"};
        const auto choose = [this, ladder] { _renewAwardButton(ladder); };
        return place(this, getButton(kLook, choose, {.caption = text(captionKey), .priority = kButtonPriority}),
                     {130, y}, {.tag = ladder == Ladder::Weekly ? kWeeklyTabTag : kDailyTabTag});
    };
    m_weeklyTab = addTab(Ladder::Weekly, "Q_ZS", 515);
    m_dailyTab = addTab(Ladder::Daily, "Q_CHALLENGE", 430);
    // Both tabs must exist by now, because this call sets which of them is disabled.
    _renewAwardButton(Ladder::Weekly);
    return true;
}

void CAwardList::_renewAwardButton(Ladder ladder) {
    m_ladder = ladder;
    m_weeklyTab->setDisable(ladder == Ladder::Weekly);
    m_dailyTab->setDisable(ladder == Ladder::Daily);
    if (ladder == Ladder::Weekly) {
        // The old entries have to go before the request, since the poll takes a list with entries
        // for the answer and would draw them again.
        m_data->deleteWeekAwardData();
        request(Request::ArenaWeeklyAwards).sendAndWait();
    } else {
        m_data->deleteEveryDayAwardData();
        request(Request::ArenaDailyAwards).sendAndWait();
    }
    schedule(&CAwardList::_loadUiByType, 0.3f);
}

void CAwardList::_loadUiByType() {
    const WeeklyAwards& weekly = m_data->getWeekAwardAllData();
    const DailyAwards& daily = m_data->getEveryDayAwardAllData();
    const auto count = static_cast<float>(m_ladder == Ladder::Weekly ? weekly.entries.size() : daily.entries.size());
    // An empty list counts as not yet arrived: the timer keeps running and the former page is left
    // alone.
    if (count == 0) {
        return;
    }
    unschedule(&CAwardList::_loadUiByType);
    removeNode(m_page);
    m_page = place(this, make<Node>(), {}, {.z = 1});
    if (m_ladder == Ladder::Weekly) {
        _loadWeekAwardUi(weekly);
        // The capture copies the awards, because the reference leads to data that the next choice
        // of this tab clears. The extra 45 is the margin at which the track starts.
        addStrip(count * kWeeklyPitch + 45, [weekly](Node* cell) { _loadWeekAwardTable(cell, weekly); });
    } else {
        _loadEveryDayAwardUi();
        addStrip(count * kDailyPitch + 90, [daily](Node* cell) { _loadEveryDayAwardTable(cell, daily); });
    }
}

// The whole ladder is drawn as one wide cell, which is why the index is ignored. Three weekly
// entries give 3 * 221 + 45 = 708, a little more than the 680 of the view, so the strip scrolls.
void CAwardList::addStrip(float width, std::function<void(Node*)> fill) {
    CListView* strip = listView({.view = {680, 360},
                                 .cell = {width, 360},
                                 .direction = Direction::Horizontal,
                                 .fill = [fill = std::move(fill)](TableCell* cell, int) { fill(cell); }});
    place(m_page, strip, {205, 140});
}

void CAwardList::_loadWeekAwardUi(const WeeklyAwards& awards) {
    addHeading(m_page, text("Q_ZS") + text("MBPHB_PM") + text("Q_REWARD"), 160);
    // The state decides whether there is a rank to show; while it is NotEarned, lastWeeksRank is
    // not read.
    const std::string rank =
        awards.state == RewardState::NotEarned ? ": ????" : strFormat(": %d", awards.lastWeeksRank);
    place(m_page, getLabel(text("Q_SZPM") + rank, 24, kWhite, {200, 50}), {620, 105});
    place(m_page, claimButton(awards.state, [] { request(Request::ClaimArenaWeeklyAward).sendAndWait(); }), {810, 118});
}

void CAwardList::_loadEveryDayAwardUi() {
    addHeading(m_page, text("Q_CHALLENGE") + text("P_PRESTIGE") + text("TASK_JD"), 130);
    place(m_page, getLabel(text("Q_MRTZTS"), 22, kWhite, {650, 50}), {545, 85});
}

}  // namespace tavik
