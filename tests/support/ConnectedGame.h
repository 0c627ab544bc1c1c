#pragma once

#include <gtest/gtest.h>

#include "core/MainScene.h"
#include "net/MessageIds.h"
#include "support/LoopbackPeer.h"

namespace tavik {

/// The game's scene on stage and empty, with the sample pack and its texts, and the test as its server.
class ConnectedGame : public testing::Test {
protected:
    ConnectedGame();
    ~ConnectedGame() override;

    /// The start of a message from the server: receive(reply(Reply::Vitality).u8(7).u8(120)).
    static CPackage reply(Reply id);
    /// Sends the message to the game and runs the frame that handles it.
    void receive(const CPackage& message) { receive(Bytes(message.bytes().begin(), message.bytes().end())); }
    void receive(const Bytes& message);
    /// What the game has sent since the last call.
    Bytes sent() { return server.read(); }

    /// Runs frames for that long.
    static void pass(float seconds);
    static void tap(Point point);
    /// The first visible node that shows this text or picture, or null.
    static Node* shown(std::string_view textOrPicture);

    LoopbackPeer server;
};

}  // namespace tavik
