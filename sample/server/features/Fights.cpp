// The requests that all fights share, whichever feature started them.

#include "server/services/Fights.h"

#include "server/Feature.h"

namespace tavik::server {
namespace {

const Feature kFights([](Registry& on) {
    on.request(Request::FightRounds, "u8 u8", sendFightRounds);
    on.request(Request::FightOutcome, "u32 u8 u32 u32", finishFight);
});

}  // namespace
}  // namespace tavik::server
