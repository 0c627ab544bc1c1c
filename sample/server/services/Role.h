#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "data/Kinds.h"
#include "server/frame/Clock.h"
#include "server/frame/States.h"

namespace tavik::server {

struct Values {
    int attack = 0;
    int defence = 0;
    int life = 0;

    int& operator[](Stat stat) { return stat == Stat::Attack ? attack : stat == Stat::Defence ? defence : life; }
    Values& operator+=(const Values& other);
    void fields(Fields& f);
};

// Second attributes, by kind.
using Attributes = std::map<AttributeKind, int>;

struct Goods {
    int id = 0;
    int count = 0;

    void fields(Fields& f);
};

struct Skill {
    int id = 0;
    int level = 1;
    int exp = 0;

    void fields(Fields& f);
};

struct Equip {
    int id = 0;
    int level = 1;
    int stage = 0;
    Attributes bonuses{};

    void fields(Fields& f);
};

struct Card {
    int id = 0;
    int level = 1;
    int exp = 0;
    int stage = 0;
    int potential = 0;
    // Lasting gains on top of what the table, the level and the stage give.
    Values trained{};
    Attributes attributes{};
    int baseSkillKey = 0;
    Skill baseSkill{};
    // The key of the card it helps, or 0, and which of that card's four slots it fills, from 0.
    int helperOf = 0;
    int helperSlot = 0;

    void fields(Fields& f);
};

// Slot keys; 0 is none.
struct Place {
    int card = 0;
    std::array<int, kSkillsPerPlace> skills{};
    std::array<int, kEquipsPerPlace> equipment{};

    void fields(Fields& f);
};

// Items by the slot key under which the client holds them.
template <class Item>
using Pack = std::map<int, Item>;

// What all features share of a player. Whatever only one needs goes into a record of its own: state<T>().
struct Role {
    int id = 0;
    std::string name;
    int figure = 0;
    bool invented = false;
    int day = 0;

    int level = 1;
    int exp = 0;
    int coins = 0;
    int premium = 0;
    int friendship = 0;
    int prestige = 0;
    int prestigeEarned = 0;
    int vipLevel = 0;

    int stamina = 0;
    int energy = 0;
    Time staminaRegainedAt = 0;
    Time energyRegainedAt = 0;
    int staminaUsesLeft = 0;
    int energyUsesLeft = 0;

    int tutorialStep = 0;
    GuideState guideState = GuideState::None;
    // The highest area opened, the one that may be opened now (or 0), and the highest elite one (or 0).
    int openedArea = 0;
    int nextArea = 0;
    int eliteArea = 0;

    Pack<Goods> goods;
    Pack<Goods> fragments;
    // Souls and holy-monster chips have no limit: their key is the goods id.
    Pack<Goods> souls;
    Pack<Goods> chips;
    Pack<Skill> skills;
    Pack<Equip> equipment;
    Pack<Card> cards;
    int lastBaseSkillKey = 0;
    // Place n is at index n - 1.
    std::array<Place, kPlaceCount> places{};

    template <class T>
    T& state() {
        return m_states.get<Owner::Role, T>();
    }

    template <class T>
    const T& state() const {
        return m_states.get<Owner::Role, T>();
    }

    void fields(Fields& f);

private:
    States m_states{Owner::Role};
};

}  // namespace tavik::server
