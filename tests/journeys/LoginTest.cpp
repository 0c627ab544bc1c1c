#include "data/User.h"
#include "support/Journey.h"

namespace tavik {
namespace {

using PlatformLogin = Journey;

TEST_F(PlatformLogin, AVeteranDownloadsAllThatTheServerHolds) {
    enterTown([&] { server().patch(R"({"coins": 4321})"); });

    EXPECT_EQ(player().coins, 4321U);
    EXPECT_EQ(player().cardCount, 60);
    expectAgreement();
}

}  // namespace
}  // namespace tavik
