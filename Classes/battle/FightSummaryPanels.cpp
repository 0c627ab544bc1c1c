/*
 * Builds the tower's result panel and the team dungeon's whole screen. The tower shows its floor,
 * then figures after a win or an offer to recruit after a loss. The dungeon's data is first
 * gathered into a DungeonResult, from which the screen is drawn. Its exit button leads back to the
 * hall, or to the area map once stamina or attempts have run out.
 */
#include "battle/FightSummary.h"
#include "core/MainScene.h"
#include "core/Ui.h"
#include "data/BattleGainData.h"
#include "data/TowerData.h"
#include "data/User.h"
#include "net/Request.h"
#include "social/EctypeData.h"
#include "social/FormATeamManage.h"
#include "tables/EctypeEntryData.h"

namespace tavik {

void CFightSummary::towerWin() {
    CTowerData& tower = *CTowerData::Get();
    const TOWERCELLDATA& floor = tower.GetTowerCellData();
    add(getLabel(text("TOWER_18"), 22, kWhite, {}, Align::Centre, kArial), {205, 138});
    add(getLabel(format("TOWER_19", floor.floor), 22, kWhite, {}, Align::Centre, kArial), {205, 100});
    // This runs after a loss as well: the floor's two lines stay, and the recruiting offer
    // replaces the figures.
    if (!m_won) {
        return offerRecruiting();
    }

    add(sprite("tollgate/star2.png"), {223, 31}, {.scale = 0.5f});
    // The number is a product: opponent 2 beaten with 3 stars shows 6.
    add(getLabel(format("TOWER_20", tower.challengedOpponent * m_gains.stars), 24, kWhite, {}, Align::Centre, kArial),
        {208, 31});
    const auto addFigure = [&](const std::string& words, float y) {
        place(add(nineSlice("ui/promptBoxBg1.png", {389, 68}), {213, y}),
              getLabel(words, 25, kYellow, {}, Align::Centre, kArial), {194, 34});
    };
    addFigure(format("TOWER_21", floor.byteFigure), -52);
    addFigure(format("TOWER_22", floor.thirdFigure), -137);
}

void CFightSummary::offerRecruiting() {
    constexpr Point kOffer{204, -112};
    add(sprite("ui/lose1.png"), {204, 28});
    Node* box = add(nineSlice("ui/promptBoxBg1.png", {261, 91}), kOffer);
    animate(place(box, sprite("ui/lose2.png"), {130, 50}),
            repeatForever(sequence(scaleTo(0.5f, 1.1f), scaleTo(0.5f, 1))));
    // The button has no picture of its own. It lies over the panel as a bare touch area.
    add(getButton(nullptr, [this] { recruitShop(); }, {.priority = kButtonPriority, .size = Size{242, 68}}), kOffer);
}

void CFightSummary::recruitShop() {
    request(Request::DrawOffers).sendAndWait();
    scene().shopManage(ShopTab::CardDrawing);
    scene().setJumpTo(JumpTo::Nothing);
}

// Missing dungeon data counts as a loss: the result keeps its defaults, with no win and no prizes.
// The attempt is counted locally only after a win.
void CFightSummary::ectype() {
    DungeonResult result;
    if (CEctypeData* dungeon = scene().getEctypeData(); dungeon && dungeon->getWin()) {
        dungeon->addCount();
        result.won = true;
        for (const auto& [userId, gain] : dungeon->getShowInfo()) {
            result.prizes.push_back(
                {userId, gain.playerName, gain.iconFile, gain.quality, gain.itemName, gain.fragment});
        }
    }
    ectype(result);
}

void CFightSummary::ectype(const DungeonResult& result) {
    // The dungeon's outcome replaces the one given to the constructor. It must be set before the
    // exit button is made, whose caption depends on it.
    m_won = result.won;
    add(sprite("scene/200.jpg"), {}, {.scale = 1.15f});
    addChild(colourLayer({6, 6, 6}, 196));
    announceOutcome(m_won, {0, 235});
    add(sprite(m_won ? "ui/spoils.png" : "ui/lose1.png"), {0, 125});
    if (m_won) {
        request(Request::PlayerUpdate).send();
        spoilsBox(result.prizes);
    } else {
        fightLoseHint({0, -30});
        // A loss has no boxes to turn, so the exit is added here. After a win spoilsBox() sees to
        // it.
        ectypeFunctionButton();
    }
}

void CFightSummary::fightLoseHint(Point offset) {
    Node* panel = add(nineSlice("ui/loadbg.png", {400, 250}), offset);
    // The drop moves a whole hint down the panel: with 115, the number goes from 190 to 75.
    const auto addHint = [&](std::string_view number, std::string_view headingKey, std::string_view key, float drop) {
        place(panel, bitmapLabel(number, "fonts/font-num2.fnt"), {50, 190 - drop});
        place(panel, fitText(getLabel(text(headingKey), 32, kYellow, {300, 30}, Align::Left)), {240, 200 - drop});
        place(panel, getLabel(text(key), 22, kGrey, {300, 30}, Align::Left), {240, 160 - drop});
    };
    addHint("1", "TEAM_LOSEHINT1", "TEAM_LOSEHINT2", 0);
    addHint("2", "TEAM_LOSEHINT3", "TEAM_LOSEHINT4", 115);
    if (Sprite* line = place(panel, sprite("ui/line.png"), {200, 125})) {
        line->setScaleX(1.8f);
    }
}

void CFightSummary::ectypeFunctionButton() {
    addExitButton(m_won ? "P_QUEDING" : "J_BACK", {0, -230}, [this] { returnRoom(); });
}

void CFightSummary::returnRoom() {
    const int cost = CEctypeEntryData::Get()->getPower();
    const bool hasStamina = player().stamina >= cost;
    CEctypeData* dungeon = scene().getEctypeData();
    if (dungeon) {
        dungeon->clearItemInfo();
        // Going back needs both the stamina and an attempt left: with a limit of 3, two used
        // attempts lead to the hall and three to the map.
        if (hasStamina && dungeon->getUseNumber() < dungeon->getCanUseNumber()) {
            return reenterDungeonHall();
        }
    }

    scene().replaceAreaMap();
    // When both are short, only the stamina is mentioned. With enough stamina, reaching this point
    // with dungeon data means the attempts are used up.
    if (!hasStamina) {
        prompt(format("J_FBTL", cost));
    } else if (dungeon) {
        prompt(text("FUBEN_TZCS") + text("FUBEN_YSYW"));
    }
    // The scene's dungeon data is dropped last, after the checks on it above.
    scene().setEctypeData(nullptr);
    scene().setWorldChatData(nullptr);
}

}  // namespace tavik
