/*
 * Checks the socket layer against a server on the same machine: what is sent, how arriving bytes
 * become queued messages, and how a lost or failed connection shows. Messages leave the queue in
 * two ways: Update passes one on to AnalysisPackage, which RecordingConnector overrides to keep a
 * copy of the bytes, or a test takes one itself with GetNetPackage. An empty message in the queue
 * means that the connection is lost.
 */
#include "net/Connector.h"

#include <gtest/gtest.h>

#include <tuple>

#include "engine/Log.h"
#include "host/Host.h"
#include "support/LoopbackPeer.h"

namespace tavik {
namespace {

struct RecordingConnector : IConnector {
    void AnalysisPackage(CPackage& message) override {
        handled.emplace_back(message.bytes().begin(), message.bytes().end());
    }

    std::vector<Bytes> handled;
};

struct Connector : testing::Test {
    Connector() { server.connect(client); }

    static CPackage stageListRequest() { return CPackage().pushHead(1800).u32(1000); }

    // Declared before the client and so destroyed after it, which keeps the peer there for as long
    // as the client exists.
    LoopbackPeer server;
    RecordingConnector client;
};

TEST_F(Connector, SendsOnlyWhatWasWritten) {
    EXPECT_TRUE(client.Send(stageListRequest()));
    EXPECT_EQ(client.traffic().bytesSent, 6u);
    EXPECT_EQ(server.read(), (Bytes{0x07, 0x08, 0, 0, 0x03, 0xE8}));
}

TEST_F(Connector, HandlesOneMessageAFrameOldestFirst) {
    client.StartNetwork();  // a second start adds no second reader
    // The middle message is a single byte, too short for an id, and has to be handed over all the
    // same.
    const std::vector<Bytes> messages{{7, 9, 1, 2, 3}, {7}, {7, 11, 4}};
    for (const Bytes& message : messages) {
        server.write(message);
    }
    for (std::size_t frame = 1; frame <= 4; ++frame) {
        client.Update(0);
        // The fourth frame finds the queue empty, so the count stays at three.
        EXPECT_EQ(client.handled.size(), std::min(frame, messages.size()));
    }
    EXPECT_EQ(client.handled, messages);
}

TEST_F(Connector, CutsALongReplyAfter2048Bytes) {
    server.write(Bytes(2100, 1));
    EXPECT_EQ(client.GetNetPackage()->bytes().size(), 2048u);
    // What was cut off is not lost but becomes the next message: 2100 - 2048 = 52.
    EXPECT_EQ(client.GetNetPackage()->bytes().size(), 52u);
}

TEST_F(Connector, QueuesOneEmptyMessageWhenTheServerClosesAndSurvivesFurtherSends) {
    server.hangUp();
    // TCP may accept a send after the peer has closed, so the loop repeats it until one fails. The
    // failed sends must not queue a second empty message.
    while (client.Send(stageListRequest())) {
    }
    ASSERT_EQ(client.queueLength(), 1u);
    EXPECT_TRUE(client.GetNetPackage()->bytes().empty());
}

TEST_F(Connector, HandsOverNoMoreThanItsLimit) {
    client.StartNetwork();
    const std::vector<Bytes> messages{{7, 9}, {7, 11}};
    for (const Bytes& message : messages) {
        server.write(message);
    }
    client.limitHandover(0);
    client.Update(0);
    EXPECT_TRUE(client.handled.empty());
    // The limit counts messages, not messages in a frame: with 1, two updates hand over only one.
    // Without a limit the second message follows, so it was held back and not dropped.
    client.limitHandover(1);
    client.Update(0);
    client.Update(0);
    EXPECT_EQ(client.handled.size(), 1u);
    client.limitHandover(std::nullopt);
    client.Update(0);
    EXPECT_EQ(client.handled, messages);
}

TEST_F(Connector, MovesOnToTheNextServerWithoutReportingItsOwnClose) {
    server.write({7, 9});
    client.clearQueue();

    LoopbackPeer gameServer;
    gameServer.connect(client);
    gameServer.write({3, 239});

    // Only the new server's bytes count, 2 and not 2 + 2 = 4. The single message in the queue
    // shows that closing the first connection added no empty one.
    EXPECT_EQ(client.traffic().bytesReceived, 2u);
    ASSERT_EQ(client.queueLength(), 1u);
    EXPECT_EQ(client.GetNetPackage()->readHead(), 1007);
}

TEST_F(Connector, ReportsAFailedConnect) {
    // The temporary peer is gone at the end of this statement, which leaves a port where nobody
    // listens.
    const std::uint16_t closedPort = LoopbackPeer().port();
    for (const ConnectMode mode : {ConnectMode::Blocking, ConnectMode::NonBlocking}) {
        // ConnectRN accepts a host name, while Connect takes only a dotted address. Connecting
        // first also shows that a failed Connect does not leave the earlier connection in use, as
        // Send fails afterwards.
        EXPECT_TRUE(client.ConnectRN("localhost", server.port(), mode));
        EXPECT_FALSE(client.Connect("127.0.0.1", closedPort, mode));
        EXPECT_FALSE(client.Connect("localhost", server.port(), mode));
        EXPECT_FALSE(client.Send(stageListRequest()));
    }
}

// The game waits for an answer that cannot come, so the console must say why.
TEST_F(Connector, NamesTheAddressThatCannotBeReached) {
    const std::uint16_t closedPort = LoopbackPeer().port();
    const std::string listening = std::to_string(server.port());
    for (const auto& [address, port, line] : std::initializer_list<std::tuple<std::string, std::uint16_t, std::string>>{
             {"localhost", server.port(),
              "\"localhost\" port " + listening + ": not an IPv4 address in dotted form: write one such as 127.0.0.1"},
             {"::1", server.port(),
              "\"::1\" port " + listening + ": not an IPv4 address in dotted form: write one such as 127.0.0.1"},
             {"127.0.0.1", 0, "\"127.0.0.1\" port 0: no port"},
             {"127.0.0.1", closedPort, "\"127.0.0.1\" port " + std::to_string(closedPort) + ": Connection refused"}}) {
        std::vector<std::string> console;
        setLogSink([&console](std::string_view printed) { console.emplace_back(printed); });
        EXPECT_FALSE(client.Connect(address, port, ConnectMode::NonBlocking));
        // The sink refers to console, which ends with this pass of the loop, so it is removed
        // first.
        setLogSink(nullptr);
        EXPECT_EQ(console, std::vector<std::string>{"cannot reach the server at " + line});
    }
}

TEST(DeviceSign, IsTheMacAddressIfThereIsOne) {
    struct Device : Host {
        std::optional<std::string> getLocalMacAddress() override { return address; }
        std::optional<std::string> address;
    } device;
    setHost(&device);
    EXPECT_EQ(IConnector::GetSign(), std::nullopt);
    // The %n has to come back unchanged, as it would not if the address were used as a format.
    device.address = "02:00:%n";
    EXPECT_EQ(IConnector::GetSign(), "02:00:%n");
    setHost(nullptr);
}

}  // namespace
}  // namespace tavik
