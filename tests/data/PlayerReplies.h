#pragma once

#include <string>

#include "data/TinyWorld.h"
#include "data/User.h"
#include "support/ConnectedGame.h"
#include "support/Wire.h"

namespace tavik {

/// A connected game with the tiny world's tables and empty packs.
class PlayerReplies : public ConnectedGame {
protected:
    PlayerReplies() {
        loadTinyWorld();
        user.initAllBackpack();
    }

    /// What the game sends on receiving these bytes.
    Bytes answerTo(const std::string& literal) {
        receive(hexBytes(literal));
        return sent();
    }

    /// The card Fox at level 9 and stage 1, with one attribute.
    static std::string fox(const std::string& baseSkillKey = "0001", const std::string& helperOf = "0000") {
        return " 03E9 0009 00000005 00011170 0006 0007 00000064 00000032 " + baseSkillKey + " 01 " + helperOf +
               " 03E8 000F 0000 ";
    }

    /// A Sword of level 2, stage 1 and set 5, with one bonus; and the skill Cut at level 3.
    const std::string sword = " 03EA 0002 0014 0015 000001F4 01 0005 07D1 000A 0000 ";
    const std::string cut = " 07D1 0003 00000028 ";

    CUser& user = *CUser::Get();
};

}  // namespace tavik
