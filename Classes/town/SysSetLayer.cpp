/*
 * Builds the settings panel, a list of rows that each hold a switch or a button, and carries out
 * what they do. The state of the switches lives in the configuration that CFileManager reads and
 * writes, not in the layer: a press flips the stored value first, and the picture is then chosen
 * from what was stored. The list starts with an oversized window and is cut to its real one when
 * the panel has opened.
 */
#include "town/SysSetLayer.h"

#include "core/FileManager.h"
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

// Of the switches that lie on the panel itself, outside its rows.
constexpr int kMusicTag = 100;
constexpr int kEffectsTag = 200;

// Decides both how many rows the list has and how createCell numbers them, so the two agree.
bool hasPlatformRow() {
    return getGamePlatform() == kPlatformWithLogOut;
}

const char* getIconStrByState(int state) {
    return state == 1 ? "ui/voice1.png" : "ui/voice2.png";
}

using Switch = int _SysCfg::*;

// The switch is a pointer to a member of _SysCfg, which lets one piece of code serve both sound
// and effect.
ButtonLook lookOf(Switch which) {
    const char* picture = getIconStrByState(CFileManager::instance()->readSysCfg().*which);
    return {picture, picture};
}

void flip(Switch which) {
    _SysCfg switches = CFileManager::instance()->readSysCfg();
    // Any value other than 0 turns into 0, and 0 turns into 1.
    switches.*which = switches.*which == 0 ? 1 : 0;
    // Both values are written together, so the one that was not pressed goes back as it was read.
    CFileManager::instance()->writeSysCfg(switches.sound, switches.effect);
}

CCButton* rowSwitch(Switch which) {
    const auto toggle = [which](CCButton* pressed) {
        // The flip has to come first: lookOf reads the stored configuration, and would otherwise
        // give the old picture.
        flip(which);
        pressed->setLook(lookOf(which));
        sound().resetCfg();
    };
    return getButton(lookOf(which), toggle, {.priority = kButtonPriority});
}

CCButton* greenButton(std::string_view captionKey, OnClick onClick) {
    return getButton(kGreenButton, std::move(onClick), {.caption = text(captionKey), .priority = kButtonPriority});
}

}  // namespace

CSysSetLayer* CSysSetLayer::instance() {
    // A panel that no longer has a parent counts as closed, and a new one is made on the running
    // scene.
    return current() && current()->getParent() ? current() : createCurrent(director().getRunningScene(), kZScreen);
}

bool CSysSetLayer::init() {
    Layer::init();
    place(this, colourLayer(kBlack, 192));
    Node* panel =
        openModal(nineSlice("ui/tipsBg.png", {595, 595}),
                  {.priority = kPriority, .at = {480, 297}, .dim = false, .opened = [this] { renewVisibleSize(); }});
    place(panel, sprite("ui/tishikuang.png"), {297, 587}, {.z = 2});
    place(panel, getLabel(text("P_XITONG"), 32, kCream, kTitleBox), {293, 570}, {.z = 2});
    // The close button goes through turn as well, which closes the panel for a tag that belongs to
    // neither switch.
    place(
        panel,
        getButton(kCloseButton, [this](CCButton* pressed) { turn(pressed->getTag()); }, {.priority = kButtonPriority}),
        {560, 560});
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
    // Size and clip change together; with the size alone, rows would still be drawn or cut by the
    // old window.
    m_rows->setContentSize(view);
    m_rows->setClip(Rect({}, view));
}

void CSysSetLayer::renewVisibleSize() {
    resizeList(kListView);
}

void CSysSetLayer::createCell(Node* cell, int index) {
    // Without the platform row the later rows move up by one: index 1 is still Music, but index 2
    // gives Announcements and index 3 GiftCode.
    const bool skipsPlatform = !hasPlatformRow() && static_cast<Row>(index) >= Row::Platform;
    const auto row = static_cast<Row>(skipsPlatform ? index + 1 : index);
    Node* box = place(cell, nineSlice("ui/promptBoxBg1.png", {415, 102}), {207.5f, 51});
    // The caption's key is numbered by the row and not by the index, so Announcements reads
    // SYS_LAB3 whether or not the platform row is there.
    place(box, getLabel(text(strFormat("SYS_LAB%d", row)), 32, kCream, {150, 80}), {88, 35}, {.z = 2});
    place(box, rowButton(row), kButtonAt);
}

CCButton* CSysSetLayer::rowButton(Row row) {
    switch (row) {
        case Row::Effects: return rowSwitch(&_SysCfg::effect);
        case Row::Music: return rowSwitch(&_SysCfg::sound);
        case Row::Platform: return greenButton("SYS_LAB_ZHUXIAO", [] {});
        case Row::Announcements: return greenButton("SYS_LAB_CHAKAN", [this] { readAnnouncement(); });
        // The last row leaves the switch and is served by the return below, which also gives the
        // function a result on every path.
        case Row::GiftCode: break;
    }
    return greenButton("SYS_LAB_SHURU", [] { CConversionGift::instance(); });
}

std::string CSysSetLayer::getStrByState(int state) {
    return text(state == 1 ? "J_GUANG" : "J_KAI");
}

void CSysSetLayer::turn(int senderTag) {
    if (senderTag != kMusicTag && senderTag != kEffectsTag) {
        return exit();
    }
    flip(senderTag == kMusicTag ? &_SysCfg::sound : &_SysCfg::effect);
    loadDynamicUI(senderTag);
}

void CSysSetLayer::loadDynamicUI(int tag) {
    const bool music = tag == kMusicTag;
    if (Node* panel = frame()) {
        // The old button goes and a new one takes over its tag, so that the next press finds it in
        // the same way.
        panel->removeChildByTag(tag);
    }
    CCButton* button = getButton(lookOf(music ? &_SysCfg::sound : &_SysCfg::effect), [this, tag] { turn(tag); },
                                 {.priority = kButtonPriority});
    place(frame(), button, {310, music ? 246 : 126}, {.tag = tag});
    if (music) {
        sound().resetCfg();
    }
}

void CSysSetLayer::readAnnouncement() {
    shrinkOut(frame(), showNotice);
}

void CSysSetLayer::showNotice() {
    // The panel is freed before the town shows its notice. The function is static and uses nothing
    // of the panel afterwards.
    freeInstance();
    // With no town layer present, the panel just closes.
    if (CBaseLayer* town = scene().getBaseLayer()) {
        town->showNotice();
    }
}

}  // namespace tavik
