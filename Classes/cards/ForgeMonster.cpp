/*
 * Previews a refining on `m_soul`, a local copy of the track's level and points. Each offered unit
 * is fed into the copy by `updateContent`, while the picks gather in `m_refineryData` until
 * `refine` sends them together. `upDataLocalData` then consumes the picks, replaces the previewed
 * figures with the given ones and leaves the screen. `m_startLevel` keeps the level from before
 * the preview, which tells a raised level from mere points.
 */
#include "cards/ForgeMonster.h"

#include "cards/ForgeMonsterData.h"
#include "cards/SoulPack.h"
#include "cards/SoulTrackLook.h"
#include "core/MainScene.h"
#include "core/SoundController.h"
#include "data/Backpacks.h"
#include "net/Request.h"
#include "widgets/Effects.h"

namespace tavik {
namespace {

constexpr std::uint16_t kRefineCapacity = 1024;
constexpr int kBarHeight = 170;
constexpr int kLowestMarker = 15;

// A card is removed whole, while souls lose only the picked count: 5 held and 2 picked leave 3.
// Souls that are not in the pack are passed over.
void consume(const Refinery_& pick) {
    if (pick.kind == SoulSource::Card) {
        return removeCardFromPackage(pick.key, true);
    }
    if (const ARTICLEDATA* souls = getSoulDataById(pick.goodsId)) {
        setSoulCount(pick.goodsId, std::int64_t{souls->count} - pick.count);
    }
}

}  // namespace

// The order matters: `loadDynamicUI` ends by writing to labels that `loadStaticUI` creates.
bool CForgeMonster::init() {
    Layer::init();
    loadStaticUI();
    loadDynamicUI();
    return true;
}

void CForgeMonster::loadStaticUI() {
    for (const float x : {260.0f, 700.0f}) {
        for (const float y : {60.0f, 180.0f, 300.0f, 420.0f, 540.0f, 660.0f}) {
            place(this, sprite("ui/huabian.jpg"), {x, y}, {.z = 100, .rotation = 90});
        }
    }
    place(place(this, sprite("ui/lh_bg.jpg"), {175, 320}), sprite("ui/lh_bg_l.png"), {126, 618});
    place(place(this, sprite("ui/lh_bg.jpg"), {785, 320}), sprite("ui/lh_bg_r.png"), {225, 618});

    m_bonusLabel = addValueLine(565, kBonusTag);
    m_nextBonusLabel = addValueLine(522, kNextBonusTag);
    m_pointsLabel = addValueLine(427, kPointsTag);
    place(this, sprite("ui/lvBg.png"), {480, 474}, {.z = 100});
    m_levelLabel = place(this, getLabel("", 22, kWhite, {120, 50}), {480, 460}, {.z = 100, .tag = kLevelTag});

    const auto back = [] { scene().replaceForgeMonster(SoulHint::None); };
    m_backButton =
        place(this, getButton(kRedButton, back, {.caption = text("P_FANGQ"), .priority = kSoulButtonPriority}),
              {480, 65}, {.z = 100, .tag = kBackTag});
    place(this, sprite("ui/hunCK.png"), {480, 253}, {.z = 3, .tag = kBarFrameTag});
    m_fillMarker = place(this, sprite("ui/hunCX.png"), {480, 150}, {.z = 2, .tag = kFillMarkerTag, .visible = false});
}

Label* CForgeMonster::addValueLine(float y, Tag tag) {
    place(this, nineSlice("ui/promptBoxBg.png", {160, 35}), {480, y}, {.z = 99});
    return place(this, getLabel("", 22, kYellow, {250, 30}), {480, y - 2}, {.z = 100, .tag = tag});
}

void CForgeMonster::loadDynamicUI() {
    // The track must be a valid index; `at` throws on any other.
    const CForgeMonsterInfo& info = CForgeMonsterData::instance()->tracks.at(m_soul.track);
    m_soul.level = m_startLevel = info.level;
    m_soul.soulPoint = info.soulPoint;

    const SoulTrackLook& look = kSoulTrackLooks.at(m_soul.track);
    place(this, soulIcon(m_soul.track, false), {480, 603}, {.z = 100});
    place(this, sprite(look.picture), kWindowCentre);
    // The bar lies at the bottom, with the marker above it and the frame above both.
    m_progress = place(this, progress(look.bar, 0, Fill::FromBottom), {480, 235}, {.z = 1});
    place(this, particleBurst(look.particles), {480, 350}, {.z = 4});
    updateUI();
}

void CForgeMonster::updateUI() {
    showProgress();
    // The player's level is the ceiling for a track, so at that level there is no next bonus to
    // show.
    if (m_soul.level < player().level) {
        showNextLevel();
    } else {
        m_nextBonusLabel->setString("");
    }
}

void CForgeMonster::showNextLevel() {
    m_nextBonusLabel->setString(text("J_XIAYIJI") + strFormat("+%d", m_soul.nextUpValue()));
}

void CForgeMonster::showProgress() {
    m_bonusLabel->setString(text(kSoulTrackLooks.at(m_soul.track).attributeKey) + strFormat("+%d", m_soul.upValue()));
    m_levelLabel->setString(strFormat("LV %d", m_soul.level));
    m_pointsLabel->setString(soulPointsText(m_soul));

    // `soulMax` must not be zero. With 30 of 120 points the bar stands at 25 percent, and the
    // height is 30 * 170 / 120 = 42, which puts the marker at y 192. Below a height of 15 the
    // marker is hidden.
    const int percent = m_soul.soulPoint * 100 / m_soul.soulMax();
    const int height = m_soul.soulPoint * kBarHeight / m_soul.soulMax();
    if (m_progress) {
        m_progress->setPercent(static_cast<float>(percent));
    }
    if (m_fillMarker) {
        m_fillMarker->setVisible(height >= kLowestMarker);
        m_fillMarker->setPosition({480, 150 + static_cast<float>(height)});
    }
}

bool CForgeMonster::updateContent(SoulSource kind, int quality) {
    const int points = getMonsterValByQua(kind, quality);
    // A track at the ceiling is refused without the spill flag, and a unit too large for the room
    // left is refused with it; the card picker chooses its words by that difference.
    if (m_soul.level == player().level) {
        return false;
    }
    if (m_soul.wouldSpill(points, player().level)) {
        m_spill = true;
        return false;
    }
    // `feed` runs once and returns the number of levels gained, so a unit worth two levels is
    // celebrated twice.
    for (int levels = m_soul.feed(points); levels > 0; --levels) {
        celebrateLevel();
    }
    showProgress();
    return true;
}

void CForgeMonster::celebrateLevel() {
    place(this, particleBurst("particles/forgeMonsterUp.plist"), {480, 235}, {.z = 20000});
    prompt(text("J_SHENGJI"));
    sound().playEffct("shengji.mp3");
    if (m_startLevel < player().level) {
        showNextLevel();
    }
}

// Safe to repeat: an existing confirm button is kept, and clearing the pointer after removal lets
// the next pick create a new one. The back button stands at x 480 alone, or at 380 with the
// confirm button at 580.
void CForgeMonster::setPosForBtn(bool backOnly) {
    m_backButton->setPosition({backOnly ? 480.0f : 380.0f, 65});
    if (backOnly) {
        removeNode(m_confirmButton);
        m_confirmButton = nullptr;
    } else if (!m_confirmButton) {
        m_confirmButton = place(this,
                                getButton(kGreenButton, [this] { refine(); },
                                          {.caption = text("P_QUEDING"), .priority = kSoulButtonPriority}),
                                {580, 65}, {.z = 100, .tag = kConfirmTag});
    }
}

// The field order is the message format: the track's code, then kind, id, key and count for each
// pick. The closing zero stands where the next pick's kind would be.
void CForgeMonster::refine() {
    RequestBuilder out = request(Request::RefineSouls, kRefineCapacity);
    out.u8(soulTrackCode(m_soul.track));
    for (const Refinery_& pick : m_refineryData.picks()) {
        out.u8(pick.kind).u16(pick.goodsId).u16(pick.key).u8(pick.count);
    }
    out.u8(0).sendAndWait();
}

// The picks are consumed first and the scene is changed last, since that change may remove this
// screen. From a start at level 7, a given level of 8 reports a raised level, and 7 reports points
// only.
void CForgeMonster::upDataLocalData(int level, int soulPoint) {
    for (const Refinery_& pick : m_refineryData.picks()) {
        consume(pick);
    }
    m_soul.level = level;
    m_soul.soulPoint = soulPoint;
    updateUI();
    scene().replaceForgeMonster(level > m_startLevel ? SoulHint::LevelRaised : SoulHint::PointsRaised, true);
}

}  // namespace tavik
