/*
 * Runs the pavilion: its sub-menu, the box of figures above it and the charging animation.
 * furnishPavilion builds the menu and the box, and _pavilion then shows or hides the two together.
 * A charge passes from _pavilionPowerment, which checks whether it may start, through
 * _powerAnimation to _powerUpdate, which sends the request once the bar is full. The figures come
 * from the player's tree record and the scene's tree time, and the hint moves on a stage as these
 * steps are reached.
 */
#include "core/MainScene.h"
#include "core/SoundController.h"
#include "core/Ui.h"
#include "data/User.h"
#include "net/Request.h"
#include "town/MainTownLayer.h"

namespace tavik {
namespace {

constexpr Size kBox{161, 198};
// The menu's buttons take the tags 0 to 3 on the same building, so the box takes the next one.
constexpr int kPavilionBoxTag = 4;
constexpr float kChargeStep = 2;  // percent of the bar, and points that its light moves

void _pavilionTrain() {
    scene().replaceRoleImprove();
    request(Request::StarTree).sendAndWait();
}

void _pavilionLvUp() {
    request(Request::TreeUpgradePreview).sendAndWait();
}

void _pavilionHarvest() {
    scene().closePilotUi();
    request(Request::HarvestTree).sendAndWait();
}

}  // namespace

void CMainTownLayer::furnishPavilion(CCButton* pavilion) {
    m_pavilionMenu = SubMenu(pavilion, {0, 40});
    m_pavilionMenu.add(SubMenu::Slot::Top, 0, "practice.png", _pavilionTrain);
    m_pavilionMenu.add(SubMenu::Slot::Left, 1, "updatemine.png", _pavilionLvUp);
    // This button and the harvest button share the right slot. Both are kept so that _pavilion can
    // name the one that stays hidden.
    m_chargeButton = m_pavilionMenu.add(SubMenu::Slot::Right, 2, "empowerment.png", [this] { _pavilionPowerment(); });
    m_harvestButton = m_pavilionMenu.add(SubMenu::Slot::Right, 3, "harvest.png", _pavilionHarvest);
    addPavilionBox(pavilion);
}

void CMainTownLayer::addPavilionBox(Node* pavilion) {
    m_pavilionBox = place(pavilion, nineSlice("ui/promptBoxBg1.png", kBox), {0, 240},
                          {.z = 6, .tag = kPavilionBoxTag, .visible = false});
    const auto caption = [](const char* key) { return label(text(key), {.size = 20, .colour = kYellow}); };
    // Gives the label that follows the row's caption or icon.
    const auto addRow = [this](Node* head, float aboveMiddle, std::optional<int> valueTag) {
        // Rows are placed from the middle of the box: 198 / 2 + 76 puts the cooldown row at a
        // height of 175. The value starts where its caption or icon ends, at 7 plus that head's
        // width.
        const Point at{7, kBox.height / 2 + aboveMiddle};
        place(m_pavilionBox, head, at, {.anchor = anchor::kLeft});
        return valueTag ? place(m_pavilionBox, label("", {.size = 20}), at + Point{sizeOf(head).width, 0},
                                {.tag = *valueTag, .anchor = anchor::kLeft})
                        : nullptr;
    };
    m_cooldown = addRow(caption("TREE_STR7"), 76, 20);
    m_charges = addRow(caption("TREE_STR8"), 46, 21);
    addRow(caption("TREE_STR15"), 6, std::nullopt);
    m_coinReward = addRow(sprite("ui/jinbi.png"), -34, 22);
    m_premiumReward = addRow(sprite("ui/xianshi.png"), -77, 23);
    // The value labels were made empty and get their first figures here, so this has to follow the
    // last row.
    resetPavilionNumber();
}

std::int64_t CMainTownLayer::_pavilionReward(PavilionReward kind) {
    const TREEDATA tree = CUser::Get()->GetTree();
    // With 3 charges needed at level 2, the coins are 10000 * 3 * 2 = 60000 and the premium is (2
    // + 1) * 5 = 15. The 64-bit factor stands first so that the whole coin product is worked out
    // in 64 bits.
    return kind == PavilionReward::Coins ? std::int64_t{10000} * tree.chargesNeeded * tree.level : (tree.level + 1) * 5;
}

void CMainTownLayer::resetPavilionNumber() {
    // Without the box its labels do not exist either, so a reset that comes before furnishPavilion
    // ends here.
    if (!m_pavilionBox) {
        return;
    }
    const TREEDATA tree = CUser::Get()->GetTree();
    _updateCDTime();
    m_charges->setString(strFormat("%d/%d", tree.charges, tree.chargesNeeded));
    m_charges->setColour(tree.charges == tree.chargesNeeded ? kWhite : kRed);
    m_coinReward->setString(strFormat("%d", _pavilionReward(PavilionReward::Coins)));
    m_premiumReward->setString(strFormat("%d", _pavilionReward(PavilionReward::Premium)));
}

void CMainTownLayer::_updateCDTime() {
    const std::uint32_t seconds = scene().getTreeTime();
    // Minutes are not carried into hours: 3700 seconds show as 61:40.
    m_cooldown->setString(seconds == 0 ? text("TREE_STR9") : strFormat("%d:%d", seconds / 60, seconds % 60));
    m_cooldown->setColour(seconds == 0 ? kGreen : kWhite);
}

void CMainTownLayer::_pavilion() {
    // SubMenu::open refuses an incomplete menu by itself, but the box would already be showing by
    // then; hence the check before either is touched.
    if (!m_pavilionBox || !m_pavilionMenu.isComplete()) {
        return;
    }
    if (m_pavilionMenu.isOpen()) {
        return closePavilion();
    }
    const TREEDATA tree = CUser::Get()->GetTree();
    setShown(m_pavilionBox, true);
    // At 2 of 3 charges the harvest button stays hidden and the charge button springs out; at 3 of
    // 3 it is the other way round.
    m_pavilionMenu.open(tree.charges < tree.chargesNeeded ? m_harvestButton : m_chargeButton);
    // The two calls wait for different stages, and the first leads to neither of them, so one
    // opening moves the hint on once at the most.
    advancePavilionHint(kPavilionHintDue, 1, kPavilionOpened);
    advancePavilionHint(kPavilionCharged, 3, kNoHint);
}

void CMainTownLayer::closePavilion() {
    setShown(m_pavilionBox, false);
    m_pavilionMenu.close();
}

void CMainTownLayer::_pavilionPowerment() {
    if (isScheduled(&CMainTownLayer::_powerUpdate)) {
        return;  // a second tap, while the button was folding away
    }
    // The cooldown is tested before the permit, so a player who lacks both is told of the
    // cooldown.
    if (scene().getTreeTime() != 0) {
        return prompt(text("TREE_STR16"));
    }
    if (CUser::Get()->GetTree().chargePermit == 0) {
        return prompt(text("TREE_STR6"));
    }
    _powerAnimation();
    advancePavilionHint(kPavilionOpened, 1, kPavilionCharging);
}

void CMainTownLayer::_powerAnimation() {
    CCButton* pavilion = buttonOf(TownId::Pavilion);
    // The building takes no taps while the bar fills; _powerUpdate enables it again at the end.
    pavilion->setDisable(true);
    sound().playEffct("chongneng.mp3");
    Sprite* frame = place(pavilion, sprite("ui/tilikuang.png"), {0, 47.5f}, {.z = 10});
    m_pChargeFrame = frame;
    // The frame's pixel size, halved as whole numbers.
    const Size pixels = frame ? frame->getTexture()->size : Size{};
    const int halfWidth = static_cast<int>(pixels.width) / 2;
    const int halfHeight = static_cast<int>(pixels.height) / 2;
    const Point centre{static_cast<float>(halfWidth), static_cast<float>(halfHeight)};
    m_pChargeBar = place(m_pChargeFrame, progress("ui/jygreen.png"), centre, {.z = 10});
    m_pChargeLight = place(m_pChargeFrame, sprite("ui/bluelight.png"), {0, centre.y}, {.z = 10});
    m_fChargePercent = 0;
    // At 2 percent a call, fifty calls fill the bar and the fifty-first finishes the charge.
    schedule(&CMainTownLayer::_powerUpdate, 0.01f);
}

void CMainTownLayer::_powerUpdate() {
    if (m_fChargePercent < 100) {
        m_fChargePercent += kChargeStep;
        // The percentage grows even when a picture is missing; otherwise the charge would never
        // end and the building would stay disabled.
        if (m_pChargeBar && m_pChargeLight) {
            m_pChargeBar->setPercent(m_fChargePercent);
            m_pChargeLight->setPositionX(m_fChargePercent);
        }
        return;
    }
    buttonOf(TownId::Pavilion)->setDisable(false);
    // Being scheduled is also the mark of a running charge that _pavilionPowerment tests, so this
    // is what lets the next one start.
    unschedule(&CMainTownLayer::_powerUpdate);
    prompt(text("TREE_STR17"));
    request(Request::ChargeTree).u8(0).sendAndWait();
    removeNode(m_pChargeFrame);
    advancePavilionHint(kPavilionCharging, 2, kPavilionCharged);
}

}  // namespace tavik
