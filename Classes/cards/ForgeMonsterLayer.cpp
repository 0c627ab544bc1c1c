/*
 * Shows the soul tracks side by side, each with its level, points and a button to its refinery.
 * `init` builds the frame with empty labels and asks the server for the tracks. `loadDynamicUI`
 * needs the reply to be in `CForgeMonsterData`; it fills those labels and adds the pictures and
 * buttons. After a jump from elsewhere it also points at a track that can still grow.
 */
#include "cards/ForgeMonsterLayer.h"

#include "cards/ForgeMonsterData.h"
#include "cards/SoulTrackLook.h"
#include "core/MainScene.h"
#include "data/User.h"
#include "net/Request.h"
#include "widgets/Guide.h"

namespace tavik {
namespace {

// The guide counter after the town's hint has led here.
constexpr int kFirstVisit = 11;
constexpr float kRefineButtonY = 120;
// Made once for each track and rewritten by each reply.
constexpr int kCloseTag = 11;
// The track is added to this base and the next, so track 1 has the tags 1989 and 2001; the two
// ranges must not meet.
constexpr int kSoulPointsTag = 1988;
constexpr int kDescriptionTag = 2000;

// Gives x 218, 478 and 738 for tracks 0, 1 and 2.
float columnOf(int track) {
    return 218 + 260 * static_cast<float>(track);
}

}  // namespace

bool CForgeMonsterLayer::init() {
    Layer::init();
    loadStaticUI();
    return true;
}

void CForgeMonsterLayer::loadStaticUI() {
    // Resetting the counter makes the explanation appear once. Its texts are added before the
    // backdrop and stay visible through their much higher z.
    if (CUser::Get()->getGuideCount() == kFirstVisit) {
        CUser::Get()->setGuideCount(0);
        explainTracks();
    }
    place(this, nineSlice("ui/tipBgForSure.jpg", {960, 640}), kWindowCentre);
    Sprite* panel = place(this, sprite("ui/uiback.png"), kWindowCentre);
    place(panel, getButton(kCloseButton, [this] { returnbasemenu(); }, {.priority = kSoulButtonPriority}), {795, 509},
          {.z = 1, .tag = kCloseTag});
    for (int track = 0; track < kSoulTrackCount; ++track) {
        const float x = columnOf(track);
        place(this, getLabel("", 22, kYellow, {150, 30}, Align::Left), {x + 17, 505}, {.tag = kSoulPointsTag + track});
        place(this, getLabel("", 22, kYellow, {250, 30}, Align::Left), {x + 10, 480}, {.tag = kDescriptionTag + track});
        place(this, sprite("ui/lh_bg.png"), {x, 265}, {.z = 100});
    }
    request(Request::SoulTracks).sendAndWait();
}

void CForgeMonsterLayer::explainTracks() {
    // One key for each track, in reverse order: track 0 is explained by GUIDE_EXPLAIN_3.
    constexpr std::array kKeys{"GUIDE_EXPLAIN_3", "GUIDE_EXPLAIN_2", "GUIDE_EXPLAIN_1"};
    for (int track = 0; track < kSoulTrackCount; ++track) {
        place(this, label(text(kKeys[track]), {.font = std::string(kArial), .size = 20}), {columnOf(track), 265},
              {.z = 100000});
    }
}

void CForgeMonsterLayer::loadDynamicUI() {
    for (int track = 0; track < kSoulTrackCount; ++track) {
        addTrack(track, CForgeMonsterData::instance()->tracks[track]);
    }
    if (scene().getJumpTo() != JumpTo::Nothing) {
        pointAtTrackToRefine();
    }
}

// Relies on the labels that `loadStaticUI` made and finds them by tag. The icon and the picture
// are added for open and closed tracks alike, with a flag that tells them apart.
void CForgeMonsterLayer::addTrack(int track, const CForgeMonsterInfo& info) {
    const SoulTrackLook& look = kSoulTrackLooks[track];
    const float x = columnOf(track);
    Label* points = getChildByTag<Label>(kSoulPointsTag + track);
    Label* description = getChildByTag<Label>(kDescriptionTag + track);

    place(this, soulIcon(track, !info.isOpen), {x - 3, 540});
    place(this, getCCSprite(look.picture, {}, !info.isOpen), {x, 265}, {.scale = 0.58f});
    const auto describe = [description](const std::string& words, Point at) {
        setText(description, words);
        if (description) {
            description->setPosition(at);
        }
    };
    // A closed track shows the player level that opens it in place of a description, and returns
    // before the level badge and the button are added.
    if (!info.isOpen) {
        setText(points, "");
        return describe(std::to_string(info.openLevel) + text("J_JKAIQ"), {298 + 262 * static_cast<float>(track), 480});
    }
    setText(points, soulPointsText({track, info.level, info.soulPoint}));
    describe(text(look.descriptionKey), {x + 55, 480});
    Sprite* badge = place(this, sprite("ui/lvBg.png"), {x, 430});
    place(badge, getLabel(strFormat("Lv %d", info.level), 22, kWhite, {120, 50}), {63, 5});
    place(this,
          getButton(kGreenButton, [this, track] { btnCall(track); },
                    {.caption = text("J_LIANHUN"), .priority = kSoulButtonPriority}),
          {x, kRefineButtonY}, {.z = 101, .tag = track});
}

// Points at the first open track below the player's level, in track order, 100 above its button.
// When no track qualifies, nothing is shown.
void CForgeMonsterLayer::pointAtTrackToRefine() {
    for (int track = 0; track < kSoulTrackCount; ++track) {
        const CForgeMonsterInfo& info = CForgeMonsterData::instance()->tracks[track];
        if (info.isOpen && info.level < player().level) {
            return feebleGuide(this, {columnOf(track), kRefineButtonY + 100}, 90);
        }
    }
}

void CForgeMonsterLayer::btnCall(int track) {
    scene().replaceForgeMonster_(track);
}

void CForgeMonsterLayer::returnbasemenu() {
    // Sent without waiting, unlike the request for the tracks, so the main screen is asked for at
    // once.
    request(Request::Formation).send();
    scene().replaceMain();
}

// None stays silent, and a hint other than LevelRaised reads as gained points.
void CForgeMonsterLayer::hintSoulPoint(SoulHint hint) {
    if (hint != SoulHint::None) {
        prompt(text(hint == SoulHint::LevelRaised ? "J_SHENGJCG" : "J_HUNDIANZJ"));
    }
}

}  // namespace tavik
