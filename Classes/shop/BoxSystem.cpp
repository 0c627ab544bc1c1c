/*
 * Shows a board of up to sixteen treasure boxes and carries a tapped one from the tap to its
 * result. openBox() checks the packs and the key, remembers the box and sends a request; cartoon()
 * then plays the opening, whose last step, deleteLight(), picks what follows from the result type
 * in the shared CBoxListData. That data also supplies the points, the boxes and the counts behind
 * today's two buttons. Touch priority is the board's lock: an opening or the renewal frame raises
 * it, and callFunction(), deleteRenewFrame() or comeOnStage() lowers it again. Child nodes are
 * found by tag, so labels must be placed before the methods that refresh them run.
 */
#include "shop/BoxSystem.h"

#include "core/MainScene.h"
#include "core/SoundController.h"
#include "data/Backpacks.h"
#include "engine/Audio.h"
#include "net/Request.h"
#include "shop/PackRoom.h"
#include "widgets/Effects.h"
#include "widgets/ItemIcon.h"
#include "widgets/Modal.h"

namespace tavik {
namespace {

// A lower number is offered a touch first. At 10 the board's buttons come before the layer when it
// is at kIdle (11) and after it at kLocked (0) or kUnderList (5). The popup buttons at -12 and -11
// come before it in all three states.
enum Priority { kFrameButtons = -12, kMerchantClose, kButtons = 10 };

// Boxes use their index, 0 to 15, as tag, so this number must stay below kMask, the lowest of the
// other tags.
constexpr int kPlaces = 16;
constexpr int kColumns = 4;
constexpr int kKeyKinds = 4;
constexpr int kMusic = 5;
constexpr int kMusicRetries = 20;
constexpr Point kFirstTodayButton{57, 60};
constexpr float kTodayPitch = 110;
constexpr std::string_view kBackdrop = "scene/201.jpg";
constexpr std::string_view kOpeningSound = "kaibaoxiang.mp3";

Point offCentre(float x, float y) {
    return kWindowCentre + Point{x, y};
}

// Kinds count from 1, so kind 1 is goods 3107 and kind 4 is goods 3110.
int keyGoods(int kind) {
    constexpr int kFirstKey = 3107;
    return kFirstKey + kind - 1;
}

std::string keyName(int kind) {
    return text(strFormat("BOX_KEY%d", kind));
}

// A null record means that the player owns none of the goods, which counts as 0.
std::uint32_t countOf(const ARTICLEDATA* goods) {
    return goods ? goods->count : 0;
}

// The second half undoes the first: 1.2 times 1 / 1.2 gives the old size, and the height is taken
// back. `seconds` is the length of one half, so hop(0.2f, 30) lasts 0.4 seconds.
Action hop(float seconds, float height) {
    return sequence(spawn(scaleBy(seconds, 1.2f), moveBy(seconds, {0, height})),
                    spawn(scaleBy(seconds, 1 / 1.2f), moveBy(seconds, {0, -height})));
}

// `id` points to the member that holds the item's id, so one loop serves skills and equipment
// alike. A record with an ownerKey other than 0 is left out, and the comparison adds 1 or 0 to the
// count.
template <class Record>
std::uint32_t countUnworn(const Pack<Record>& pack, int Record::*id, int wanted) {
    std::uint32_t count = 0;
    for (const Record* item : pack.records()) {
        count += item->*id == wanted && item->ownerKey == 0;
    }
    return count;
}

}  // namespace

// The sound is loaded here and released in the destructor, so the two calls must stay paired.
// `data` may be null at this point; init() turns that down.
CBoxSystem::CBoxSystem(std::shared_ptr<CBoxListData> data) : m_data(std::move(data)) {
    sound().preloadEffectSound(kOpeningSound);
}

CBoxSystem::~CBoxSystem() {
    sound().stopEffectSound();
    sound().releaseEffectSound(kOpeningSound);
}

bool CBoxSystem::init() {
    // This test must come first, since loadUi() reads m_data without checking it.
    if (!m_data) {
        return false;
    }
    Layer::init();
    loadUi();
    claimTouches(kIdle);
    // playerMusic() looks once a second and unschedules itself when it has started the music; the
    // repeat limit ends the checks if it never gets to.
    schedule(&CBoxSystem::playerMusic, 1.0f, {.repeat = kMusicRetries});
    return true;
}

void CBoxSystem::loadUi() {
    place(this, sprite(kBackdrop), kWindowCentre);
    place(this, getButton({"ui/home.png"}, [this] { exitBoxScene(); }, {.priority = kButtons}), offCentre(405, 280));
    for (int kind = 1; kind <= kKeyKinds; ++kind) {
        // Rows go down from the top in steps of 40: kind 1 stands at 265 above the centre and kind
        // 4 at 145.
        const float y = 305.f - 40.f * kind;
        place(this, getLabel(keyName(kind), 20, kWhite, {120, 80}, Align::Left), offCentre(-420, y));
        place(this, nineSlice("ui/promptBoxBg1.png", {50, 30}), offCentre(-390, y + 28));
        // A count has its name's box: its text, drawn from the box's top, sits on its plate.
        place(this, getLabel("", 20, kWhite, {120, 80}), offCentre(-390, y), {.tag = kKeyCounts + kind});
    }
    place(this, nineSlice("ui/promptBoxBg1.png", {120, 40}), offCentre(392, -143));
    place(this, getLabel(text("BOX_JIFEN"), 22, kWhite, {200, 80}, Align::Left), offCentre(442, -170));
    place(this, getLabel("", 22, kWhite, {200, 80}), offCentre(412, -170), {.tag = kPoints});
    // The labels for the keys and the points were placed empty; this fills them, so it has to
    // follow them.
    buyKeyRenewData();
    loadAllBox(false);
    place(this,
          getButton({"ui/fenjie.png", "ui/fenjie2.png"}, [] { request(Request::BoxPointsOffers).sendAndWait(); },
                    {.caption = text("BOX_JIFENDUIHUAN"), .fontSize = 22, .priority = kButtons, .size = Size{125, 45}}),
          offCentre(392, -202));
    place(this,
          getButton(kGreenButton, [this] { loadAgainDetermine(); },
                    {.caption = text("J_SHUAXIN"), .priority = kButtons, .size = Size{145, 70}}),
          offCentre(392, -272));
    buyAndExchangeBut(false);
}

// Rebuilds the board from the data. Whatever stood at a place is removed first, so calling this
// again leaves no doubles, and a place stays bare if the list is shorter or its box is opened.
// With `drop`, the boxes start 800 higher and fall in.
void CBoxSystem::loadAllBox(bool drop) {
    const float height = drop ? 800 : 0;
    const auto& boxes = m_data->getBoxList();
    for (int i = 0; i < kPlaces; ++i) {
        removeNode(getChildByTag<Node>(i));
        if (i >= std::ssize(boxes) || boxes[i].opened) {
            continue;
        }
        const int row = i / kColumns;
        const int column = i % kColumns;
        const std::string picture = "ui/" + boxes[i].picture;
        const Size size = sizeOf(sprite(picture));
        // The handler keeps the index and not a reference to the box, so it looks the box up in
        // the list as it is when tapped.
        Node* box = getButton({picture}, [this, i] { openBox(i); },
                              {.priority = kButtons, .id = i, .size = Size{size.width * 0.6f, size.height * 0.9f}});
        // The grid is slanted: a column goes 130 right and 55 down, a row 100 left and 50 down.
        // Box 6 is row 1, column 2, which gives x = -40 - 100 + 260 = 120 and y = 120 - 50 - 110 =
        // -40 from the centre.
        place(this, box, offCentre(-40.f - 100.f * row + 130.f * column, 120.f - 50.f * row - 55.f * column + height),
              {.tag = i});
        place(box, particles("particles/xingguang.plist"), {0, 0}, {.z = 3});
        if (drop) {
            // Moving by -800 cancels the raised start exactly, so the box lands on its place
            // before it hops.
            animate(box, sequence(moveBy(0.3f, {0, -height}), hop(0.1f, 15)));
        }
    }
}

void CBoxSystem::buyAndExchangeBut(bool slideIn) {
    // Worked out anew for each button. With neither present the exchanges take x = 57; the shop
    // then finds that button set and goes to 57 + 110 = 167.
    const auto freeColumn = [this] {
        return kFirstTodayButton.x + (m_exchangeButton || m_buyButton ? kTodayPitch : 0);
    };
    // A button that is already there is kept, so this can run after each merchant's visit without
    // adding a second one.
    if (m_data->getExhcangeList() != 0 && !m_exchangeButton) {
        m_exchangeButton = addTodayButton(TodayList::Exchanges, freeColumn(), slideIn);
    }
    if (m_data->getBuyList() != 0 && !m_buyButton) {
        m_buyButton = addTodayButton(TodayList::Shop, freeColumn(), slideIn);
    }
}

Node* CBoxSystem::addTodayButton(TodayList list, float x, bool slideIn) {
    const bool shop = list == TodayList::Shop;
    const Point at{x, kFirstTodayButton.y};
    const auto requestTodayList = [shop] {
        request(shop ? Request::TodaysBoxShop : Request::TodaysBoxExchanges).sendAndWait();
    };
    Node* icon = getShop(kQualityBlue, shop ? "ui/boxbuy.png" : "ui/boxexchange.png");
    Node* button = place(this, getButton(icon, requestTodayList, {.priority = kButtons, .id = shop ? 2 : 1}),
                         slideIn ? kWindowCentre : at);
    if (slideIn) {
        animate(button, moveTo(0.2f, at));
    }
    return button;
}

// Removes the button of a used-up list. The remaining one moves to the first place, because
// freeColumn() takes it that a lone button stands there.
void CBoxSystem::deleteRetain(TodayList list) {
    const bool shop = list == TodayList::Shop;
    Weak<Node>& emptied = shop ? m_buyButton : m_exchangeButton;
    removeNode(emptied);
    // Cleared by hand, so that freeColumn() and the next buyAndExchangeBut() see no button even if
    // something still holds the node.
    emptied = nullptr;
    if (Node* other = shop ? m_exchangeButton : m_buyButton) {
        other->setPosition(kFirstTodayButton);
    }
}

// The checks come before anything is stored or sent, so a refused tap changes no state here. Room
// is asked for in four packs, whatever the box may hold.
void CBoxSystem::openBox(int index) {
    for (const auto pack : {ItemKind::Card, ItemKind::Equip, ItemKind::Goods, ItemKind::Skill}) {
        if (refuseFullPack(pack)) {
            return;
        }
    }
    if (index >= std::ssize(m_data->getBoxList())) {
        return;
    }
    // The box's kind also names its key: a box of kind 2 needs goods 3108.
    const int kind = m_data->getBoxList()[index].kind;
    if (countOf(getGoodsDataById(keyGoods(kind))) == 0) {
        return prompt(keyName(kind) + text("BOX_XLBZ"));
    }
    // Kept for cartoon(), which marks the box as opened and accounts for the key; neither happens
    // here.
    m_selected = index;
    m_usedKey = keyGoods(kind);
    request(Request::OpenBox).u8(index).sendAndWait();
}

void CBoxSystem::cartoon() {
    // Taking the index resets it to -1, so a second call without a new tap stops at the next test.
    // The bounds are tested again because the list may differ from the one that was tapped.
    const int index = std::exchange(m_selected, -1);
    if (index < 0 || index >= std::ssize(m_data->getBoxList())) {
        return;
    }
    BOXDATA& box = m_data->getBoxList()[index];
    setBoxLayerPriority(kLocked);
    if (Node* button = getChildByTag<Node>(index)) {
        // The opening's end starts what the box held and lifts the lock on the board: without the box's picture
        // it still runs, on an empty stand-in.
        Node* picture = sprite("ui/" + box.picture);
        // The picture takes its position from the button, so the button can go only after this. At
        // z 4 it lies above the light (3) and the mask (2).
        place(this, picture ? picture : emptySprite(), button->getPosition(), {.z = 4})->run(openingSequence());
        removeNode(button);
    }
    // The kind is also the number of points: a box of kind 3 passes -3 here and names 3 in the
    // prompt.
    m_data->takeIntegral(-box.kind);
    prompt(format("BOX_HUODEJIFEN", box.kind));
    // loadAllBox() skips opened boxes, so this keeps the box away when the board is rebuilt.
    box.opened = true;
    // The id is set back to 0 as it is read, so one key is accounted for once. This precedes
    // buyKeyRenewData(), which reads the counts again.
    if (const int key = std::exchange(m_usedKey, 0); key != 0) {
        upDataGoodsById(key, 1);
    }
    buyKeyRenewData();
    place(this, dimLayer(), {}, {.z = 2, .tag = kMask});
}

// Wait, shake and move take 0.3 + 0.8 + 0.4 = 1.5 seconds, when the light appears. Waits and two
// hops take 1.4 more, and the burst 0.3, so deleteLight() runs after 3.2 seconds. removeSelf()
// comes last because removing the node ends its actions.
Action CBoxSystem::openingSequence() {
    return sequence(delay(0.3f), repeat(sequence(rotateBy(0.2f, -5), rotateBy(0.2f, 5)), 2), moveTo(0.4f, {490, 320}),
                    call([this] { loadLight(); }), delay(0.2f), hop(0.2f, 30), delay(0.1f), hop(0.2f, 30), delay(0.3f),
                    call([] { sound().playEffct(kOpeningSound); }), spawn(scaleBy(0.3f, 4), fadeOut(0.3f)),
                    call([this] { deleteLight(); }), removeSelf());
}

// Runs two actions side by side: the endless turn and the growth from almost nothing. The turn has
// no end of its own; it stops when deleteLight() removes the node.
void CBoxSystem::loadLight() {
    Node* light = place(this, sprite("ui/light.png"), kWindowCentre, {.z = 3, .tag = kLight, .scale = 0.001f});
    animate(light, repeatForever(rotateBy(6, 360)));
    animate(light, sequence(scaleTo(0.5f, 1.5f), delay(1.4f), fadeOut(0.3f)));
}

void CBoxSystem::deleteLight() {
    removeChildByTag(kLight);
    // The cases that send a request leave the mask up. Monster and Empty open their popup at once,
    // and only if liftMask() still found a mask.
    switch (m_data->getType()) {
        case BoxResult::Reward: return request(Request::ClaimBoxGoods).send();
        case BoxResult::Exchange: return request(Request::BoxExchange).send();
        case BoxResult::Merchant: return request(Request::BoxMerchant).send();
        case BoxResult::SecondExchange: return request(Request::BoxSecondExchange).send();
        case BoxResult::Moles: return request(Request::MoleGame).sendAndWait();
        case BoxResult::Monster: return liftMask() ? scene().loadBoxFightRequestUi() : void();
        case BoxResult::Empty: return liftMask() ? scene().loadBoxNotOne() : void();
        case BoxResult::None: return;
    }
}

bool CBoxSystem::liftMask() {
    Node* mask = getChildByTag<Node>(kMask);
    removeNode(mask);
    // The node may be gone by now, so the pointer is compared with null and not followed.
    return mask != nullptr;
}

void CBoxSystem::callFunction() {
    removeChildByTag(kMask);
    setBoxLayerPriority(kIdle);
}

void CBoxSystem::setBoxLayerPriority(TouchPriority priority) {
    claimTouches(priority);
}

// Finds the labels by tag, 801 to 804 for the four kinds, and refreshes the points as well.
void CBoxSystem::buyKeyRenewData() {
    for (int kind = 1; kind <= kKeyKinds; ++kind) {
        setText(getChildByTag<Label>(kKeyCounts + kind), strFormat("%d", countOf(getGoodsDataById(keyGoods(kind)))));
    }
    reNewIntegral();
}

void CBoxSystem::reNewIntegral() {
    setText(getChildByTag<Label>(kPoints), strFormat("%d", m_data->getIntegral()));
}

void CBoxSystem::loadAgainDetermine() {
    if (player().coins < kBoxRenewCost) {
        return prompt(text("BOX_WUFASHUAXIN"));
    }
    // Forgets an earlier renewal, so that closing this frame without a new one leaves the boxes as
    // they are.
    m_renewed = false;
    setBoxLayerPriority(kLocked);
    place(this, dimLayer(), {}, {.z = 1, .tag = kRenewShade});
    Node* frame = place(this, sprite("ui/tipsBg.png"), offCentre(0, 5), {.z = 2, .tag = kRenewFrame});
    popIn(frame);
    addTitle(frame, text("P_TISHI"), {268, 410}, {263, 395}, {180, 80});
    place(frame,
          getButton(kGreenButton, [this] { requestBoxRenew(); },
                    {.caption = text("P_QUEDING"), .priority = kFrameButtons}),
          {268, 75});
    place(frame, getButton(kCloseButton, [this] { renewFrameAction(); }, {.priority = kFrameButtons}),
          Point{sizeOf(frame).width, sizeOf(frame).height});  // the frame's top right corner
    place(frame, nineSlice("ui/promptBoxBg1.png", {445, 120}), {268, 185});
    place(frame, getLabel(text("BOX_HUANYIPI"), 22, kYellow, {400, 135}), {268, 230});
    place(frame, getLabel(text("BOX_XUYAOXIAOHAO"), 24, kWhite, {400, 135}), {268, 150});
    place(frame, sprite("ui/jinbi.png"), {215, 165});
    place(frame, getLabel(strFormat("%d", kBoxRenewCost), 24, kWhite, {400, 135}, Align::Left), {445, 110});
}

// The state is written through the reference that getRenewBoxState() returns, so it lands in the
// shared data as soon as the request is sent. m_renewed is separate and is set through
// setRewboxState().
void CBoxSystem::requestBoxRenew() {
    request(Request::RenewBoxBoard).sendAndWait();
    m_data->getRenewBoxState() = true;
}

// The shade fades while the frame shrinks, and the end of the shrinking calls deleteRenewFrame().
// The close button comes here too.
void CBoxSystem::renewFrameAction() {
    animate(getChildByTag<Node>(kRenewShade), fadeTo(0.5f, 0));
    shrinkOut(getChildByTag<Node>(kRenewFrame), [this] { deleteRenewFrame(); });
}

void CBoxSystem::deleteRenewFrame() {
    removeChildByTag(kRenewFrame);
    removeChildByTag(kRenewShade);
    setBoxLayerPriority(kIdle);
    // setRewboxState(true) has to come before the frame has finished shrinking, or the new boxes
    // are not drawn here.
    if (m_renewed) {
        loadAllBox(true);
    }
}

Node* CBoxSystem::loadMerchant(Node* screen) {
    // The board is held weakly because the closing animation ends later; if the board is gone by
    // then, the steps on it are skipped.
    const auto deleteGray = [board = Weak<CBoxSystem>(this), screen] {
        animate(board ? board->getChildByTag<Node>(kMerchantShade) : nullptr, fadeTo(0.5f, 0));
        shrinkOut(screen, [board, screen] {
            if (board) {
                board->comeOnStage(screen);
            }
        });
    };
    Node* panel = place(screen, make<Node>(), kWindowCentre, {.z = 1, .tag = kMerchantPanelTag});
    popIn(panel);
    place(panel, sprite("ui/tipsBg.png"), {140, 0});
    place(panel, sprite("ui/merchant.png"), {-275, 32});
    place(panel, getButton(kCloseButton, deleteGray, {.priority = kMerchantClose}), {372, 175});
    place(panel, sprite("ui/tishikuang.png"), {150, 211});
    // The opening's mask gives way to the merchant's own shade within one call, so the board stays
    // dimmed throughout.
    removeChildByTag(kMask);
    place(this, dimLayer(), {}, {.z = 1, .tag = kMerchantShade});
    return panel;
}

// Ends a merchant's visit. The data is updated before buyAndExchangeBut(), which adds a button
// according to the counts it then reads.
void CBoxSystem::comeOnStage(Node* screen) {
    removeChildByTag(kMerchantShade);
    removeNode(screen);
    setBoxLayerPriority(kIdle);
    m_data->deleteSpaceForShop();
    m_data->deleteSpaceForExchange();
    buyAndExchangeBut(true);
}

// The kind decides which argument counts. Goods are looked up by slotKey, skills and equipment by
// itemId without the worn ones, and the two currencies use neither. Other kinds count as 0.
std::uint32_t CBoxSystem::isExchangeShop(ItemKind kind, int itemId, int slotKey) {
    switch (kind) {
        case ItemKind::Goods: return countOf(getItemDataFromPackage(ItemPack::Goods, slotKey));
        case ItemKind::Skill: return countUnworn(CUser::Get()->GetSkillPackMap(), &SKILLDATA::skillId, itemId);
        case ItemKind::Equip: return countUnworn(CUser::Get()->GetEquipPackMap(), &EQUIPDATA::equipId, itemId);
        case ItemKind::Coins: return player().coins;
        case ItemKind::Premium: return player().premium;
        default: return 0;
    }
}

// Music that is still playing is left alone, and the next tick looks again.
void CBoxSystem::playerMusic() {
    if (!audio::isMusicPlaying()) {
        sound().playBgMscByTag(kMusic, true, true);
        unschedule(&CBoxSystem::playerMusic);
    }
}

void CBoxSystem::exitBoxScene() {
    scene().setBoxListData(nullptr);
    // This may destroy the layer, so nothing below uses a member. The textures are dropped after
    // it, when the board's sprites have left the scene.
    removeFromParent();
    textures::drop(kBackdrop);
    for (int kind = 1; kind <= kKeyKinds; ++kind) {
        textures::drop(strFormat("ui/box%d.png", kind));
    }
    scene().loadActivityHall();
}

}  // namespace tavik
