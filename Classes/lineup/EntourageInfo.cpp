/*
 * Builds one scrolling column for a card and fills its cell in one of two ways, chosen by
 * m_bIntensify: attribute rows, or three growth buttons. The buttons work on the copy of the card
 * taken at construction, so a change to the card elsewhere does not reach their checks. Each
 * handler tests its limits first and answers a failed one with a prompt; when the limits are met,
 * it opens the upgrade screen or asks the server for a preview. The card itself is not changed
 * here.
 */
#include "lineup/EntourageInfo.h"

#include "cards/AdvanceData.h"
#include "cards/GrowthRules.h"
#include "core/CardRules.h"
#include "core/MainScene.h"
#include "core/SoundController.h"
#include "core/Ui.h"
#include "data/User.h"
#include "engine/SystemMessage.h"
#include "lineup/Entourage.h"
#include "lineup/LineupGuide.h"
#include "lineup/SecondAttributeRows.h"
#include "net/Request.h"
#include "tables/MainTownData.h"
#include "widgets/ListView.h"

namespace tavik {
namespace {

constexpr int kAdvanceFunction = 3101;
constexpr int kFirstFixedCardId = 6001;

// The values stand a space after the longest captions ("Pierce:", "Evade:").
RowLayout rowsFrom(float y, Colour captions) {
    return {.captions = {{187, y}, 22, captions, {330, 80}}, .values = {{264, y}, 22, kWhite, {330, 80}}, .pitch = 45};
}

}  // namespace

bool CEntourageInfo::init() {
    Layer::init();
    const auto fill = [this](TableCell* cell, int) { m_bIntensify ? functionList(cell) : cardInfo(cell); };
    // The view is 305 high, so the buttons fit it exactly, while the taller cell of values has to
    // be scrolled.
    const Size cell{282, m_bIntensify ? 305.0f : 625.0f};
    place(this, listView({.view = {282, 305}, .cell = cell, .order = FillOrder::TopDown, .fill = fill}), {665, 143});
    if (player().guideStep == kGuideLevelUp) {
        scene().loadPilotUi(kGuideLevelUp, 2, true);
        // functionList sets m_levelUpButton when it fills the cell, so the list has to be placed
        // before this step.
        raiseForGuide(m_levelUpButton);
    }
    return true;
}

void CEntourageInfo::cardInfo(Node* cell) const {
    place(cell, sprite("ui/strength.png"), {130, 609});
    place(cell, bitmapLabel(std::to_string(m_uPower), "fonts/font-num2.fnt"), {93, 609},
          {.anchor = anchor::kLeft, .scale = 0.4f});
    std::vector<AttributeRow> rows = mainAttributeRows(m_card);
    // The level goes in front of the main attributes. The next block starts 180 lower, which is
    // room for four rows at the pitch of 45.
    rows.insert(rows.begin(), {text("J_DENGJI"), std::to_string(m_card.level)});
    addAttributeRows(cell, rows, rowsFrom(540, kCream));
    // Each second attribute's value is tagged with its row.
    const auto values = addAttributeRows(cell, secondAttributeRows(m_card.attributes), rowsFrom(360, kCyan));
    for (std::size_t row = 0; row < values.size(); ++row) {
        values[row]->setTag(static_cast<int>(row));
    }
}

void CEntourageInfo::functionList(Node* cell) {
    // The buttons are numbered from the top, and carry their number as their id.
    const auto add = [cell](std::string_view captionKey, int number, OnClick onClick) {
        const ButtonOptions options{.caption = text(captionKey), .priority = CEntourage::kButtonPriority, .id = number};
        // Buttons 0, 1 and 2 stand at heights 260, 155 and 50.
        return place(cell, getButton(kGreenAshButton, std::move(onClick), options), {137, 260.f - 105.f * number},
                     {.z = 3});
    };
    m_levelUpButton = add("J_SHENGJI", 0, [this] { cardLvUp(); });
    // Levelling up is left out of this array, so the gate below neither hides nor disables it.
    const std::array gated{add("J_SHENGPING", 1, [this] { cardQualityUp(); }),
                           add("J_ADVANCE", 2, [this] { cardAdvance(); })};

    const MAINTOWNCONFIG* function = CMainTownData::Get()->Find(kAdvanceFunction);
    if (!function) {
        showSystemMessage("Can't find function witch id is 3101", "equip error!");
    }
    // A leading role with an id of 6001 or more keeps the two gated buttons disabled whatever the
    // player's level.
    const bool fixed = isLeadingRole(m_card.cardId) && m_card.cardId >= kFirstFixedCardId;
    for (CCButton* button : gated) {
        button->setVisible(function != nullptr);
        // The null test comes first because the level is read through function; without a record
        // the buttons are hidden instead.
        button->setDisable(function && (player().level < function->level || fixed));
    }
}

void CEntourageInfo::cardLvUp() const {
    // The stage's cap is tested before the player's, so a card held back by both is told of its
    // stage. It is the same cap that cardAdvance requires the card to reach.
    if (m_card.level >= getCardLvBuyStage(m_card.quality, m_card.stage)) {
        prompt(text("J_KAPAIDADAOZGJ"));
        sound().playEffct("tishi.mp3");
    } else if (m_card.level >= kCardLevelsPerPlayerLevel * player().level) {
        prompt(text("DJ_YDSX"));
    } else {
        scene().replaceUpgrade(m_card.key, GrowthEntrance::Lineup);
    }
}

void CEntourageInfo::cardQualityUp() const {
    // The level needed is the cap at the highest stage of the present quality, not at the stage
    // the card has now.
    const int neededLevel = getCardLvBuyStage(m_card.quality, getMaxStage(AdvanceType::Card, m_card.quality));
    if (m_card.quality == kQualityPurple || m_card.quality >= m_card.maxQuality) {
        prompt(text("J_JINKA_WUXUSP"));
    } else if (m_card.level < neededLevel) {
        prompt(format("J_DENGJBUZHU_BNSP", neededLevel));
    } else {
        request(Request::CardQualityPreview).u8(m_card.quality).u16(m_card.cardId).u16(m_card.key).sendAndWait();
    }
}

void CEntourageInfo::cardAdvance() const {
    const int highest = getMaxStage(AdvanceType::Card, m_card.quality);
    const int levelCap = getCardLvBuyStage(m_card.quality, m_card.stage);
    if (m_card.stage >= highest) {
        // A highest stage below 1 means that this quality has no stage to advance to, which gets a
        // text of its own.
        prompt(text(highest < 1 ? "J_CARDSHENGJIE" : "J_ADVANCETISHI"));
    } else if (m_card.level < levelCap) {
        prompt(format("J_DENGJIWEIDAO", levelCap));
    } else {
        request(Request::CardAdvancePreview).u16(m_card.key).sendAndWait();
        CAdvanceData::Get()->expect(AdvanceTarget::Card, GrowthEntrance::Lineup);
    }
}

}  // namespace tavik
