/*
 * Shows rewards by turning cards and boxes: four cards that turn by themselves, three boxes of
 * which one is tapped, and a team dungeon's boxes, one per prize. Contents are hidden children
 * found by tag, and the turn reveals them. Which prize is won is settled before the tap, which
 * only swaps positions. The last turn's callback brings the exit button, and an empty list goes
 * straight to it. The panel for plundering again is also built here and refuses to act until the
 * confirm button has come.
 */
#include <algorithm>

#include "battle/FightSummary.h"
#include "core/MainScene.h"
#include "core/SoundController.h"
#include "core/Ui.h"
#include "data/BattleGainData.h"
#include "data/QualityColour.h"
#include "data/User.h"
#include "holy/ReceiveHolyMonsterAllData.h"
#include "holy/RecoverVigor.h"
#include "net/Request.h"
#include "widgets/Effects.h"
#include "widgets/ItemIcon.h"

namespace tavik {
namespace {

/// The children of a card or a box, hidden until it turns.
enum class Face { Content = 1, ItemName = 2, MemberName = 3 };

constexpr Point kBoxCentre{73, 73};
constexpr float kBoxPitch = 152;

void showGoods(Node* card) {
    setShown(card->getChildByTag(Face::Content), true);
}

void showAllName(Node* box) {
    setShown(box->getChildByTag(Face::ItemName), true);
    setShown(box->getChildByTag(Face::MemberName), true);
}

void playSound() {
    sound().playEffct(kFlipSound);
}

// After the wait a turn takes 0.6 s: 0.15 growing, 0.3 spinning, 0.15 settling. The content is
// shown half-way through the spin, 0.3 s after the wait, so that it seems to come from the other
// side.
Action turnOver(float wait) {
    const Action reveal = sequence(delay(0.15f), callWithNode(showGoods), scaleTo(0.15f, 1));
    return sequence(delay(wait), scaleTo(0.15f, 1.5f), spawn(reveal, orbit(0.3f, -180, 180)), scaleTo(0.1f, 1.1f),
                    scaleTo(0.05f, 1));
}

Sprite* addContent(Node* card, Sprite* content, Point position) {
    return place(card, content, position, {.tag = Face::Content, .visible = false});
}

// The name is a child of the icon, so it is hidden and revealed with it. Its height is therefore
// measured in the icon's own space.
Sprite* namedIcon(const SHOW_INFO& item, float nameHeight) {
    Sprite* icon = getShop(item.quality, item.iconFile, item.kind == ItemKind::Goods, item.goodsKind);
    if (icon && item.goodsKind == GoodsKind::HolyChip) {
        icon->setTextureRect({{20, 20}, {80, 80}});  // a chip's picture has a margin
    }
    place(icon, fitText(getLabel(item.name, 22, kCream, {150, 30})), {40, nameHeight});
    return icon;
}

Sprite* emptyCardFace() {
    Sprite* face = sprite("ui/propsBg1.png");
    place(face, getLabel(text("P_KONG"), 25, kWhite, {150, 30}), {53, 63});
    return face;
}

void fillTeamBox(Node* box, const DungeonResult::Prize& prize, bool own) {
    Sprite* base = addContent(box, sprite(own ? "ui/everygoods2.png" : "ui/everygoods3.png"), kBoxCentre);
    if (own) {
        place(base, sprite("ui/selecticon.png"), {72, 74}, {.z = 1, .scale = 1.4f});
    }
    getBoxFrameByTag(prize.quality, base, kBoxCentre, 1);
    place(base, sprite(prize.iconFile), kBoxCentre, {.z = 1});
    if (prize.fragment) {
        place(base, sprite("ui/debris.png"), kBoxCentre, {.z = 1});
    }

    // The names hang on the box itself, not on its content, so they stay hidden through the spin
    // until showAllName() runs after the turn.
    const auto addName = [&](const std::string& name, Colour colour, Point position, Face tag) {
        return place(box, getLabel(name, 22, colour, {180, 30}), position, {.z = 2, .tag = tag, .visible = false});
    };
    setColorBySort(addName(prize.itemName, kWhite, {70, -15}, Face::ItemName), prize.quality);
    addName(prize.memberName, own ? kWhite : kYellow, {70, 160}, Face::MemberName);
}

/// The prize is settled beforehand: its box just moves under the player's finger.
void swapPlaces(Node* prize, Node* tapped) {
    // When the prize's own box is tapped both pointers are the same, and the box simply stays
    // where it is.
    const Point position = prize->getPosition();
    prize->setPosition(tapped->getPosition());
    tapped->setPosition(position);
}

/// A chip's name begins with six bytes that say which it is; a gap sets them off.
std::string spacedChipName(std::string name) {
    std::size_t gap = 6;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so the gap moves past them rather
    // than splitting one. In "abcd€x" the sign fills bytes 4 to 6, and the gap moves from 6 to 7.
    while (gap < name.size() && (name[gap] & 0xC0) == 0x80) {
        ++gap;
    }
    // Inserting beyond the end would throw, so a name shorter than six bytes is returned
    // unchanged.
    return gap <= name.size() ? name.insert(gap, "   ") : name;
}

}  // namespace

// There are four cards whatever the number of items: missing items give an empty face, and items
// past the fourth are not shown. Turns start 0.3 s apart, so the last starts at 0.9 s and the
// confirm button follows at 1.5 s.
void CFightSummary::selfMotionOverTurn() {
    constexpr std::size_t kCards = 4;
    const auto& items = m_gains.getShowInfo();
    if (items.empty()) {
        return loadFunctionButton();
    }
    for (std::size_t index = 0; index < kCards; ++index) {
        // The last card's turn brings the way out: without the card's back it still turns, on an empty stand-in.
        Node* card = sprite("ui/jieshufanpai.png");
        card = add(card ? card : emptySprite(), {33.0f + 120 * index, -129});
        addContent(card, index < items.size() ? namedIcon(items[index], 113) : emptyCardFace(), {52, 52});
        const Action then = index + 1 == kCards ? call([this] { loadFunctionButton(); }) : Action();
        card->run(sequence(turnOver(0.3f * index), then));
    }
}

// The box's place in the pulse is the number of boxes added before it, so boxes must be added from
// left to right. That index must not exceed pulseBeats: the subtraction below is unsigned and
// would wrap.
Node* CFightSummary::addBox(Point offset, std::size_t pulseBeats, Priority priority,
                            std::function<void(Node* button)> tapped, Code id, std::optional<Code> tag) {
    constexpr float kBeat = 0.6f;
    const std::size_t index = m_boxes.size();
    // The way out comes with the boxes' turns: without the box's picture it still turns, on an empty stand-in.
    Node* box = sprite("ui/everygoods1.png");
    box = add(box ? box : emptySprite(), offset, {.tag = tag});
    // The two delays add up to the same for each box, which keeps the pulses in step. With
    // pulseBeats 2 the period is 1.2 + 0.4 = 1.6 s, and the boxes swell at 0, 0.6 and 1.2 s.
    box->run(repeatForever(
        sequence(delay(kBeat * index), scaleTo(0.2f, 1.2f), scaleTo(0.2f, 1), delay(kBeat * (pulseBeats - index)))));
    // The touch area is a node of its own beside the box, so it neither pulses nor moves when
    // boxes swap places.
    add(getButton(nullptr, tapped, {.priority = priority, .id = id, .size = Size{120, 120}}), offset);
    return m_boxes.emplace_back(box);
}

void CFightSummary::turnBox(Node* box, float wait, const Action& then) {
    // The endless pulse has to stop before the turn, or both would drive the scale. It may stop
    // half grown, hence the reset.
    box->stopAllActions();
    box->setScale(1);
    box->run(sequence(turnOver(wait), then));
    // The first box to turn uses up the flag, so a whole round of turns makes one sound.
    if (std::exchange(m_flipSoundOwed, false)) {
        box->run(sequence(delay(0.15f), call(playSound)));
    }
}

void CFightSummary::touchOverTrun() {
    constexpr std::size_t kBoxes = 3;
    const auto& items = m_gains.getShowInfo();
    if (items.empty()) {
        return loadFunctionButton();
    }
    for (std::size_t index = 0; index < kBoxes; ++index) {
        Node* box = addBox(
            {60 + kBoxPitch * index, -120}, kBoxes - 1, kBoxPriority,
            [this, index](Node* button) { touchOverTrunCallBack(index, button); }, index);
        const bool prize = index == 0;
        Sprite* base = addContent(box, sprite(prize ? "ui/everygoods2.png" : "ui/everygoods3.png"), kBoxCentre);
        if (!prize) {
            place(base, sprite("ui/time.png"), {72, 74}, {.z = 1});
        }
        if (index < items.size()) {
            place(base, namedIcon(items[index], 122), kBoxCentre);
        }
    }
}

// Box 0 holds the prize. If the third box is tapped, it trades places with box 0, which turns at
// once under the finger. The others follow after 0.5 s, and the confirm button comes 1.1 s after
// the tap.
void CFightSummary::touchOverTrunCallBack(std::size_t tapped, Node* button) {
    claimTouches(kOverBoxes);  // only the first tap counts
    swapPlaces(m_boxes[0], m_boxes[tapped]);
    if (const auto& items = m_gains.getShowInfo(); !items.empty() && items.front().kind == ItemKind::Coins) {
        playSoundAndShowMoney(button);
    }
    turnBox(m_boxes[0], 0, {});
    turnBox(m_boxes[1], 0.5f, {});
    turnBox(m_boxes[2], 0.5f, call([this] { loadFunctionButton(); }));
}

void CFightSummary::playSoundAndShowMoney(Node* button) {
    prompt(format("Q_LOOTCOIN", m_gains.lootedCoins.amount));
    place(button, particles("particles/getcoin.plist"), {}, {.z = 1});
    sound().playEffct(kCoinsSound);
}

void CFightSummary::spoilsBox(const std::vector<DungeonResult::Prize>& prizes) {
    if (prizes.empty()) {
        return ectypeFunctionButton();
    }
    const std::size_t count = prizes.size();
    const std::size_t onTheLeft = count / 2;  // whole boxes
    // The row is centred. Three boxes start at -152 and stand at -152, 0 and 152; four start at
    // -152 - 73 = -225. An empty list has returned already, so onTheLeft - 1 cannot wrap.
    const float left = count % 2 == 1 ? -kBoxPitch * static_cast<float>(onTheLeft)
                                      : -kBoxPitch * static_cast<float>(onTheLeft - 1) - 73;
    // Without a prize for this player the index equals the count, which ectypeVoerTrun() takes as
    // no box of one's own.
    const std::size_t own = std::ranges::find(prizes, player().userId, &DungeonResult::Prize::userId) - prizes.begin();
    for (std::size_t index = 0; index < count; ++index) {
        Node* box = addBox(
            {left + kBoxPitch * index, -25}, count, kTeamBoxPriority,
            [this, index, own](Node*) { ectypeVoerTrun(index, own); }, static_cast<Code>(prizes[index].userId),
            static_cast<Code>(prizes[index].userId));
        fillTeamBox(box, prizes[index], index == own);
    }
}

void CFightSummary::ectypeVoerTrun(std::size_t tapped, std::size_t own) {
    claimTouches(kOverTeamBoxes);  // only the first tap counts
    // The order is changed in a copy, so m_boxes keeps the order in which the boxes were added.
    std::vector<Ref<Node>> order = m_boxes;
    const bool hasOwnBox = own < order.size();
    if (hasOwnBox) {
        swapPlaces(order[own], order[tapped]);
        // Brings the player's box to the front and keeps the others in order: with own = 2, boxes
        // 0 1 2 3 become 2 0 1 3.
        std::rotate(order.begin(), order.begin() + own, order.begin() + own + 1);
    }
    for (std::size_t index = 0; index < order.size(); ++index) {
        const Action then = index + 1 == order.size() ? call([this] { ectypeFunctionButton(); }) : Action();
        // The player's box turns at once and the rest together 0.7 s later. With no own box, all
        // wait 0.7 s.
        turnBox(order[index], hasOwnBox && index == 0 ? 0 : 0.7f, sequence(callWithNode(showAllName), then));
    }
}

void CFightSummary::againLoot() {
    const auto line = [](std::string_view words) { return getLabel(words, 26, kCream, {300, 50}, Align::Left); };
    // A won fight may still bring no chip, and then the button to try again is offered just as
    // after a loss.
    const bool looted = m_gains.won && m_gains.plundered != 0;
    // The panel and what it holds stand higher than given, in the row that the experience bar has on other results,
    // and a little to the left, so that the panel lies whole on the plate of gains and clear of the boxes' names.
    constexpr float kRaise = 35;
    constexpr float kLeftward = 14;
    add(nineSlice("ui/promptBoxBg.png", {452, 90}), {209 - kLeftward, 25 + kRaise});
    add(line(text(looted ? "LD_LOOTGET" : "LD_NOTLOOT")), {152 - kLeftward, 10 + kRaise});
    if (looted) {
        if (m_gains.plundered == CBattleGainData::kSeized) {
            add(line(spacedChipName(m_gains.plunderedName)), {355 - kLeftward, 10 + kRaise});
        }
        return;
    }
    CCButton* again = getButton(kGreenButton, [this] { lootAgainRequest(); },
                                {.caption = text("LD_LOOTAGAIN"), .priority = kButtonPriority, .pictureScale = 0.8f});
    const Size whole = again->getContentSize();
    again->setContentSize({whole.width * 0.7f, whole.height * 0.7f});
    add(again, {210 - kLeftward, 20 + kRaise});
}

void CFightSummary::lootAgainRequest() {
    // This button stands outside the claimed touches and can be tapped before the boxes have
    // turned, so the reward has to be revealed first.
    if (!m_confirmShown) {
        return prompt(text("LD_FANPAI"));
    }
    if (player().energy == 0) {
        return offerEnergy(VigorOpener::FightSummary);
    }
    if (player().goodsCount >= kPackSize) {
        return prompt(text("ITEM_PACKAGEFULL"));
    }
    // The list is freed now and the flag cleared, so the destructor will not free it again once
    // the next fight may have filled it.
    m_ownsGains = false;
    m_gains.freeShowInfoData();
    statisticalData("LOOT", "", 1);
    const LOOTCHIPBACK& last = holyData().getLootChipBack();
    request(Request::PlunderFight).u32(last.playerId).u16(last.chipId).sendAndWait();
}

}  // namespace tavik
