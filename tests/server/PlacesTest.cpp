/*
 * Checks how items and cards move between places by sending complete slot or line-up lists and
 * reading the server's state. The fixture logs a role in, and each send first empties the link, so
 * what is read next answers the latest request.
 */
#include <gtest/gtest.h>

#include "support/BotClient.h"

namespace tavik {
namespace {

// Sent for a slot or place that is to stay empty; the server stores 0 there.
constexpr int kNone = 255;

// A new role has a companion (6001) in place 1 and its hero (6000) in place 2.
class Places : public testing::Test {
protected:
    Places() { bot.login(); }

    // The first two keys are skills and the other three equipment, so index 2 here is equipment/0
    // in the stored place.
    void wear(int place, std::array<int, 5> keys) {
        sendKeys(BotClient::request(Request::SetPlaceItems).u8(place), keys);
    }
    void lineUp(std::array<int, 6> cards) { sendKeys(BotClient::request(Request::SetFormation), cards); }
    void sendKeys(CPackage message, std::span<const int> keys) {
        for (const int key : keys) {
            message.u16(key);
        }
        bot.receiveAll();
        bot.send(message);
    }

    // Must be declared before bot, whose initialiser uses it.
    SampleServer server;
    BotClient bot{server};
};

TEST_F(Places, AnItemLeavesTheSlotThatHeldIt) {
    const int sword = server.grant(SampleServer::Item::Equipment, 1101);
    const int skill = server.grant(SampleServer::Item::Skill, 2001);
    wear(1, {kNone, kNone, sword, kNone, kNone});
    wear(2, {kNone, skill, sword, kNone, kNone});
    // The skill is asked for twice but stored once, in the first slot.
    wear(2, {skill, skill, sword, kNone, kNone});
    bot.receive(Reply::Formation);
    EXPECT_EQ(server.number("/places/0/equipment/0"), 0);
    EXPECT_EQ(server.number("/places/1/equipment/0"), sword);
    EXPECT_EQ(server.json("/places/1/skills"), "[" + std::to_string(skill) + ",0]");

    wear(1, {kNone, kNone, kNone, sword, kNone});
    EXPECT_EQ(bot.receivePrompt(), "That does not go there.");
}

TEST_F(Places, ItemsFollowAMovingCardAndStayForItsSuccessor) {
    const int sword = server.grant(SampleServer::Item::Equipment, 1101);
    const int newcomer = server.grant(SampleServer::Item::Card, 3222);
    wear(1, {kNone, kNone, sword, kNone, kNone});
    lineUp({kNone, 6000, 6001, kNone, kNone, kNone});
    // The sword came to index 2 with 6001 and now stays there for the newcomer.
    lineUp({kNone, 6000, newcomer, kNone, kNone, kNone});
    EXPECT_EQ(server.number("/places/2/card"), newcomer);
    EXPECT_EQ(server.number("/places/2/equipment/0"), sword);

    lineUp({6001, kNone, newcomer, kNone, kNone, kNone});
    EXPECT_EQ(bot.receivePrompt(), "Your own hero must stay in the line-up.");
}

}  // namespace
}  // namespace tavik
