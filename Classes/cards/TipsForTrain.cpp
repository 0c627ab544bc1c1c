/*
 * Shows what a training would change on a card and passes the player's choice to a delegate.
 * instance() creates or reuses the popup, then fills it from CCardTrainData and the card in the
 * backpack. Nothing is applied here: the delegate does that when btnCallBack() reports the choice.
 */
#include "cards/TipsForTrain.h"

#include "cards/GrowthUi.h"
#include "data/Backpacks.h"
#include "data/GrowthData.h"
#include "engine/Director.h"
#include "widgets/AttributeRows.h"

namespace tavik {
namespace {

// The choice's buttons are tagged from here, accept first.
constexpr int kFirstChoiceTag = 100;

}  // namespace

CTipsForTrain* CTipsForTrain::instance(CTipsForTrainDelegate* delegate) {
    CTipsForTrain* popup =
        current() ? current() : createCurrent(director().getRunningScene(), kGrowthPopupZ, kWindowCentre);
    popup->setDelegate(delegate);
    // Filling happens here and not in init(), so that an open popup also shows the latest result.
    popup->loadDynamicUI();
    return popup;
}

bool CTipsForTrain::init() {
    Layer::init();
    loadStaticUI();
    claimTouches(kGrowthPopupPriority);
    return true;
}

void CTipsForTrain::loadStaticUI() {
    addRuledShade(this, 180, -60);
    place(this, leftLabel(text("J_SHUXINGZHENGJIA"), 27, kCream, {200, 30}), {30, 220});
    for (int row = 0; row < std::ssize(kMainStats); ++row) {
        // The three rows stand at 110, 60 and 10.
        const int y = 110 - 50 * row;
        place(this, sprite(statIcon(kMainStats.at(row))), {-200, y});
        m_beforeLabels.at(row) = place(this, leftLabel("0", 22), {-110, y});
        m_changeLabels.at(row) = place(this, leftLabel("0", 22, kWhite, {200, 30}), {160, y});
    }
    place(this, sprite("ui/arrowGreen.png"), {-20, 65});
    place(this, leftLabel(text("J_QIANLIZHI"), 22, kCream, {150, 30}), {-157, -100});
    m_potentialValue = place(this, leftLabel("0", 22), {-102, -100});
    place(this, leftLabel(text("J_YYJZJD"), 22, kCream, {150, 30}), {145, -100});
    m_pillValue = place(this, leftLabel("0", 22), {265, -100});

    const auto addChoice = [this](BTNSEL_TYPE_TAG choice, const ButtonLook& look, std::string_view key, float x) {
        place(this,
              getButton(look, [this, choice] { btnCallBack(choice); },
                        {.caption = text(key), .priority = kGrowthPopupPriority}),
              {x, -220}, {.z = 3, .tag = kFirstChoiceTag + static_cast<int>(choice)});
    };
    addChoice(BTNSEL_TYPE_TAG::Confirm, kGreenButton, "P_JIESHOU", 160);
    addChoice(BTNSEL_TYPE_TAG::Cancel, kRedButton, "P_FANGQ", -200);
}

void CTipsForTrain::loadDynamicUI() {
    const CCardTrainData& training = *CCardTrainData::instance();
    const CARDDATA* card = getCardDataFromPackage(training.cardKey);
    // Without the card the labels keep what they showed before.
    if (!card) {
        return;
    }
    for (std::size_t row = 0; row < kMainStats.size(); ++row) {
        const std::uint32_t value = statOf(*card, kMainStats[row]);
        // Value and change are matched by row, so training.changes must follow the order of
        // kMainStats.
        const TrainChange& change = training.changes[row];
        // Any sign other than Subtract is shown as a gain. A value of 120 that loses 5 reads "120
        // -5" in red.
        const bool loss = change.sign == TrainChange::Sign::Subtract;
        m_beforeLabels[row]->setString(std::to_string(value));
        m_changeLabels[row]->setString(strFormat("%d%s%d", value, loss ? "   -" : "   +", change.amount));
        m_changeLabels[row]->setColour(loss ? kRed : kGreen);
    }
    // This is the card's present potential, not the potentialAfter that accepting would bring.
    m_potentialValue->setString(std::to_string(card->potential));
    m_pillValue->setString(std::to_string(getSaverNum()));
}

void CTipsForTrain::addArrowTo(int gain, Point position) {
    // A gain of zero or less gets no arrow.
    if (gain > 0) {
        place(this, sprite("ui/arrowGreen.png"), position);
    }
}

void CTipsForTrain::btnCallBack(BTNSEL_TYPE_TAG choice) {
    // The delegate may be null, because the screen that opened the popup can withdraw itself when
    // it leaves. The popup is freed only after the delegate has answered.
    if (m_delegate) {
        m_delegate->TipsForTrainDelegate(choice);
    }
    freeInstance();
}

}  // namespace tavik
