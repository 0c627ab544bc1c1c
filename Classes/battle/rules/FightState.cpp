/*
 * Copies the skill terms and effect percentages out of the loaded tables, so that a fight started
 * with them reads only its own copy from then on.
 */
#include "battle/rules/FightState.h"

#include "tables/DebuffData.h"
#include "tables/SkillMapXML.h"

namespace tavik {

FightInputs FightInputs::fromTables(std::uint32_t seed) {
    FightInputs inputs{.seed = seed};
    for (const auto& [id, skill] : CSkillMapXML::Get()->GetList()) {
        inputs.skills[id] = {skill.strength, skill.quality, skill.extraEffectId};
    }
    for (const auto& [id, effect] : CDebuffData::Get()->GetList()) {
        inputs.effectPercents[id] = effect.percent;
    }
    return inputs;
}

}  // namespace tavik
