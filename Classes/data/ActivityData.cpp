/*
 * Keeps the activities that arrive page by page in one shared list. Pages are added at the end
 * unless resetOnNextPage was set, which empties the list first. Lookups go by id through the same
 * list.
 */
#include "data/ActivityData.h"

#include <algorithm>
#include <utility>

#include "core/Saturating.h"
#include "net/Package.h"

namespace tavik {
namespace {

ACTIVITY readActivity(CPackage& in, std::uint32_t id) {
    ACTIVITY activity;
    activity.id = id;
    activity.triesDone = in.u8();
    activity.closed = in.flag();
    // The wire value counts minutes: 5 becomes 300 seconds.
    activity.secondsLeft = multiplySaturated(in.u32(), 60);
    activity.name = in.text(kTitleWidth);
    activity.iconName = in.text(kIconWidth);
    activity.plateStyle = in.u8();
    activity.spareValue = in.u16();
    activity.staminaCost = in.u8();
    activity.triesAllowed = in.u8();
    activity.coins = in.u32();
    activity.exp = in.u32();
    activity.rewardKind = in.read<ItemKind>();
    activity.rewardId = in.u16();
    activity.description = in.text(kLongTextWidth);
    return activity;
}

}  // namespace

CActivityData* CActivityData::Get() {
    static CActivityData data;
    return &data;
}

void CActivityData::copyPackage(CPackage& in) {
    // The exchange clears the flag while reading it, so only one page empties the list.
    if (std::exchange(resetOnNextPage, false)) {
        freePackage();
    }
    const auto page = in.list<std::uint32_t>([&](std::uint32_t id) { return readActivity(in, id); });
    m_activities.insert(m_activities.end(), page.begin(), page.end());
}

// The pointer leads into the vector, so adding a page or emptying the list can invalidate it.
ACTIVITY* CActivityData::find(std::uint32_t id) {
    const auto found = std::ranges::find(m_activities, id, &ACTIVITY::id);
    return found == m_activities.end() ? nullptr : &*found;
}

}  // namespace tavik
