#pragma once

#include <array>

#include "server/frame/Call.h"
#include "server/services/Gains.h"

// The records that many replies share, and the replies that many features send.
namespace tavik::server {

enum class Badge { Rewards, Spare, Tasks, Mail, Friends, Count };

// The fields of the player update that belong to features, which fill them in their `summary` hook.
struct Summary {
    int mineLevel = 1;
    int vipGiftBits = 0;
    int vipPercent = 0;
    int vipAmountLeft = 0;
    std::array<int, static_cast<std::size_t>(Badge::Count)> badges{};

    int& badge(Badge which) { return badges[static_cast<std::size_t>(which)]; }
};

// An item without its slot key.
void write(CPackage& out, const Goods& goods);
void write(CPackage& out, const Skill& skill);
void write(CPackage& out, const Equip& equip);
void write(CPackage& out, const Role& role, const Card& card);
// The pairs and their terminator.
void write(CPackage& out, const Attributes& attributes);
// From the places gained to the experience percentage, without the level-up flag in front.
void write(CPackage& out, const Role& role, const LevelUp& levelUp);
// One line of a gained-items list; the whole list with its terminator.
void write(CPackage& out, const Role& role, const Gain& gain);
void write(CPackage& out, const Role& role, const std::vector<Gain>& lines);

// The gift-bag popup; for a task that raises the level, with the level-up popup.
void replyGains(Call& call, GainSource source, const Gains& gains);
// grant() and replyGains() in one.
void reward(Call& call, GainSource source, const std::vector<Item>& items);
void replyFormation(Call& call);
void replyPlayerUpdate(Call& call);
void pushBadges(const Role& role);

Summary summaryOf(const Role& role);

// The line-up messages have 255 where a place has 0.
constexpr int toWireKey(int key) {
    return key == 0 ? kNoKey : key;
}

constexpr int fromWireKey(int key) {
    return key == kNoKey ? 0 : key;
}

}  // namespace tavik::server
