/*
 * Lets the player drink one of two stamina items without leaving the current screen, or go to the
 * shop when neither is held. One popup exists at a time, found through a weak pointer while the
 * running scene holds the node. Each item is an Offer in m_offers, and m_chosen points into that
 * array, so the offers must stay where they are once one is chosen. Using an item sends the
 * request, then updates the local pack and the labels without waiting for new figures. On closing,
 * the owner's stamina display is refreshed.
 */
#include "stages/UnGotoFight.h"

#include "core/MainScene.h"
#include "data/Backpacks.h"
#include "data/User.h"
#include "engine/Director.h"
#include "events/HuodongListNew.h"
#include "net/Request.h"
#include "stages/TollgateListLayer.h"
#include "widgets/ItemIcon.h"

namespace tavik {
namespace {

constexpr int kZ = 1960;
constexpr int kPriority = -128;
constexpr int kSmallStamina = 3701;
constexpr int kLargeStamina = 3702;
constexpr Size kLineBox{420, 35};
constexpr Size kCaptionBox{420, 80};

// Weak, so it turns null by itself when the scene takes the popup down with it.
Weak<CUnGotoFight> thePopup;

// The popup shows the stack met last in slot order.
const ARTICLEDATA* lastStackOf(int goodsId) {
    const ARTICLEDATA* last = nullptr;
    for (const ARTICLEDATA* goods : CUser::Get()->GetArticlePackMap().records()) {
        if (goods->goodsId == goodsId) {
            last = goods;
        }
    }
    // Stacks are not added up: with 99 in an early slot and 4 in a later one, the popup shows 4.
    return last;
}

void greyOut(Node* frame) {
    // Lies at z 6, just above the count label at 5, so the number is dimmed too.
    place(frame, nineSlice("ui/time.png", sizeOf(frame)), sizeOf(frame).centre(), {.z = 6});
}

}  // namespace

CUnGotoFight* CUnGotoFight::instance(Node* owner) {
    // A call while a popup is up returns that one, still with its first owner. Without a running
    // scene the result is null.
    if (Scene* running = director().getRunningScene(); running && !thePopup.get()) {
        thePopup = place(running, createNode<CUnGotoFight>(owner), {}, {.z = kZ});
    }
    return thePopup.get();
}

void CUnGotoFight::freeInstance() {
    // The pointer is emptied before the node goes, so nothing can find the popup while it is being
    // removed.
    removeNode(std::exchange(thePopup, nullptr).get());
}

bool CUnGotoFight::init() {
    Layer::init();
    loadStaticUI();
    return true;
}

void CUnGotoFight::loadStaticUI() {
    Node* panel = openModal(sprite("ui/tipsBg.png"), {.priority = kPriority, .tagged = true});
    place(panel, getButton(kCloseButton, [this] { btnCall(); }, {.priority = kPriority}), {502, 380},
          {.z = 1, .tag = kCloseTag});
    m_action = getButton({"ui/buttonGreen1.png"}, [this] { GotoBackPackbtnCall(); },
                         {.caption = text(isHaveLiquor() ? "J_SHIYONG" : "BOX_GOUMAI"), .priority = kPriority});
    place(panel, m_action.get(), {264, 82});
    addTitle(panel, text("P_TISHI"), {268, 410}, {265, 391});
    place(panel, nineSlice("ui/promptBoxBg1.png", {460, 160}), {266, 199});

    // A copy of its own, which showUsed counts down at once instead of waiting for the player's
    // data to be updated.
    m_usesShown = player().staminaUsesLeft;
    place(panel, getLabel(text("P_TLXHW"), 21, kCream, kLineBox), {266, 326});
    m_usesLabel = getLabel(std::to_string(m_usesShown), 21, m_usesShown > 0 ? kGreen : kRed, kLineBox);
    place(panel, m_usesLabel.get(), {366, 326});
    place(panel, getLabel(text("J_VIPEFFECT"), 21, kCream, kLineBox), {266, 296});

    // Made before the offers are chosen from, since choose moves it; hidden until something is
    // chosen.
    m_marker = place(panel, sprite("ui/selecticon.png"), {263, 211}, {.z = 10000, .visible = false});
    m_offers = {addOffer(kSmallStamina, kQualityGreen, "P_TILIJIA1", 148),
                addOffer(kLargeStamina, kQualityBlue, "P_TILIJIA2", 378)};
    // Runs only after both offers are in their final place, because choose keeps a pointer to one.
    // The first one held wins, so the small item goes before the large.
    for (Offer& offer : m_offers) {
        if (offer.held && !m_chosen) {
            choose(&offer);
        }
    }
}

CUnGotoFight::Offer CUnGotoFight::addOffer(int goodsId, int quality, std::string_view nameKey, float x) {
    const ARTICLEDATA* held = lastStackOf(goodsId);
    Offer offer{.goodsId = goodsId, .held = held != nullptr, .count = held ? held->count : 0};
    offer.frame = place(frame(), nineSlice(getBoxNameBytag(quality)), {x, 205}, {.z = 1, .tag = goodsId});
    place(frame(), getLabel(text(nameKey), 21, kCream, kCaptionBox), {x - 1, 111});
    Node* icon = place(offer.frame, nineSlice(strFormat("icon/goods/%d.png", goodsId)), sizeOf(offer.frame).centre());
    place(icon, flipped(sprite("ui/numBg.png")), {69, 9});
    offer.countLabel = place(offer.frame, getLabel(std::to_string(offer.count), 21, kWhite, kCaptionBox), {85, -7},
                             {.z = 5, .tag = kCountTag});
    if (!held) {
        greyOut(offer.frame);
    }
    return offer;
}

void CUnGotoFight::choose(Offer* offer) {
    m_chosen = offer;
    setShown(m_marker, offer != nullptr);
    if (offer && offer->frame && m_marker) {
        m_marker->setPosition(offer->frame->getPosition());
    }
}

bool CUnGotoFight::ccTouchBegan(const Touch& touch) {
    for (Offer& offer : m_offers) {
        // An item that has run out cannot be picked, so a touch on it leaves the choice as it was.
        if (offer.count > 0 && offer.frame && offer.frame->containsWorldPoint(touch.location)) {
            choose(&offer);
        }
    }
    return true;
}

void CUnGotoFight::GotoBackPackbtnCall() {
    if (!isHaveLiquor()) {
        request(Request::ItemStore).sendAndWait();
        return scene().shopManage(ShopTab::ItemStore);
    }
    // The limit on uses holds for the large item only; the small one passes with none left.
    if (m_chosen && m_chosen->goodsId == kLargeStamina && player().staminaUsesLeft <= 0) {
        return prompt(text("J_VIPWUFASHIYONG2"));
    }
    if (player().stamina >= kMaxStamina) {
        return prompt(text("D_GOOSD_NOUSETILI"));
    }
    // Happens when the chosen item has just run out while the other is still held: showUsed clears
    // the choice and does not pick the other.
    if (!m_chosen) {
        return prompt(text("P_QXZ"));
    }
    useChosen();
}

void CUnGotoFight::useChosen() {
    // The slot index is looked up before the local pack is changed on the next line, as that
    // change could make it wrong.
    request(Request::UseGoods).u16(common_getIdxByGoodsID(m_chosen->goodsId)).u8(1).send();
    upDataGoodsById(m_chosen->goodsId, 1);
    request(Request::PlayerUpdate).sendAndWait();
    showUsed(*m_chosen);
    // Asked after the pack was updated, so the button turns to buying as soon as the last item is
    // gone. m_chosen may be null by now and is not used again.
    if (!isHaveLiquor()) {
        m_action->setCaption(text("BOX_GOUMAI"));
    }
}

void CUnGotoFight::showUsed(Offer& offer) {
    setText(offer.countLabel, std::to_string(--offer.count));
    const bool large = offer.goodsId == kLargeStamina;
    if (large) {
        setText(m_usesLabel, std::to_string(--m_usesShown));
    }
    prompt(text(large ? "D_GOOSD_ADD120TILI" : "D_GOOSD_ADD20TILI"));
    // From 1 the count drops to 0: the number turns red, the frame is greyed and the choice is
    // cleared, so the next press cannot use it again.
    if (offer.count < 1) {
        offer.countLabel->setColour(kRed);
        greyOut(offer.frame);
        choose(nullptr);
    }
}

bool CUnGotoFight::isHaveLiquor() {
    return getGoodsDataById(kSmallStamina) || getGoodsDataById(kLargeStamina);
}

void CUnGotoFight::btnCall() {
    // Before exit, while the popup and its link to the owner are certain to be there.
    updatePreviousMenu();
    exit();
}

void CUnGotoFight::updatePreviousMenu() {
    // The owner may be either of two screens. If it is gone or of another type, both casts give
    // null and nothing is refreshed.
    if (auto* dungeons = dynamic_cast<CHuodongListNew*>(m_owner.get())) {
        dungeons->updatePower();
    } else if (auto* stages = dynamic_cast<CTollgateListLayer*>(m_owner.get())) {
        stages->updatePower();
    }
}

}  // namespace tavik
