/*
 * Builds a modal window that reports a network failure, with the message chosen by m_kind, and
 * handles its buttons. Leaving clears the game's data, tells the host to exit and then ends the
 * director. The reconnect button is created hidden but keeps its tag and its callback.
 */
#include "net/NetMsgPanel.h"

#include "core/Game.h"
#include "core/Ui.h"
#include "engine/Director.h"
#include "host/Host.h"
#include "widgets/ProcessLayer.h"

namespace tavik {
namespace {

constexpr int kPriority = -128;
constexpr int kButtonPriority = -129;

}  // namespace

bool CNetMsgPanel::init() {
    Layer::init();
    openModal(plainLayer(), {.priority = kPriority, .at = {}, .z = 2});
    place(frame(), sprite("ui/tipsBg.png"), kWindowCentre);
    addMessage();
    place(frame(), label(text("P_TISHI"), {.size = 32, .colour = kCream}), kWindowCentre + Point{-3, 203}, {.z = 10});
    place(frame(), sprite("ui/tishikuang.png"), kWindowCentre + Point{-1, 204});
    addButtons();
    return true;
}

void CNetMsgPanel::addMessage() {
    // The text is a child of the box, so without a box there is no message either.
    if (NineSlice* box = place(frame(), nineSlice("ui/promptBoxBg1.png"), kWindowCentre + Point{0, 30})) {
        // Twelve times the picture's width and three times its height: a 10 by 10 picture gives a
        // box of 120 by 30.
        box->setContentSize({box->getPictureSize().width * 12, box->getPictureSize().height * 3});
        const char* key = m_kind == ReconnectKind::ConnectionLost ? "NET_RECONNECT" : "NET_LOGIN_TIMEOUT";
        place(box, label(text(key), {.size = 30}), {185, 46});
    }
}

void CNetMsgPanel::addButtons() {
    const auto captioned = [](const char* key) {
        return ButtonOptions{.caption = text(key), .fontSize = 30, .priority = kButtonPriority};
    };
    place(frame(),
          getButton(
              kGreenButton, [this] { btnExit(); }, captioned("NET_EXIT")),
          kWindowCentre + Point{0, -105});
    // Reconnecting is not offered to the player.
    place(frame(),
          getButton(
              kGreenAshButton, [this] { btnReconnect(); }, captioned("NET_LOGIN")),
          kWindowCentre + Point{-100, -105}, {.tag = kReconnectButtonTag, .visible = false});
}

void CNetMsgPanel::clearData() {
    CProcessLayer::freeInstance();
    CGame::Get()->clearData();
}

void CNetMsgPanel::btnExit() {
    clearData();
    host().exitGame();
    director().end();
}

void CNetMsgPanel::btnReconnect() {
    // Any other kind leaves the panel and the game's data as they are.
    if (m_kind == ReconnectKind::ConnectionLost) {
        clearData();
        removeAllChildren();
        CGame::Get()->Connect(true);
    }
}

}  // namespace tavik
