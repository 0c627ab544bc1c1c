/*
 * Builds the result screen after a fight and leads back to the mode the fight belonged to. The
 * entry switch picks rows and a reward step by fight type. The confirm button comes at once or
 * after the last card or box has turned, and its callback switches on the same fight type to
 * choose the way back. A team dungeon brings its own screen and exit. The gains are held by
 * reference, not copied, and the destructor frees their item list unless plundering again has
 * already done so.
 */
#include "battle/FightSummary.h"

#include "battle/rules/FightCardTeamData.h"
#include "core/MainScene.h"
#include "core/Saturating.h"
#include "core/SoundController.h"
#include "core/Ui.h"
#include "data/ActivityData.h"
#include "data/BattleGainData.h"
#include "data/TollgateData.h"
#include "data/TowerData.h"
#include "data/User.h"
#include "engine/Log.h"
#include "holy/ReceiveHolyMonsterAllData.h"
#include "net/ReplyFlags.h"
#include "net/Request.h"
#include "pvp/ArenaManage.h"
#include "tables/DialogConfig.h"

namespace tavik {
namespace {

constexpr int kMapMusic = 0;
constexpr int kVictoryMusic = 2;
constexpr int kDefeatMusic = 3;

Label* rowLabel(std::string_view words, Colour colour = kWhite, Align align = Align::Centre) {
    return getLabel(words, 22, colour, {150, 30}, align);
}

// After a boss with a closing dialogue the early return leaves C_bBoos set. Without one, the list
// is shown and the flag cleared here.
void returnToStages() {
    if (C_bBoos) {
        sound().playBgMscByTag(kMapMusic);
        CTollgateData::Get()->setOpenIdx(CTollgateData::kAllPassed);
        // Integer division drops the last two digits: a C_iMapId of 305 gives 3, and the dialogue
        // looked up is 3 * 100 - 1 = 299.
        const int mapId = C_iMapId / 100;
        // The dialogue's end asks for the stage list, whose arrival then offers the next area.
        if (const int afterBoss = mapId * 100 - 1; CDialogConfig::Get()->Find(afterBoss)) {
            return scene().replaceTalk(afterBoss, mapId, 0);
        }
    }
    scene().replaceTollgateList();
    // The exchange comes first in the condition, so the flag is cleared even when a running guide
    // keeps the next area from being offered.
    if (std::exchange(C_bBoos, false) && player().guideStep == 0) {
        scene().nextTollgateFrame();
    }
}

void returnToActivities() {
    CActivityData::Get()->freePackage();
    request(Request::ActivityDungeons).u32(CActivityData::Get()->category).sendAndWait();
}

// In the guide this moves one state on and opens the holy screen. Otherwise it asks for targets
// holding the chip of the last plunder.
void returnFromPlunder() {
    if (player().guideState == GuideState::HolyOpened) {
        player().guideState = GuideState::HolyMonster;
        return scene().loadHolyUi(true);
    }
    request(Request::PlunderTargets).u16(holyData().getLootChipBack().chipId).sendAndWait();
}

void returnToTower(bool won) {
    CTowerData::Get()->climbed = won;
    request(won ? Request::EnterTower : Request::Tower).sendAndWait();
}

}  // namespace

// The outcome is held twice: m_won comes from the caller, while the prestige row, the plunder
// panel and the way back to the tower read m_gains.won.
CFightSummary::CFightSummary(bool won) : m_gains(*CBattleGainData::Get()), m_won(won) {
    sound().preloadEffectSound(kFlipSound);
    sound().preloadEffectSound(kCoinsSound);
}

CFightSummary::~CFightSummary() {
    // Plundering again frees the list itself and clears the flag, so that a list filled for the
    // next fight is not freed here.
    if (m_ownsGains) {
        m_gains.freeShowInfoData();
    }
    sound().stopEffectSound();
    sound().releaseEffectSound(kFlipSound);
    sound().releaseEffectSound(kCoinsSound);
}

bool CFightSummary::init() {
    Layer::init();
    selectEntrance();
    return true;
}

void CFightSummary::selectEntrance() {
    const FightType type = m_gains.fightType;
    // This relies on the order of the enumerators: a type inserted between Stage and Tower also
    // gets the common background.
    if (type >= FightType::Stage && type <= FightType::Tower) {
        loadBaseUi();
    }
    logLine("mapType = ", type);
    switch (type) {
        case FightType::Stage:
            earningsAndExp();
            expProportion();
            keepMoney();
            starUi();
            return selfMotionOverTurn();
        case FightType::Arena:
            earningsAndExp();
            expProportion();
            prestige();
            return touchOverTrun();
        case FightType::Activity:
        case FightType::TreasureBox:
            earningsAndExp();
            expProportion();
            return selfMotionOverTurn();
        case FightType::Plunder:
            holyData().getOnlyData().truceSeconds = 0;
            againLoot();
            earningsAndExp();
            return touchOverTrun();
        // The tower has no cards or boxes whose last turn could bring the confirm button, so it is
        // added directly.
        case FightType::Tower: towerWin(); return loadFunctionButton();
        // Lower priorities get touches first. Claiming at 104 holds back what lies at 105 and
        // beyond, while the team boxes at 103 and the buttons at 99 still answer.
        case FightType::TeamDungeon: claimTouches(kOverBoxes); return ectype();
        default: break;
    }
}

void CFightSummary::loadBaseUi() {
    constexpr Point kFigure{-258, 40};
    add(sprite("ui/battleGainBg.jpg"), {}, {.scale = 1.11f});
    animate(add(sprite("ui/redAura.png"), kFigure, {.scale = 1.2f}), repeatForever(rotateBy(6, 360)));
    animate(add(sprite("ui/yellowAura.png"), kFigure, {.scale = 1.2f}), repeatForever(rotateBy(5, -360)));
    add(sprite(strFormat("role/rolebody%d.png", player().roleId)), kFigure);
    announceOutcome(m_won, {210, 260});
}

void CFightSummary::announceOutcome(bool won, Point offset) {
    add(sprite(won ? "ui/victory.png" : "ui/lose.png"), offset);
    sound().playBgMscByTag(won ? kVictoryMusic : kDefeatMusic, false);
}

void CFightSummary::addEarningsRow(float y, std::string_view captionKey, std::uint32_t coins,
                                   std::string_view otherPicture, std::uint32_t otherAmount) {
    add(rowLabel(text(captionKey), kCream), {28, y});
    add(sprite("ui/jinbi.png"), {110, y});
    add(rowLabel(std::to_string(coins)), {170, y});
    add(sprite(otherPicture), {305, y});
    add(rowLabel(std::to_string(otherAmount)), {360, y});
}

void CFightSummary::earningsAndExp() {
    addEarningsRow(150, "J_HUODE", m_gains.coins, "ui/pic_JY.png", m_gains.exp);
}

void CFightSummary::expProportion() {
    add(rowLabel(text("J_DENGJI"), kCream), {28, 20});
    add(rowLabel(std::to_string(player().level)), {384, 20});
    add(sprite("ui/jingyankuang.png"), {210, 20});
    add(progress("ui/jingyantiao.png", static_cast<float>(m_gains.expPercent)), {210, 20}, {.z = 1});
}

void CFightSummary::prestige() {
    add(sprite("ui/playerjf.png"), {110, 88});
    // The sign comes from the format, so the change is taken as a magnitude: 15 shows as +15 after
    // a win and -15 after a loss.
    add(rowLabel(strFormat(m_gains.won ? "+%d" : "-%d", m_gains.prestigeChange), kWhite, Align::Left), {230, 82});
    add(sprite("ui/honor1.png"), {305, 88}, {.scale = 0.7f});
    add(rowLabel(m_gains.won ? "+20" : "+5", kWhite, Align::Left), {415, 82});
}

// A loss still draws the row, with zeros, and then adds nothing to the player.
void CFightSummary::keepMoney() {
    pickUpMoney(m_won ? CFightCardTeamData::getCoin : 0, m_won ? CFightCardTeamData::getStone : 0);
}

void CFightSummary::pickUpMoney(std::uint32_t coins, std::uint32_t stones) {
    addEarningsRow(82, "BATTLE_GETITEM", coins, "ui/xianshi.png", stones);
    // Otherwise it comes with the player update that follows every result.
    if (!m_gains.getShowInfo().empty()) {
        // Saturating addition stops at the largest value instead of wrapping round to a small one.
        player().coins = addSaturated(player().coins, coins);
        player().premium = addSaturated(player().premium, stones);
    }
}

void CFightSummary::starUi() {
    constexpr int kFilledStarZ = 20;
    SpriteBatch* emptyStars = add(spriteBatch("tollgate/star1.png"), {});
    for (int star = 0; star < kMaxStageStars; ++star) {
        // The batch sits at the middle of the screen, so one offset serves both the empty star
        // inside it and the filled star added to the layer.
        const Point offset{-330.0f + 85 * star, -230};
        if (emptyStars) {
            place(emptyStars, sprite(emptyStars->getTexture()), offset);
        }
        if (star < m_gains.stars) {
            const Action bump = scaleBy(0.05f, 1.1f);
            // A filled star waits unseen at four times its size, then appears and shrinks into
            // place. With 0.2 s between stars, the third starts at 0.4 s.
            animate(add(sprite("tollgate/star2.png"), offset, {.z = kFilledStarZ, .scale = 4, .opacity = 0}),
                    sequence(delay(0.2f * star), fadeIn(0), scaleTo(0.3f, 1), bump, bump.reverse()));
        }
    }
}

void CFightSummary::loadFunctionButton() {
    // Until this is set, lootAgainRequest() answers with a prompt only.
    m_confirmShown = true;
    addExitButton("P_QUEDING", {210, -250}, [this] { confirmCallback(); });
}

void CFightSummary::addExitButton(std::string_view captionKey, Point offset, std::function<void()> leave) {
    add(getButton(kGreenButton, leave, {.caption = text(captionKey), .fontSize = 30, .priority = kButtonPriority}),
        offset, {.z = 1});
}

void CFightSummary::confirmCallback() {
    switch (m_gains.fightType) {
        case FightType::Stage: return returnToStages();
        case FightType::Arena: return enterArena();
        case FightType::Activity: return returnToActivities();
        case FightType::TreasureBox: return scene().rePlaceBoxSystem();
        case FightType::Plunder: return returnFromPlunder();
        case FightType::Tower: return returnToTower(m_gains.won);
        default: return scene().replaceTollgateList();
    }
}

}  // namespace tavik
