/*
 * Holds the buttons of an entry panel on one container and decides when it may appear. If the
 * version gate is already open, appear pops the container in directly. Otherwise it lays a cover
 * over the screen, disables the buttons, starts the check, and leaves it to update to poll the
 * host and finish the job. Entering a server sends the request first and then replaces the scene.
 */
#include "login/EntryPanel.h"

#include "core/MainScene.h"
#include "core/Ui.h"
#include "engine/Log.h"
#include "host/Host.h"
#include "login/Login.h"
#include "net/Request.h"
#include "net/VersionCheck.h"
#include "widgets/Modal.h"

namespace tavik {
namespace {

enum class CoverTag { Cover = 100, Panel, TitlePlate, Title, Box, Message };

}  // namespace

bool EntryPanel::init() {
    CLoginBaseLayer::init();
    // The picture itself is never seen: without it the buttons stand on an empty container, so that the game can
    // still be entered.
    Sprite* picture = sprite("ui/choujiangbg.png");
    m_container = place(this, picture ? picture : emptySprite(), kWindowCentre, {.scale = 0.001f, .opacity = 0});
    return true;
}

void EntryPanel::addButton(const ButtonLook& look, Point position, OnClick onClick,
                           std::optional<std::string> caption) {
    const ButtonOptions options{.caption = std::move(caption), .priority = kButtonPriority};
    // Kept in the list as well, so that disableButtons can reach it. Buttons have to be added
    // before appear, which disables only those already listed.
    m_buttons.emplace_back(place(m_container, getButton(look, std::move(onClick), options), position));
}

void EntryPanel::appear() {
    if (!login().isVersionGatePending()) {
        return popIn(m_container);
    }
    addCover();
    disableButtons(true);
    CVersionCheck::checkVersionAndUpdate();
    scheduleUpdate();
}

void EntryPanel::addCover() {
    constexpr Point kTitleAt = kWindowCentre + Point{0, 205};
    // The texts and frames are children of the cover, so update removes them all by the cover's
    // tag alone.
    Node* cover = place(this, dimLayer(), {}, {.tag = CoverTag::Cover});
    place(cover, sprite("ui/tipsBg.png"), kWindowCentre, {.tag = CoverTag::Panel});
    place(cover, sprite("ui/tishikuang.png"), kTitleAt, {.tag = CoverTag::TitlePlate});
    place(cover, label(text("P_TISHI"), {.colour = kCream}), kTitleAt, {.tag = CoverTag::Title});
    place(cover, nineSlice("ui/neirongkuang.png", {392, 120}), kWindowCentre, {.tag = CoverTag::Box});
    place(cover, label(text("CHECKVERSION"), {.size = 20}), kWindowCentre, {.tag = CoverTag::Message});
}

void EntryPanel::disableButtons(bool disabled) {
    for (CCButton* button : m_buttons) {
        button->setDisable(disabled);
    }
}

void EntryPanel::update(float /*seconds*/) {
    // A host that gives no answer counts as one that says no, and the polling goes on.
    if (!host().getStartGameState().value_or(false)) {
        return;
    }
    logLine("return true");
    disableButtons(false);
    removeChildByTag(CoverTag::Cover);
    // Ends the polling, so the steps here run once.
    unscheduleUpdate();
    popIn(m_container);
    // With the gate open, panels that appear later skip the cover and the check.
    login().openVersionGate();
}

bool EntryPanel::admits(const SERVERMSG* server) {
    // A closed server gives a message, a null one is refused silently. After true the pointer can
    // be dereferenced, as enter needs for its reference.
    if (server && server->state == ServerState::Closed) {
        prompt(text("E_CLOSESERVER"));
        return false;
    }
    return server != nullptr;
}

void EntryPanel::enter(const SERVERMSG& server) {
    request(Request::ChooseServer).u16(server.id).text(loginScene().getAccount(false), kNameWidth).send();
    scene().replaceThis();
}

void EntryPanel::_delayToStartGame() {
    request(Request::PlatformAccount).u16(Host::kDefaultPlatformCode).i32(login().GetLoginAccount()).send();
    scene().replaceThis();
}

}  // namespace tavik
