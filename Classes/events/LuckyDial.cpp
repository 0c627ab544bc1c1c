/*
 * Runs the dial as a loop of requests and replies. The start button sends the spin request,
 * awardRespond turns the cursor to the slot the server chose, the cursor's callback claims the
 * prize, and dataInitAgain unlocks the buttons for the next round. Compounding is a second path,
 * from compoundRequest to ApCompound. The backpack holds the real number of tickets, while
 * m_tickets is the screen's own copy, which decides how the start button looks and must be set
 * before renewStartBut is called.
 */
#include "events/LuckyDial.h"

#include "backpack/PropsTips.h"
#include "core/CardRules.h"
#include "core/MainScene.h"
#include "core/SoundController.h"
#include "data/Backpacks.h"
#include "data/ItemTables.h"
#include "engine/Input.h"
#include "events/ActivityAtlas.h"
#include "events/DialCursor.h"
#include "events/DialTicketPopup.h"
#include "events/LuckDialData.h"
#include "net/Request.h"
#include "shop/PackRoom.h"
#include "widgets/Effects.h"
#include "widgets/ItemIcon.h"
#include "widgets/ItemTips.h"

namespace tavik {
namespace {

// Lower numbers are served first, so the buttons get a touch ahead of the screen itself.
constexpr int kButtonPriority = 2;
constexpr int kPriority = 3;
constexpr int kTipsPosition = 4;
constexpr Point kDialCentre{330, 320};
// A square centred on kDialCentre: 223 + 107 = 330 across and 213 + 107 = 320 up.
constexpr Rect kStartArea{223, 213, 214, 214};

int held(int goodsId) {
    const ARTICLEDATA* goods = getGoodsDataById(goodsId);
    return goods ? static_cast<int>(goods->count) : 0;
}

// Skills and equipment have tips of their own, a card shows nothing, and all other kinds share the
// props tips.
void showInfo(const DIALDATA& prize, Node* screen) {
    if (prize.kind == ItemKind::Skill || prize.kind == ItemKind::Equip) {
        return showItemTips(prize.kind, prize.itemId, screen, kTipsPosition);
    }
    if (prize.kind == ItemKind::Card) {
        return;
    }
    std::string name = itemLook(ItemKind::Goods, prize.itemId).name;
    // Money may have no name among the goods, so it falls back on a fixed text.
    if (name.empty() && (prize.kind == ItemKind::Coins || prize.kind == ItemKind::Premium)) {
        name = text(prize.kind == ItemKind::Coins ? "P_TONGQIAN" : "P_XIANSHI");
    }
    scene().replacePropsTips({.name = name, .goodsId = prize.itemId, .kind = prize.kind, .position = kTipsPosition});
}

}  // namespace

bool CLuckyDial::init() {
    m_data = scene().shareLuckDialData();
    // Failing here keeps the rest of the class free of null checks on m_data.
    if (!m_data) {
        return false;
    }
    Layer::init();
    // Counted before loadDial, which picks the start button's pictures and the ticket label from
    // it.
    m_tickets = held(kDialTicket);
    loadDial();
    if (m_tickets == 0) {
        loadTenCursor();
    }
    claimTouches(kPriority);
    return true;
}

void CLuckyDial::loadDial() {
    const auto backActivity = [] { scene().loadActivityHall(); };
    m_home = place(this, getButton({"ui/home.png"}, backActivity, {.priority = kButtonPriority}), {880, 590}, {.z = 1});
    place(this, sprite("ui/tipBgForSure.jpg"), kWindowCentre);
    Node* dial = place(this, activityPicture("dial.png"), kDialCentre);
    m_cursor = place(this, createNode<DialCursor>(), {}, {.z = 1});

    m_start = getButton(nullptr, [this] { startDialButton(); }, {.priority = kButtonPriority});
    // Registered ahead of its own entry and without swallowing, so that the screen sees the touch too.
    touches().add(m_start, kButtonPriority, false);
    place(this, m_start.get(), kDialCentre);
    m_glow = place(m_start, activityPicture("dialbut1.png"), {}, {.z = 3, .scale = 1.1f});
    animate(m_glow, repeatForever(rotateBy(3, 360)));
    // Has to follow the creation of the glow, which it hides when there is no ticket.
    renewStartBut();
    addPrizes(dial);

    place(this, nineSlice("ui/s9panel.png", {290, 500}), {800, 300});
    const ButtonOptions compound{.caption = text("LK_HECHENG"), .fontSize = 30, .priority = kButtonPriority};
    m_compound = place(this,
                       getButton(
                           kGreenAshButton, [this] { compoundRequest(); }, compound),
                       {800, 225}, {.z = 1});
    // Comes after the compound button is made, since a piece with a count of 0 disables that
    // button.
    for (std::size_t index = 0; index < m_pieces.size(); ++index) {
        showPiece(index, m_data->getTianDiXuanHuang().at(index).count);
    }
    place(this, sprite("ui/backline.png"), {800, 145}, {.scale = 0.6f});
    place(this, activityPicture("rolls.png"), {740, 100});
    m_ticketLabel = place(this, getLabel("", 20, kWhite, {200, 50}, Align::Left), {880, 85});
    showTickets(m_tickets);
}

void CLuckyDial::addPrizes(Node* dial) {
    int slot = 0;
    for (const DIALDATA& prize : m_data->getLuckDial()) {
        Node* icon = getShop(prize.quality, getWay(prize.kind) + prize.icon);
        // The button carries the gain type as its id, the item as its index and its place on the ring after that.
        CCButton* button = getButton(icon, [this, prize] { showInfo(prize, this); },
                                     {.priority = kButtonPriority, .id = prize.kind, .idx = prize.itemId});
        // The index kept on the button counts from 0 but ring positions count from 1: the first
        // prize gets 0 here and position 1 on the next line.
        button->setIdxBack(slot);
        place(dial, button, dialSlotPosition(++slot));
    }
}

// Replaces the icon of one piece. At a count of 0 it also lays a gray picture over the icon,
// changes its frame and turns compounding off. m_hasAllPieces only goes from true to false, so
// calling this again with a positive count does not turn compounding back on.
void CLuckyDial::showPiece(std::size_t index, int count) {
    constexpr Point kPlaces[] = {{745, 455}, {860, 455}, {745, 350}, {860, 350}};
    const FOURDATA& piece = m_data->getTianDiXuanHuang().at(index);
    const std::string picture = "icon/goods/" + piece.icon;
    removeNode(m_pieces.at(index));
    Node* icon = m_pieces.at(index) = place(this, getShop(piece.quality, picture, count), kPlaces[index],
                                            {.z = 1, .tag = kFirstPieceTag + static_cast<int>(index)});
    if (count > 0) {
        return;
    }
    m_hasAllPieces = false;
    m_compound->setDisable(true);
    place(icon, graySprite(picture), {40, 40});
    if (auto* frame = icon ? icon->getChildByTag<Sprite>(IconTag::Frame) : nullptr) {
        frame->setPicture("ui/propsBg1.png");
    }
}

void CLuckyDial::showTickets(int count) {
    m_ticketLabel->setString(format("LK_CHOUJIANGJUAN", count));
}

// Only hides the glow and does not bring it back; ApCompound, for one, shows it again itself after
// calling this.
void CLuckyDial::renewStartBut() {
    const bool gray = m_tickets == 0;
    if (gray) {
        setShown(m_glow, false);
    }
    // Gray is only a look. The button can still be pressed without a ticket, because
    // startDialButton then opens the ticket popup.
    m_start->setImageForState(activityPicture("dialbut.png", gray), ButtonState::Pressed);
    m_start->setImageForState(activityPicture("dialbut.png", gray), ButtonState::Disabled);
    // The normal picture is a tenth larger than the pressed one, so the button seems to sink under
    // the finger.
    m_start->setImageForState(place(nullptr, activityPicture("dialbut.png", gray), {}, {.scale = 1.1f}),
                              ButtonState::Normal);
}

void CLuckyDial::setButtonsDisabled(bool disabled) {
    m_home->setDisable(disabled);
    m_start->setDisable(disabled);
    // Unlocking does not override a missing piece.
    m_compound->setDisable(disabled || !m_hasAllPieces);
}

// The glow goes out while a finger rests on the start button and returns when it slides off.
// Lifting the finger runs the same check as moving it, so a release inside the area leaves the
// glow out for the spin. Returning true keeps the later moves coming.
bool CLuckyDial::ccTouchBegan(const Touch& touch) {
    if (m_idle && m_tickets > 0 && kStartArea.contains(touch.location)) {
        setShown(m_glow, false);
    }
    return true;
}

void CLuckyDial::ccTouchMoved(const Touch& touch) {
    if (m_idle && m_tickets > 0 && !kStartArea.contains(touch.location)) {
        setShown(m_glow, true);
    }
}

void CLuckyDial::startDialButton() {
    // Checked before the tickets, so a full pack stops the popup as well as the spin.
    if (refuseFullPack(ItemKind::Equip) || refuseFullPack(ItemKind::Goods) || refuseFullPack(ItemKind::Skill)) {
        return;
    }
    if (held(kDialTicket) == 0) {
        return buyRolls();
    }
    // Taken afresh from the backpack, since awardRespond works out the label from it.
    m_tickets = held(kDialTicket);
    m_idle = false;
    request(Request::SpinDial).sendAndWait();
}

// Locks the buttons for the whole spin; dataInitAgain is what unlocks them.
void CLuckyDial::awardRespond() {
    setButtonsDisabled(true);
    upDataGoodsById(kDialTicket, 1);
    // Uses the count taken when the spin was asked for: with 3 tickets then, the label now reads
    // 2. The lower bound keeps it from going below 0.
    showTickets(std::max(0, m_tickets - 1));
    // The claim is sent from the cursor's callback and not here, so the prize is not asked for as
    // soon as the slot is known.
    m_cursor->spin(m_data->targetSlot(), [this] { requestAward(); });
}

void CLuckyDial::requestAward() {
    statisticalData("LUCK", "", 0);
    request(Request::ClaimDialPrize).sendAndWait();
    m_idle = true;
}

void CLuckyDial::dataInitAgain() {
    setButtonsDisabled(false);
    m_cursor->rewind();
    if (held(kDialTicket) == 0) {
        // Zeroed before renewStartBut, which would otherwise keep the coloured pictures.
        m_tickets = 0;
        loadTenCursor();
        renewStartBut();
    } else {
        showTickets(held(kDialTicket));
        setShown(m_glow, true);
    }
}

void CLuckyDial::refrashUI() {
    if (held(kDialTicket) > 0) {
        m_tickets = held(kDialTicket);
        removeTenCursor();
        renewStartBut();
    }
}

void CLuckyDial::buyRolls() {
    // The popup gets an empty function when a piece is missing, so it must test it before calling.
    const std::function<void()> compound = [this] { compoundRequest(); };
    m_ticketPopup = place(this, createNode<DialTicketPopup>(this, m_hasAllPieces ? compound : nullptr), {}, {.z = 2});
}

void CLuckyDial::compoundRequest() {
    request(Request::CompoundDialTicket).sendAndWait();
    removeTenCursor();
}

void CLuckyDial::ApCompound() {
    sound().playEffct("shengji.mp3");
    prompt(text("LK_HECHENGTISHI"));
    place(this, particleBurst("particles/equip_success.plist"), {800, 360}, {.z = 1});
    // The new ticket is not in the backpack yet, so it is counted by hand: from 0 this shows 1,
    // and renewStartBut below then drops the gray pictures.
    showTickets(++m_tickets);
    upDataModule();
    renewStartBut();
    if (m_ticketPopup) {
        m_ticketPopup->exit();
    }
    setShown(m_glow, true);
}

// Takes one of each piece and redraws it from what is left. Index 0 stands for goods 3102 and
// index 3 for 3105; a piece that reaches 0 turns compounding off through showPiece.
void CLuckyDial::upDataModule() {
    for (std::size_t index = 0; index < m_pieces.size(); ++index) {
        const int goodsId = kFirstDialPiece + static_cast<int>(index);
        upDataGoodsById(goodsId, 1);
        showPiece(index, held(goodsId));
    }
}

// Without a ticket, five marks hop between the even and the odd slots.
void CLuckyDial::loadTenCursor() {
    // Clears any earlier marks and their timer, so that a repeated call does not leave two sets
    // hopping.
    removeTenCursor();
    for (int slot = 2; slot <= kDialSlots; slot += 2) {
        m_luringMarks.emplace_back(addDialMark(this, slot));
    }
    schedule(&CLuckyDial::changePlaceForTen, 0.3f);
}

void CLuckyDial::changePlaceForTen() {
    m_marksOnOddSlots = !m_marksOnOddSlots;
    // The marks keep their order and step by two, landing on 1, 3, 5, 7, 9 or on 2, 4, 6, 8, 10.
    int slot = m_marksOnOddSlots ? 1 : 2;
    for (Node* mark : m_luringMarks) {
        moveDialMark(mark, slot);
        slot += 2;
    }
}

void CLuckyDial::removeTenCursor() {
    unschedule(&CLuckyDial::changePlaceForTen);
    // The exchange empties the member before the nodes are removed, so no stale mark stays in the
    // list.
    std::ranges::for_each(std::exchange(m_luringMarks, {}), removeNode);
}

bool CLuckyScene::init() {
    Layer::init();
    place(this, sprite("scene/luck.jpg"), kWindowCentre);
    return true;
}

}  // namespace tavik
