/*
 * Lets the player arrange the cards of the line-up by dragging them between places, and shows the
 * details and helpers of the selected card. A touch on a card selects it, and releasing it over
 * another place starts a glide that ends in an exchange of records and views. Exchanges change
 * only the local records until the home or unload button sends the whole formation. While an
 * exchange is pending, m_exchangeDue blocks new touches and button actions.
 */
#include "lineup/NewFormation.h"

#include "core/CardRules.h"
#include "core/MainScene.h"
#include "core/Ui.h"
#include "data/Backpacks.h"
#include "data/CardManager.h"
#include "lineup/CardShow.h"
#include "lineup/FormationCardInfo.h"
#include "lineup/LineupGuide.h"
#include "lineup/LineupRules.h"
#include "lineup/QualityGlow.h"
#include "net/Request.h"
#include "tables/EntourageXML.h"

namespace tavik {
namespace {

constexpr int kPriority = 100;
constexpr int kButtonPriority = 99;
constexpr int kCardZ = 1;
constexpr int kPlacesPerColumn = 3;
constexpr int kGuidedPlace = 2;
constexpr Size kPlaceSize{129, 168};
constexpr float kDetailLeft = 645;
constexpr float kGlideSeconds = 0.1f;
// The buttons' numbers: home, unload, and replace, which every place's add button shares.
constexpr int kHomeNumber = 1;
constexpr int kUnloadNumber = 2;
constexpr int kReplaceNumber = 3;

Point placePosition(int index) {
    // Places fill downwards, and each further column lies to the left. Place 4 is in column 1, row
    // 1, at x = 257 - 165 = 92 and y = 530 - 208 = 322.
    const int column = index / kPlacesPerColumn;
    return {257 - 165.0f * column, 530 - 208.0f * (index % kPlacesPerColumn)};
}

Point cardPosition(int index) {
    return placePosition(index) + Point{0, 15};
}

FORMATION_PLAYER& recordAt(int index) {
    // The reference reaches the card manager's own record, so an exchange through it changes the
    // line-up that other screens read.
    return CCardManager::Get()->places().at(index);
}

void sendFormation(int emptiedPlace = CNewFormation::kNoPlace) {
    auto message = request(Request::SetFormation);
    for (int index = 0; index < kPlaceCount; ++index) {
        // The server gets a key for each place in order. An emptied place is blank only in the
        // message; the local record is left as it is.
        message.u16(index == emptiedPlace ? kNoKey : recordAt(index).cardKey);
    }
    message.sendAndWait();
}

// Without stars or stage.
CCardShow* smallCard(const CARDDATA& card) {
    CCardShow* view = CCardShow::Create(card.pictureName);
    if (view) {
        view->ResetFrame(card.quality);
        view->setVocational(card.vocation);
        view->setCardName(card.name);
        view->setScale(0.56f);
    }
    return view;
}

}  // namespace

bool CNewFormation::init() {
    Layer::init();
    // The two counts come first because the add buttons and the count label depend on them. The
    // buttons from loadBaseUi must exist before helperModule hides two of them and breakGuide
    // raises one.
    m_teamMax = getTeamMax(player().level);
    m_fightCount = CCardManager::Get()->GetFightNumber();
    loadBaseUi();
    formationModule();
    helperModule(false);
    breakGuide();
    return true;
}

OnClick CNewFormation::whenSettled(std::function<void()> action) {
    return [this, action = std::move(action)] {
        // Checked at the click and not when the button is made. During the glide the records still
        // hold the old order, so sending them or opening a picker then would use the wrong places.
        if (!m_exchangeDue) {
            action();
        }
    };
}

void CNewFormation::loadBaseUi() {
    place(this, sprite("ui/tipBgForSure.jpg"), kWindowCentre);
    for (int index = 0; index < kPlaceCount; ++index) {
        Node* background = place(this, sprite("ui/formaBack.png"), placePosition(index),
                                 {.tag = kPlaceBackgroundTag + index, .scale = 1.2f});
        place(background, getLabel(text(strFormat("F_WEIZHI%d", index + 1)), 18, kCream, {200, 50}), {65, 22});
        m_places[index].background = background;
        loadCardOnFormation(index);
    }
    const auto button = [this](const ButtonLook& look, std::string caption, int number, std::function<void()> action) {
        return getButton(look, whenSettled(std::move(action)),
                         {.caption = caption, .priority = kButtonPriority, .id = number});
    };
    m_homeButton = place(this, button({"ui/home.png"}, "", kHomeNumber, [this] { goHome(); }), {887, 600});
    m_unloadButton =
        place(this, button(kGreenButton, text("J_XIEXIA"), kUnloadNumber, [this] { unloadCard(); }), {418, 52});
    m_replaceButton =
        place(this, button(kGreenButton, text("J_GENGHUANG"), kReplaceNumber, [this] { openPicker(); }), {570, 52});
}

void CNewFormation::loadCardOnFormation(int index) {
    const FORMATION_PLAYER& record = recordAt(index);
    // A place is empty only if both the card id and the key are unset.
    const bool empty = record.cardId == 0 && record.cardKey == kNoKey;
    PlaceView& view = m_places[index];
    // Occupied places get a hidden add button too, since an exchange can empty them later and then
    // only has to show it.
    view.addButton = getButton(nullptr, whenSettled([this, index] { additionCard(index); }),
                               {.priority = kButtonPriority, .id = kReplaceNumber, .size = kPlaceSize});
    animate(place(view.addButton, sprite("ui/add.png"), {}, {.z = 4}), repeatForever(sequence(fadeIn(2), fadeOut(2))));
    place(view.background, view.addButton.get(), sizeOf(view.background).centre(),
          {.tag = index, .visible = empty && m_fightCount < m_teamMax});
    // If the backpack has no card for the key, view.card stays null and the place cannot be picked
    // up.
    if (const CARDDATA* card = empty ? nullptr : getCardDataFromPackage(record.cardKey)) {
        view.card = place(this, smallCard(*card), cardPosition(index), {.z = kCardZ});
    }
}

void CNewFormation::formationModule() {
    place(this, nineSlice("ui/loadbg.png", {270, 140}), {490, 498});
    place(this, sprite("ui/formation.png"), {492, 595});
    float y = 525;
    for (const char* captionKey : {"F_ZONGZHANDOULI", "F_XIANSHOU", "F_FNUMBER"}) {
        place(this, getLabel(text(captionKey), 23, kCream, {200, 50}, Align::Left), {480, y});
        y -= 40;
    }
    const auto value = [](const std::string& number, float size, Colour colour) {
        return getLabel(number, size, colour, {200, 50}, Align::Left);
    };
    place(this, value(std::to_string(player().totalPower), 23, kWhite), {595, 525});
    place(this, value(std::to_string(player().firstStrike), 23, kWhite), {595, 485});
    place(this, value(strFormat("%d/%d", m_fightCount, m_teamMax), 30, kGreen), {596, 450});
}

void CNewFormation::helperModule(bool withHelper) {
    removeNode(m_lowerPanel);
    m_lowerPanel = place(this, nineSlice("ui/loadbg.png", {270, 335}), {490, 260}, {.tag = kLowerPanelTag});
    if (withHelper) {
        loadHelperInfo();
    } else {
        place(m_lowerPanel, getLabel(text("F_TUODONG"), 24, kGrey, {400, 50}), {136, 270});
    }
    // The leading role can be neither unloaded nor replaced. Testing withHelper first keeps the
    // record from being read when no place is selected.
    const bool removable = withHelper && !isLeadingRole(recordAt(m_touchPlace).cardId);
    m_unloadButton->setVisible(removable);
    m_replaceButton->setVisible(removable);
}

void CNewFormation::loadHelperInfo() {
    place(m_lowerPanel, getLabel(text("F_XIEZHUSUICONG"), 24, kCream, {300, 60}, Align::Left), {176, 290});
    place(m_lowerPanel, getLabel(format("F_KECHUFA", "\n", "<", ">"), 24, kGrey, {300, 60}, Align::Left), {176, 255});
    for (int slot = 0; slot < kHelpersPerPlace; ++slot) {
        CCButton* button =
            getButton({"ui/propsBg1.png"}, whenSettled([this] { helperPlace(); }),
                      {.caption = format("F_KAIQI", kHelperOpenLevels[slot], "\n"), .priority = kButtonPriority});
        // Two slots to a row: slot 3 is in row 1, column 1, at x = 187 and y = 68.
        const int row = slot / 2;
        place(m_lowerPanel, button, {80 + 107.0f * (slot % 2), 175 - 107.0f * row});
        if (const CARDDATA* helper = getCardDataFromPackage(recordAt(m_touchPlace).helperKeys[slot])) {
            Sprite* icon = getShop(helper->quality, helper->iconFile, helper->level);
            place(button, withQualityGlow(icon, helper->quality, 1), {}, {.z = 5, .tag = kHelperIconTag});
        }
    }
}

// During the tutorial no card can be selected or dragged.
void CNewFormation::breakGuide() {
    // The layer claims touches only at step 0. At step 8 the add button of place index 2 is
    // raised, and at other steps the home button.
    const int step = player().guideStep;
    if (step == 0) {
        claimTouches(kPriority);
    } else if (step == kGuideFillPlace) {
        scene().loadPilotUi(step, 2, true);
        raiseForGuide(m_places[kGuidedPlace].addButton);
    } else {
        scene().loadPilotUi(step - 1, 5, true);
        raiseForGuide(m_homeButton);
    }
}

int CNewFormation::touchInCard(Point location, bool withCard) const {
    for (int index = 0; index < kPlaceCount; ++index) {
        const PlaceView& view = m_places[index];
        // The place's background is tested, not the card, so a card being dragged does not affect
        // the result. A pick-up needs a card there, while a drop may also land on an empty place.
        if ((view.card || !withCard) && view.background && view.background->boundingBox().contains(location)) {
            return index;
        }
    }
    return kNoPlace;
}

bool CNewFormation::ccTouchBegan(const Touch& touch) {
    // With the details open, touches from x = 645 rightwards are left to the detail panel.
    if (m_exchangeDue || (m_cardInfo && touch.location.x >= kDetailLeft)) {
        return false;
    }
    m_touchPlace = touchInCard(touch.location, true);
    m_dragging = m_touchPlace != kNoPlace;
    if (m_dragging) {
        Node* view = m_places[m_touchPlace].card;
        // The cards share one depth, so putting the touched card in again draws it over the others
        // while it is dragged.
        reorderChild(view, kCardZ);
        // Sets m_selectedView, which the move and release handlers use for the drag.
        renewCardInfo(view);
    }
    return true;
}

void CNewFormation::ccTouchMoved(const Touch& touch) {
    if (m_dragging) {
        m_selectedView->setPosition(touch.location);
    }
}

void CNewFormation::ccTouchEnded(const Touch& touch) {
    if (m_dragging) {
        regressionPlace(touchInCard(touch.location, false));
    } else {
        // A touch that began on no card closes the selection when it ends.
        removeCardInfo();
    }
}

void CNewFormation::regressionPlace(int dropPlace) {
    const int from = m_touchPlace;
    if (dropPlace == kNoPlace || dropPlace == from) {
        // Released outside the places or over its own, the card glides back and no record changes.
        return m_selectedView->run(moveTo(kGlideSeconds, cardPosition(from)));
    }
    // Set before the glide starts and cleared by changePlaceData at its end, so no second drag can
    // begin in between.
    m_exchangeDue = true;
    m_selectedView->run(sequence(moveTo(kGlideSeconds, cardPosition(dropPlace)),
                                 call([this, from, dropPlace] { changePlaceData(from, dropPlace); })));
}

void CNewFormation::changePlaceData(int from, int to) {
    // Records and views are exchanged together so that the same index keeps meaning the same card
    // in both.
    std::swap(recordAt(from), recordAt(to));
    std::swap(m_places[from].card, m_places[to].card);
    if (Node* displaced = m_places[from].card) {
        displaced->run(moveTo(kGlideSeconds, cardPosition(from)));
    } else {
        // The target was empty, so the add buttons trade roles: the place left behind may offer
        // one if the team is not full, and the filled place hides its own.
        m_places[from].addButton->setVisible(m_fightCount != m_teamMax);
        m_places[to].addButton->setVisible(false);
    }
    // The selection follows the card, so unload and the helper panel now refer to its new place.
    m_touchPlace = to;
    m_exchangeDue = false;
}

void CNewFormation::renewCardInfo(Node* view) {
    // Touching the selected card again, for instance to drag it, keeps its panels as they are.
    if (m_selectedView.get() == view) {
        return;
    }
    // The old selection goes first, because removeCardInfo clears m_selectedView and resets the
    // lower panel.
    removeCardInfo();
    m_selectedView = view;
    m_selectedKey = recordAt(m_touchPlace).cardKey;
    CFormationCardInfo* detail = CFormationCardInfo::create();
    detail->receiveCardInfo(recordAt(m_touchPlace));
    m_cardInfo = place(this, detail);
    helperModule(true);
    // As a child of the card's view, the mark moves with it during a drag.
    m_selectMark = place(view, sprite("ui/cardSelect.png"), {0, -10}, {.z = 2, .scale = 2});
}

void CNewFormation::removeCardInfo() {
    if (!m_cardInfo) {
        return;
    }
    helperModule(false);
    removeNode(m_cardInfo);
    removeNode(m_selectMark);
    m_cardInfo = m_selectMark = m_selectedView = nullptr;
}

void CNewFormation::goHome() {
    // Sent before leaving, as exchanges made by dragging have not reached the server until now.
    sendFormation();
    if (player().guideStep != 0) {
        scene().replaceMain();
    } else {
        scene().replaceCard(LineupMode::Own);
    }
}

void CNewFormation::unloadCard() {
    // The message carries the other places too, so earlier exchanges are sent along with the
    // unloading.
    sendFormation(m_touchPlace);
}

void CNewFormation::openPicker() {
    scene().replaceBackpack(BackpackTab::Cards, this, BackpackMode::FormationCard);
}

// The selection closes first, or its buttons would act on the empty place once the picker is cancelled.
void CNewFormation::additionCard(int index) {
    removeCardInfo();
    m_touchPlace = index;
    openPicker();
}

void CNewFormation::helperPlace() {
    if (player().level < kHelperOpenLevels.front()) {
        return prompt(format("KMCJ_XYWJDJDJ", kHelperOpenLevels.front()));
    }
    const CARDDATA* card = getCardDataFromPackage(m_selectedKey);
    // A white card is refused because helperSlotCount gives it 0 slots, and a vocation without an
    // allotment has no helpers to choose.
    if (!card || !CEntourageXML::Get()->findHelperAllot(card->vocation) || card->quality == kQualityWhite) {
        return prompt(text("F_CKBKJH"));
    }
    request(Request::Helpers).u16(card->key).sendAndWait();
    scene().replaceHelperUi(card->key, HelperEntrance::Formation);
}

}  // namespace tavik
