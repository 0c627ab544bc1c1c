/*
 * Plays the announcement of one passive skill: two glows, a name picture and, for a non-zero
 * value, a number. The pictures are chosen from the skill id and added hidden, then separate
 * timelines count from the same wait and reveal them. The name's timeline is the longest and
 * drives the rest: it leaves the flag on the card and at last removes the whole node.
 */
#include "battle/Buff.h"

#include <algorithm>
#include <array>

#include "battle/FightCard.h"
#include "battle/FlapLable.h"
#include "core/Text.h"
#include "engine/SystemMessage.h"

namespace tavik {
namespace {

// A passive skill's hundreds.
enum class Family { Attack = 30, Defence, Life };

struct FamilyLook {
    Family family;
    std::string_view glow;
    std::array<std::string_view, 3> names;  // of its first id, its second, and all others
};

constexpr std::array kLooks{
    FamilyLook{Family::Attack, "effect/gongjibuff.png", {"shafa.png", "nilin.png", "wushuang.png"}},
    FamilyLook{Family::Defence, "effect/fangyubuff.png", {"jinshen.png", "duangu.png", "luohan.png"}},
    FamilyLook{Family::Life, "effect/jiaxuebuff.png", {"qiangzhuang.png", "changsheng.png", "mingwang.png"}},
};

Family familyOf(std::uint16_t id) {
    // Ids outside the three hundreds still cast, to a value that matches no entry of kLooks.
    return static_cast<Family>(id / 100);
}

}  // namespace

CBuff::CBuff(std::uint16_t id, float wait, CFightCard* card, bool boss, std::uint32_t value)
    : m_id(id), m_wait(wait), m_value(value), m_card(card), m_boss(boss) {}

bool CBuff::raisesLife(std::uint16_t id) {
    return familyOf(id) == Family::Life;
}

bool CBuff::init() {
    _initImage();
    _playAnimation();
    return true;
}

void CBuff::_initImage() {
    const auto look = std::ranges::find(kLooks, familyOf(m_id), &FamilyLook::family);
    // An unknown id leaves all three pictures empty, so the check below places nothing.
    if (look == kLooks.end()) {
        showSystemMessage(strFormat("Buff id(%d) error!", m_id), "buff error!!");
    } else {
        m_poppingGlow = sprite(look->glow);
        m_spreadingGlow = sprite(look->glow);
        // 3100 gives jinshen.png, 3101 duangu.png, and 3105 is held to 2 and gives luohan.png.
        m_name = frameSprite(look->names[std::min<std::size_t>(m_id % 100, 2)]);
    }
    if (checkPictures()) {
        place(this, m_poppingGlow.get(), {}, {.z = 1, .visible = false});
        place(this, m_spreadingGlow.get(), {}, {.z = 2, .visible = false});
        place(this, m_name.get(), {}, {.z = 3, .visible = false});
    }
}

bool CBuff::checkPictures() const {
    const bool complete = m_poppingGlow && m_spreadingGlow && m_name;
    if (!complete) {
        showSystemMessage("BUFF image error!", "image error!!");
    }
    return complete;
}

void CBuff::_playAnimation() {
    if (!checkPictures()) {
        // The name's timeline would normally remove this node, and without pictures it never
        // starts.
        return run(removeSelf());
    }
    m_poppingGlow->run(sequence(delay(m_wait), showSelf(), scaleTo(0.4f, 1.3f), scaleTo(0.1f, 1), fadeOut(0.3f)));
    m_spreadingGlow->run(sequence(delay(m_wait + 0.4f), showSelf(), spawn(scaleTo(0.4f, 2), fadeOut(0.4f))));
    // The flag comes 0.4 s after the wait and the removal 1.8 s after it, when both glows have
    // faded.
    m_name->run(sequence(delay(m_wait), showSelf(), scaleTo(0.3f, 1.6f), scaleTo(0.1f, 1),
                         call([this] { _pastFlag(); }), delay(0.8f), moveBy(0.3f, {0, 80}), fadeOut(0.3f),
                         call([this] { _playEnd(); })));
    if (m_value != 0) {
        after(m_wait, [this] { _playHpAnimation(); });
    }
}

void CBuff::_pastFlag() {
    // The card is held weakly and may be gone once the wait is over.
    if (m_card) {
        m_card->setExtraState(m_id, m_boss);
    }
}

void CBuff::_playHpAnimation() {
    CFlapLable::run(place(this, CFlapLable::Create(std::to_string(m_value), kHealingFont), {}, {.z = 100}));
}

}  // namespace tavik
