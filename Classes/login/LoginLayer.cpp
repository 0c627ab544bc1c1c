#include "login/LoginLayer.h"

#include <algorithm>

#include "core/MainScene.h"
#include "core/Ui.h"
#include "engine/Random.h"
#include "login/LoginMusic.h"
#include "widgets/LoadTips.h"

namespace tavik {
namespace {

constexpr int kPictures = 3;
constexpr int kStatusTag = 10;

constexpr Point belowCentre(float distance) {
    return kWindowCentre - Point{0, distance};
}

}  // namespace

bool CLoginLayer::init() {
    Layer::init();
    playLoginMusic();
    const int picture = Random(randomSeed()).below(kPictures) + 1;
    if (!place(this, sprite(strFormat("cartoon/loading%d.jpg", picture)), kWindowCentre) || !addBar()) {
        return false;
    }
    m_percent = place(this, label("0%", {.size = 20}), belowCentre(251), {.z = 2});
    place(this, label(getLoadTips()), belowCentre(295), {.z = 2});
    place(this, label("", {.colour = kYellow}), belowCentre(215), {.z = 2, .tag = kStatusTag});
    scene().openTimerRenewFontHint();
    return true;
}

bool CLoginLayer::addBar() {
    const Sprite* groove = place(this, sprite("ui/jingyankuang.png"), belowCentre(253));
    m_bar = place(this, progress("ui/jingyantiao.png"), belowCentre(253), {.z = 1});
    m_glow = place(m_bar, sprite("ui/bluelight.png"), {0, 15}, {.z = 1});
    const Action swell = scaleBy(0.1f, 1.2f);
    animate(m_glow, repeatForever(spawn(rotateBy(1.5f, 360), sequence(swell, swell.reverse()))));
    return groove && m_bar;
}

void CLoginLayer::onExit() {
    Layer::onExit();
    removeAllChildren();
    textures::drop("ui/loading.jpg");
}

void CLoginLayer::SetProg(float percent) {
    m_progress = percent;
    if (!(percent >= 0 && percent <= 100)) {
        return;
    }
    m_percent->setString(strFormat("%d%%", static_cast<int>(percent)));
    m_bar->setPercent(percent);
    if (m_glow) {
        m_glow->setPositionX(std::clamp(percent * 2.98f, 30.0f, 262.0f));
    }
}

void CLoginLayer::setStatus(std::string_view status) {
    setText(getChildByTag<Label>(kStatusTag), status);
}

}  // namespace tavik
