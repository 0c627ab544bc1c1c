/*
 * Lets the player choose one of four kinds of training for a card, sends the request and applies
 * the result. switcCall() records the kind, trainCall() checks the cost and sends, and
 * trainConfirm() handles the reply by opening the result popup with this screen as its delegate.
 * The choice comes back through TipsForTrainDelegate(), which updates the card and the labels. The
 * reply itself is shared through CCardTrainData.
 */
#include "cards/TrainLayer.h"

#include <algorithm>

#include "cards/AddPotential.h"
#include "cards/GrowthUi.h"
#include "core/MainScene.h"
#include "core/Saturating.h"
#include "data/Backpacks.h"
#include "data/GrowthData.h"
#include "lineup/CardShow.h"
#include "net/Request.h"
#include "widgets/AttributeRows.h"

namespace tavik {
namespace {

constexpr int kPriority = -10;
constexpr int kButtonPriority = -128;

std::string descriptionOf(CARD_TRAIN_TYPE type) {
    return text(strFormat("T_PEIY_%d", type));
}

// Both directions stop at the ends of the range: a value of 5 that loses 8 becomes 0 and does not
// wrap round. A sign that is neither Add nor Subtract leaves the value alone.
void applyChange(const TrainChange& change, std::uint32_t& value) {
    if (change.sign == TrainChange::Sign::Add) {
        value = addSaturated(value, change.amount);
    } else if (change.sign == TrainChange::Sign::Subtract) {
        value -= std::min(value, change.amount);
    }
}

}  // namespace

bool CTrainLayer::init() {
    Layer::init();
    // The labels must exist before loadDynamicUI() writes to them.
    loadStaticUI();
    loadDynamicUI();
    claimTouches(kPriority);
    return true;
}

// The result popup lies on the running scene, and may outlive the screen.
void CTrainLayer::onExit() {
    // The popup is shared, so it is detached only if it still reports to this screen. Otherwise a
    // later press would call a screen that is gone.
    if (CTipsForTrain* popup = CTipsForTrain::current(); popup && popup->getDelegate() == this) {
        popup->setDelegate(nullptr);
    }
    Layer::onExit();
}

void CTrainLayer::loadStaticUI() {
    addGrowthBoard(this);
    addCardValues();
    m_descLabel = place(this, getLabel("", 20, kCream, {600, 80}), {630, 157});
    addKinds();
    const auto backCall = [this] { leaveGrowthScreen(m_entrance, BackpackTab::Cards); };
    place(this, getButton(kCloseButton, backCall, {.priority = kButtonPriority}), {860, 560});
    place(this,
          getButton(kPlainButton, [this] { trainCall(); },
                    {.caption = text("J_TRAIN"), .fontSize = 30, .priority = kButtonPriority}),
          {648, 118});
}

void CTrainLayer::addCardValues() {
    place(this, leftLabel(text("J_DENGJI"), 24, kCream), {190, 115});
    m_levelLabel = place(this, leftLabel("", 24), {250, 115});
    for (int row = 0; row < std::ssize(kMainStats); ++row) {
        const int y = 525 - 58 * row;
        place(this, sprite(statIcon(kMainStats.at(row))), {443, y});
        if (Sprite* well = place(this, sprite("ui/propertyBg.png"), {530, y})) {
            well->setScaleX(0.7F);
        }
        m_attributeLabels.at(row) = place(this, getLabel("", 24, kWhite, {100, 30}), {530, y - 3});
    }
    place(this, leftLabel(text("J_PEIYANDAN"), 24, kCream), {695, 524});
    m_pillLabel = place(this, leftLabel("0", 24), {785, 524});
    place(this, leftLabel(text("J_QUANLI"), 22, kCream), {695, 465});
    m_potentialLabel = place(this, leftLabel("0", 24), {785, 465});
    place(this, leftLabel(text("J_ADDQIANLI"), 22, kCream), {695, 406});
    place(this, getButton({"ui/plusGreen.png"}, [this] { AddPotential(); }, {.priority = kButtonPriority}), {755, 406});
}

void CTrainLayer::addKinds() {
    constexpr std::array kCaptions{"J_TRAIN", "J_TRAIN_10", "J_JX_TRAIN", "J_JX_TRAIN_10"};
    constexpr Point kFirstAt{447, 317};
    for (int kind = 0; kind < std::ssize(kCaptions); ++kind) {
        // Two kinds stand in each column. Kind 3 is in the second column and second row, at 447 +
        // 227 = 674 and 317 - 70 = 247.
        const Point at = kFirstAt + Point{227 * (kind / 2), -70 * (kind % 2)};
        // The index is cast to the training type, so the captions must follow the order of
        // CARD_TRAIN_TYPE. The position is captured too, because the check mark moves there.
        const auto choose = [this, kind, at] { switcCall(static_cast<CARD_TRAIN_TYPE>(kind), at); };
        place(this, getButton({"ui/checkButton2.png"}, choose, {.priority = kButtonPriority}), at,
              {.z = 1, .tag = kind});
        place(this, leftLabel(text(kCaptions.at(kind)), 24, kWhite, {250, 80}), at + Point{160, -25});
    }
    m_checkMark = place(this, sprite("ui/checkButton1.png"), kFirstAt, {.z = 10000});
}

void CTrainLayer::loadDynamicUI() {
    if (const CARDDATA* card = getCardDataFromPackage(m_cardKey)) {
        // The card picture is added once here. updateUI() only rewrites labels, so it can run
        // after each result without stacking pictures.
        place(this, cardView(faceOf(*card)), {232, 371});
        m_descLabel->setString(descriptionOf(m_trainType));
        updateUI();
    }
}

void CTrainLayer::updateUI() {
    const CARDDATA* card = getCardDataFromPackage(m_cardKey);
    if (!card) {
        return;
    }
    // The id is kept for the request, and the pill count for shortages(), which therefore judges
    // by the last refresh.
    m_cardId = card->cardId;
    m_pillCount = getSaverNum();
    m_levelLabel->setString(std::to_string(card->level));
    for (std::size_t row = 0; row < kMainStats.size(); ++row) {
        m_attributeLabels[row]->setString(std::to_string(statOf(*card, kMainStats[row])));
    }
    m_pillLabel->setString(std::to_string(m_pillCount));
    m_potentialLabel->setString(std::to_string(card->potential));
}

std::vector<std::string_view> CTrainLayer::shortages() const {
    std::vector<std::string_view> keys;
    int premiumCost = 0;
    // The call returns the pills needed and sets premiumCost through its argument, so it has to
    // come before the premium check.
    if (m_pillCount < getCostSaverNumBytype(m_trainType, premiumCost)) {
        keys.emplace_back("J_JZJDBZQXZQT");
    }
    if (player().premium < static_cast<std::uint32_t>(premiumCost)) {
        keys.emplace_back("J_XSBZQXZQT");
    }
    return keys;
}

void CTrainLayer::switcCall(CARD_TRAIN_TYPE type, Point buttonAt) {
    if (m_checkMark) {
        m_checkMark->setPosition(buttonAt);
    }
    m_descLabel->setString(descriptionOf(type));
    // shortages() reads m_trainType, so the new kind is stored first. The kind stays chosen even
    // when the player cannot pay for it, and each shortage gets its own prompt.
    m_trainType = type;
    for (const std::string_view key : shortages()) {
        prompt(text(key));
    }
}

void CTrainLayer::trainCall() const {
    // Only the first shortage is told here, and nothing is sent.
    if (const auto lacking = shortages(); !lacking.empty()) {
        return prompt(text(lacking.front()));
    }
    // The order and widths of these fields are the layout of the request: card id, card key,
    // style, times.
    request(Request::TrainCard)
        .u16(m_cardId)
        .u16(m_cardKey)
        .u8(getStyleByType(m_trainType))
        .u8(getTimesByType(m_trainType))
        .sendAndWait();
}

void CTrainLayer::trainConfirm() {
    // The popup is opened only for a successful training; a failed one changes no values here.
    if (CCardTrainData::instance()->result) {
        CTipsForTrain::instance(this);
    } else {
        prompt(text("J_PEIYANGSHIB"));
    }
}

void CTrainLayer::TipsForTrainDelegate(BTNSEL_TYPE_TAG choice) {
    const bool accepted = choice == BTNSEL_TYPE_TAG::Confirm;
    // Only acceptance is sent. A refusal sends nothing but still goes through updateCardBagData(),
    // which books the premium currency.
    if (accepted) {
        request(Request::AcceptTraining).u8(accepted).send();
        prompt(text("J_PEIYANGCG"));
    }
    updateCardBagData(accepted);
    updateUI();
}

void CTrainLayer::updateCardBagData(bool accepted) const {
    const CCardTrainData& training = *CCardTrainData::instance();
    // A refusal is treated like a missing card: the values stay as they are.
    if (CARDDATA* card = accepted ? getCardDataFromPackage(m_cardKey) : nullptr) {
        // The changes are unpacked by position, as attack, defence and life.
        const auto& [attack, defence, life] = training.changes;
        applyChange(attack, card->attack);
        applyChange(defence, card->defence);
        applyChange(life, card->hp);
        card->potential = training.potentialAfter;
    }
    // The premium currency was spent on the training itself, so the new balance is taken whichever
    // way the player chose.
    player().premium = training.premiumAfter;
}

void CTrainLayer::AddPotential() const {
    // The next screen spends this item, so it opens only when the player has some.
    if (getGoodsDataById(CAddPotential::kGoodsId)) {
        scene().replaceAddPotential(m_cardKey);
    } else {
        prompt(text("J_RSGBZ"));
    }
}

}  // namespace tavik
