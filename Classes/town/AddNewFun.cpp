/*
 * Shows a popup for one newly opened function and then an effect at the place where that function
 * lives. init builds the shade, the turning light and the panel; the panel's button starts
 * _openNewFunc, which fades these out and runs the steps that showTheWay picks by the function's
 * id. The last of those steps is _returnMainTown, which takes the layer away.
 */
#include "town/AddNewFun.h"

#include "core/MainScene.h"
#include "core/Ui.h"
#include "data/User.h"
#include "town/BaseLayer.h"
#include "widgets/Effects.h"

namespace tavik {
namespace {

constexpr int kPriority = -131;
constexpr int kButtonPriority = -132;

// An id's hundreds digit is 0 for what stands in the town, and 1 for a feature inside another screen.
constexpr bool isTownBuilding(int id) {
    // Integer division drops the last two digits: 2003 / 100 is 20, so the ids 2000 to 2099 match.
    return id / 100 == 20;
}
constexpr bool isBottomButton(int id) {
    return id / 100 == 30;
}
constexpr bool isInnerFeature(int id) {
    // For 2105 the division gives 21 and the remainder 1, so it matches; 2005 gives 20 and then 0.
    return id / 100 % 10 == 1;
}

void _playParticalAnimationBuilding(TownId id) {
    if (CMainTownLayer* town = shownTown()) {
        town->playNewBuildingAnimation(id);
    }
}

}  // namespace

bool CAddNewFun::init() {
    Layer::init();
    Sprite* panel = sprite("ui/tipsBg.png");
    openModal(panel, {.priority = kPriority, .z = 3});
    _loatBackground();
    if (panel) {
        _loadPanel();
    } else {
        after(0, [this] { _returnMainTown(); });  // there is no button, and the town must not stay covered
    }
    return true;
}

void CAddNewFun::_loatBackground() {
    m_light = place(dim(), sprite("ui/light.png"), kWindowCentre, {.z = 1, .tag = kLightTag, .scale = 2});
    animate(m_light, repeatForever(rotateBy(6, 360)));
}

void CAddNewFun::_loadPanel() {
    const Size panel = sizeOf(frame());
    const auto belowTop = [panel](float distance) { return Point{panel.width / 2, panel.height - distance}; };
    Node* plate = place(frame(), sprite("ui/tishikuang.png"), belowTop(0));
    place(plate, label(m_function.name, {.size = 32, .colour = kCream}), sizeOf(plate).centre());
    place(frame(), label(format("NF_KQXGN", player().level), {.size = 20, .colour = kCream}), belowTop(85));
    place(frame(), sprite("ui/backline.png"), belowTop(117));
    place(frame(), frameSprite(m_function.icon), belowTop(190));
    place(frame(), label(m_function.description, {.size = 20}), belowTop(268));
    const ButtonOptions open{.caption = text("SS_KAIQI"), .priority = kButtonPriority};
    place(frame(),
          getButton(
              kGreenButton, [this] { _openNewFunc(); }, open),
          belowTop(338));
    if (!isBuildingId(m_function.id) && !isInnerFeature(m_function.id)) {
        // The icon belongs to the layer and not to the panel, so it stays when the panel shrinks.
        // Its place is therefore turned from panel into window coordinates, for a panel centred in
        // the window: in one 400 high, y is 210 from the bottom, which is 10 above the centre.
        addFlyingIcon(kWindowCentre - panel.centre() + belowTop(190));
    }
}

void CAddNewFun::addFlyingIcon(Point at) {
    m_flyingIcon = place(this, frameSprite(m_function.icon), at, {.z = 5});
    place(m_flyingIcon, particles("particles/newfun.plist"), sizeOf(m_flyingIcon).centre(), {.z = -1});
    popIn(m_flyingIcon);
}

void CAddNewFun::_openNewFunc() {
    shrinkOut(frame(), {});
    if (m_light) {
        m_light->stopAllActions();
        m_light->run(fadeOut(0.5f));
    }
    dim()->run(fadeTo(0.5f, 0));
    // Run on the layer itself, since the panel and the shade are already on their way out.
    run(sequence(showTheWay(), call([this] { _returnMainTown(); })));
}

Action CAddNewFun::showTheWay() {
    const auto id = static_cast<TownId>(m_function.id);
    if (isBottomButton(m_function.id)) {
        const Point slot = bottomMenuSlot(id);
        // The call returns at once while the move takes half a second, so the delay after it holds
        // the burst back until the icon has arrived. With the wait before and the 1.5 seconds for
        // the burst, that makes 2.5 seconds.
        const auto fly = [this, slot] { animate(m_flyingIcon, moveTo(0.5f, slot)); };
        const auto land = [this, slot] { _playParticalAnimationUI(slot); };
        return sequence(delay(0.5f), call(fly), delay(0.5f), call(land), delay(1.5f));
    }
    if (isTownBuilding(m_function.id)) {
        return sequence(delay(0.3f), call([id] { _playParticalAnimationBuilding(id); }), delay(1.5f));
    }
    return delay(0.5f);
}

void CAddNewFun::_playParticalAnimationUI(Point at) {
    place(this, particleBurst("particles/upgrade_advanced.plist"), at, {.z = 4});
}

void CAddNewFun::_returnMainTown() {
    // The scene lets go of its pointer before the layer leaves; removal comes last because it may
    // drop the last reference to this object.
    scene().setAddNewFun(nullptr);
    removeFromParent();
}

// However the popup goes, the function has been announced.
void CAddNewFun::onExit() {
    CModalLayer::onExit();
    scene().setNewFunId(0);
}

}  // namespace tavik
