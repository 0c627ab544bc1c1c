// The story stages.

#include "server/Feature.h"
#include "server/services/StageFights.h"

namespace tavik::server {
namespace {

void challenge(Call& call) {
    const std::uint32_t stageId = call.in.u32();
    spendStamina(call.role(), wholeNumber(stageRow(stageId).staminaCost));
    startFight(call, stageFight(call.role(), stageId), [stageId](Role& role, const FightReport& report) {
        if (!report.won) {
            return Spoils{};
        }
        const bool elite = stageId / 100 >= kFirstEliteArea;
        announce(role, {elite ? EventKind::EliteStageWon : EventKind::StageWon, static_cast<int>(stageId)});
        return stageSpoils(stageId);
    });
}

const Feature kStages([](Registry& on) { on.request(Request::StageFight, "u32", challenge); });

}  // namespace
}  // namespace tavik::server
