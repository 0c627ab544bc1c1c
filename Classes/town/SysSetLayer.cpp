#include "town/SysSetLayer.h"

#include "core/Game.h"
#include "core/MainScene.h"
#include "core/SoundController.h"
#include "core/Ui.h"
#include "engine/Director.h"
#include "town/BaseLayer.h"
#include "town/ConversionGift.h"
#include "widgets/ListView.h"

namespace tavik {
namespace {

constexpr int kPriority = -10;
constexpr int kButtonPriority = -11;
constexpr int kListPriority = -12;
constexpr int kPlatformWithLogOut = 2001;
constexpr Size kListView{415, 440};
constexpr Point kButtonAt{300, 50};

bool hasPlatformRow() {
    return getGamePlatform() == kPlatformWithLogOut;
}

const char* getIconStrByState(int state) {
    return state == 1 ? "ui/voice1.png" : "ui/voice2.png";
}

CCButton* greenButton(std::string_view captionKey, OnClick onClick) {
    return getButton(kGreenButton, std::move(onClick), {.caption = text(captionKey), .priority = kButtonPriority});
}

}  // namespace

CSysSetLayer* CSysSetLayer::instance() {
    return current() && current()->getParent() ? current() : createCurrent(director().getRunningScene(), kZScreen);
}

bool CSysSetLayer::init() {
    Layer::init();
    place(this, colourLayer(kBlack, 192));
    Node* panel =
        openModal(nineSlice("ui/tipsBg.png", {595, 595}),
                  {.priority = kPriority, .at = {480, 297}, .dim = false, .opened = [this] { renewVisibleSize(); }});
    addTitle(panel, text("P_XITONG"), {297, 587}, {293, 570});
    place(panel, getButton(kCloseButton, [this] { exit(); }, {.priority = kButtonPriority}), {560, 560});
    CListView* rows = listView({.view = kListView,
                                .cell = {415, 110},
                                .priority = kListPriority,
                                .count = [] { return hasPlatformRow() ? 5 : 4; },
                                .fill = [this](TableCell* cell, int index) { createCell(cell, index); }});
    m_rows = place(panel, rows, {81, 64}, {.z = 6});
    resizeList({800, 800});  // nothing is cut off while the panel pops in
    return true;
}

void CSysSetLayer::resizeList(Size view) {
    m_rows->setContentSize(view);
    m_rows->setClip(Rect({}, view));
}

void CSysSetLayer::renewVisibleSize() {
    resizeList(kListView);
}

void CSysSetLayer::createCell(Node* cell, int index) {
    const bool skipsPlatform = !hasPlatformRow() && static_cast<Row>(index) >= Row::Platform;
    const auto row = static_cast<Row>(skipsPlatform ? index + 1 : index);
    Node* box = place(cell, nineSlice("ui/promptBoxBg1.png", {415, 102}), {207.5f, 51});
    place(box, getLabel(text(strFormat("SYS_LAB%d", row)), 32, kCream, {150, 80}), {88, 35}, {.z = 2});
    place(box, rowButton(row), kButtonAt);
}

CCButton* CSysSetLayer::rowButton(Row row) {
    switch (row) {
        case Row::Effects: return switchButton(&_SysCfg::effect);
        case Row::Music: return switchButton(&_SysCfg::sound);
        case Row::Platform: return greenButton("SYS_LAB_ZHUXIAO", {});
        case Row::Announcements: return greenButton("SYS_LAB_CHAKAN", [this] { readAnnouncement(); });
        case Row::GiftCode: break;
    }
    return greenButton("SYS_LAB_SHURU", [] { CConversionGift::instance(); });
}

CCButton* CSysSetLayer::switchButton(Switch which) {
    const char* picture = getIconStrByState(CFileManager::instance()->readSysCfg().*which);
    return getButton({picture, picture}, [which](CCButton* pressed) { flip(which, pressed); },
                     {.priority = kButtonPriority});
}

std::string CSysSetLayer::getStrByState(int state) {
    return text(state == 1 ? "J_GUANG" : "J_KAI");
}

void CSysSetLayer::flip(Switch which, CCButton* pressed) {
    _SysCfg switches = CFileManager::instance()->readSysCfg();
    switches.*which = switches.*which == 0 ? 1 : 0;
    CFileManager::instance()->writeSysCfg(switches.sound, switches.effect);
    const char* picture = getIconStrByState(switches.*which);
    pressed->setLook({picture, picture});
    sound().resetCfg();
}

void CSysSetLayer::readAnnouncement() {
    shrinkOut(frame(), showNotice);
}

void CSysSetLayer::showNotice() {
    freeInstance();
    if (CBaseLayer* town = scene().getBaseLayer()) {
        town->showNotice();
    }
}

}  // namespace tavik
