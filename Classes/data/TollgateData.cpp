/*
 * Holds one map's stage list, filled whole by a reply and adjusted in place when a fight is won.
 * Stages and stars are parallel lists, so one index means the same stage in both.
 */
#include "data/TollgateData.h"

#include <algorithm>

#include "data/ItemTables.h"
#include "net/Package.h"
#include "tables/PropsMapXML.h"

namespace tavik {
namespace {

AWARD readAward(CPackage& in, bool countsStars) {
    AWARD award;
    award.kind = in.read<ItemKind>();
    award.itemId = in.u16();
    if (const auto* row = award.kind == ItemKind::Goods ? getGoodsByXml(award.itemId) : nullptr) {
        award.name = row->name;
        award.iconName = row->iconName;
    }
    if (countsStars) {
        award.starsEarned = in.u8();
        award.starsNeeded = in.u8();
    }
    award.claimed = in.flag();
    return award;
}

}  // namespace

CTollgateData* CTollgateData::Get() {
    static CTollgateData data;
    return &data;
}

void CTollgateData::copyPackage(CPackage& in) {
    m_eliteOpen = false;
    m_stages.clear();
    m_stars.clear();
    m_awards.clear();

    // The body reads from the package that supplies the ids, so each stage's tries and stars must
    // be read here, in this order.
    for (const auto id : in.untilZero<std::uint32_t>()) {
        m_stages.push_back({id, in.u8()});
        m_stars.push_back(in.u8());
    }
    m_openIndex = in.u8();
    m_sceneId = in.u32();
    // Pushed in the order of kPassAward and kStarAward, which index this list.
    m_awards.push_back(readAward(in, false));
    m_awards.push_back(readAward(in, true));
    m_mapId = in.u32();
    m_fightIndex = kNoStage;
}

void CTollgateData::creditStars(int earned) {
    // A negative index becomes a huge one here, so one comparison refuses both ends.
    const auto chosen = static_cast<std::size_t>(m_chosenIndex);
    if (chosen >= m_stars.size() || m_awards.size() <= kStarAward) {
        return;
    }
    int& held = m_stars[chosen];
    if (held < kMaxStageStars) {
        auto& award = m_awards[kStarAward];
        // Only the gain over the stage's best counts: with 1 held, earning 3 lifts the award from
        // 10 to 12.
        const auto total = static_cast<std::uint8_t>(award.starsEarned + std::max(earned - held, 0));
        award.starsEarned = std::min<int>(total, award.starsNeeded);
    }
    held = std::max(held, earned);
}

// The pointer leads into m_stages, so the next copyPackage invalidates it.
TOLLGATE* CTollgateData::getChosenStage() {
    const auto found = std::ranges::find(m_stages, m_chosenStageId, &TOLLGATE::id);
    return found == m_stages.end() ? nullptr : &*found;
}

}  // namespace tavik
