// The fight of the opening story, which a new player fetches with the login and then watches.

#include "server/Feature.h"

namespace tavik::server {
namespace {

constexpr int kScene = 14;
constexpr int kCloudDragon = 1244;
constexpr int kAshKing = 7403;
constexpr int kHeroSlot = 2;
constexpr int kFoeSlot = 8;
constexpr int kPlainAttack = 1000;
constexpr int kSkillsPerFighter = 4;
constexpr int kOwnSideFirst = 1;

void writeFighter(CPackage& out, int cardId, int slot) {
    const Values values = baseValues(cardId, 1);
    out.u16(cardId).u8(slot).u8(professionOf(cardRow(cardId).vocation)).u8(false);
    out.u32(values.life).u32(values.life).u32(values.attack).u32(values.defence);
    out.u16(0).u16(0).u16(100).u16(100).u8(0);
    for (int skill = 0; skill < kSkillsPerFighter; ++skill) {
        out.u16(kPlainAttack).u32(0).u16(1).u16(0);
    }
}

void sendTeams(Call& call) {
    CPackage& out = call.reply(Reply::FightTeams);
    out.u32(0).u8(FightType::Opening).u16(0).u16(kScene).u8(false).u16(0).u8(kOwnSideFirst);
    out.u32(0).u32(0).u32(0);  // no stones, no copper, no rage
    writeFighter(out, kCloudDragon, kHeroSlot);
    writeFighter(out, kAshKing, kFoeSlot);
    out.u16(0);
}

// One round, in which the dragon fells the king with one blow.
void sendRounds(Call& call) {
    const int page = call.in.u8() == 1 ? 1 : 0;
    CPackage& out = call.reply(Reply::FightRounds).u8(page);
    if (page != 0) {
        out.u8(kHeroSlot).u16(kPlainAttack);
        out.u8(kFoeSlot).u8(true).u8(true).u32(baseValues(kAshKing, 1).life).u8(true).u16(0).u32(0);
        out.u8(0).u8(0).u8(0).u8(0);  // end of targets, rage, end of actions, no round end
    }
}

bool asksForTeams(Session& /*session*/, CPackage& request) {
    return request.u32() == 0;
}

bool asksForRounds(Session& /*session*/, CPackage& request) {
    request.u8();
    return request.read<FightType>() == FightType::Opening;
}

const Feature kOpeningFight([](Registry& on) {
    on.requestIf(Request::StageFight, "u32", asksForTeams, sendTeams);
    on.requestIf(Request::FightRounds, "u8 u8", asksForRounds, sendRounds);
});

}  // namespace
}  // namespace tavik::server
