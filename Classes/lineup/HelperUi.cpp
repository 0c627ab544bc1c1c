/*
 * Runs a popup in which one main card is given helper cards, each in a slot of its own. init
 * collects the slots and draws them empty; a reply then reaches renewAllUi, which resets the slots
 * and fills those that the reply names. A tap on an open slot leads to the backpack as a picker,
 * or to the change and unload buttons. Changes are written to the package's cards and noted in the
 * scene's CHelperData, which knows what to ask for again and redraw. clearLayer closes the popup
 * and decides whether the formation must be fetched anew.
 */
#include "lineup/HelperUi.h"

#include <algorithm>

#include "backpack/BackpackManage.h"
#include "backpack/PageText.h"
#include "core/CardRules.h"
#include "core/MainScene.h"
#include "core/Ui.h"
#include "data/Backpacks.h"
#include "data/ItemTables.h"
#include "lineup/FateLook.h"
#include "lineup/HelperData.h"
#include "lineup/LineupRules.h"
#include "lineup/QualityGlow.h"
#include "net/Request.h"
#include "tables/CardMapXML.h"
#include "widgets/ListView.h"

namespace tavik {
namespace {

constexpr int kFramePriority = 10;
constexpr int kPriority = 80;
constexpr int kButtonPriority = 79;
constexpr int kPickerPriority = 70;
constexpr int kPictureTag = 5;
// The first reply only answers the opening.
constexpr int kRepliesAfterChange = 2;
// The lock text is cut into a red head and a plain rest.
constexpr std::size_t kLockHeadBytes = 5;
// The cut counts bytes, not characters: of a 15-byte text, bytes 0 to 4 are shown in red, 5 to 10
// plain, and the last four not at all.
constexpr std::size_t kLockRestBytes = 6;

// The order has to match the arrays in CHelperData::MainValues, because renewCardAttribute uses
// one row number for both.
constexpr std::array kMainKinds{AttributeKind::AttackPercent, AttributeKind::DefencePercent,
                                AttributeKind::LifePercent};
constexpr int kMainRows = kMainKinds.size();

Label* rowLabel(std::string_view words, Colour colour = kWhite) {
    return getLabel(words, 22, colour, {200, 40}, Align::Left);
}

// A point of the first slot's row, moved down to that of another.
Point inRow(int slot, Point at) {
    return {at.x, at.y - 115.0f * slot};
}

// The state and percent labels serve a filled, an open and a locked slot, which put them in
// different places, so text, colour and position are set together.
void rewrite(Label* label, std::string_view words, Colour colour, Point at) {
    label->setString(words);
    label->setColour(colour);
    label->setPosition(at);
}

// For the methods that write to the data. The scene's pointer may have been reset by clearLayer or
// renewCardBack, so the object is loaded before it is used; code that merely looks tests the
// pointer for null instead.
CHelperData& helperData() {
    scene().loadHelperData();
    return *scene().getHelperData();
}

}  // namespace

bool CHelperUi::init() {
    const CARDDATA* card = getCardDataFromPackage(m_mainCardKey);
    const CARDHELPERALLOT* helperAllot = card ? CEntourageXML::Get()->findHelperAllot(card->vocation) : nullptr;
    // Without the card or a helper entry for its vocation there is nothing to show, and init fails
    // before any node is made.
    if (!helperAllot || !Layer::init()) {
        return false;
    }
    m_playerLevel = player().level;
    // The count is held to the size of the array, so that index cannot run past its end.
    const int allotted = std::min<int>(helperAllot->count, std::ssize(helperAllot->allots));
    for (int index = 0; index < helperSlotCount(card->quality, allotted); ++index) {
        const HELPERALLOT& allot = helperAllot->allots[index];
        if (const CARDMAPXML* slotCard = getCardByXml(allot.cardId)) {
            // A slot keeps its index from the table. If a card is missing from the card map, its
            // row stays blank and later slots do not move up, so a slot's position in m_slots may
            // differ from its index. Heights, open levels and slot codes go by the index.
            m_slots.push_back({.index = index, .allot = allot, .card = slotCard});
        }
    }
    loadBaseUi();
    mainCardUi(*card);
    effectUi();
    allHelper();
    return true;
}

void CHelperUi::loadBaseUi() {
    setPriority(kFramePriority);
    flipFrameType(FrameType::Big);
    removeButton();
    claimTouches(kPriority);
}

void CHelperUi::mainCardUi(const CARDDATA& card) {
    place(frame(), nineSlice("ui/promptBoxBg1.png", {395, 230}), {-172, 118});
    place(frame(), sprite("ui/maincard.png"), {-295, 188});
    place(frame(), pGetEffectIcon(card.quality, getWay(ItemKind::Card) + card.pictureName), {-295, 115});
    place(frame(), getLabel(card.name, 22, kCream, {200, 40}), {-295, 35});
    const auto fill = [this](TableCell* cell, int) { cardAttributeOnTableView(cell); };
    // The cell is twice as high as the view, so half of it shows at a time.
    place(frame(), listView({.view = {260, 210}, .cell = {260, 420}, .fill = fill}), {-200, 12});
}

void CHelperUi::cardAttributeOnTableView(Node* cell) {
    // Labels of an earlier build of the cell are dropped. The new ones are pushed in row order,
    // main kinds first, so that a row number is also the index that renewCardAttribute needs.
    m_attributeLabels.clear();
    for (int row = 0; row < kMainRows + kSecondAttributeCount; ++row) {
        const bool main = row < kMainRows;
        const AttributeKind kind = main ? kMainKinds[row] : secondAttribute(row - kMainRows);
        const float y = 395 - 35.0f * row;
        place(cell, rowLabel(getTwoAttribute(kind, true), main ? kCream : kCyan), {100, y});
        // The values stand a space after the longest caption, "Pierce:", and the bonuses as far after the values.
        m_attributeLabels.push_back({place(cell, rowLabel(""), {176, y}), place(cell, rowLabel("", kGreen), {236, y})});
    }
    // The cell is built anew when it has been dragged out of sight.
    if (const CHelperData* data = scene().getHelperData(); data && isOnStage()) {
        renewCardAttribute(*data);
    }
}

void CHelperUi::effectUi() {
    place(frame(), nineSlice("ui/promptBoxBg1.png", {395, 225}), {-172, -118});
    if (Sprite* line = place(frame(), sprite("ui/line.png"), {-172, -50})) {
        line->setScaleX(1.4f);
    }
    place(frame(), getLabel(text("F_EFFECT"), 28, kYellow, {300, 45}), {-172, -35});
    for (Slot& slot : m_slots) {
        const float drop = 40.0f * slot.index;
        const std::string bonus = getTwoAttribute(static_cast<AttributeKind>(slot.allot.attributeKind), false) +
                                  strFormat("+%d", slot.allot.attributeValue);
        // The mark starts without a picture; renewEffectUi below gives it the inactive one, which
        // stays until a reply names the slot.
        slot.effectMark = place(frame(), emptySprite(), {-300, -78 - drop});
        slot.effectName = place(frame(), fitLine(rowLabel("<" + slot.card->name + ">"), 200), {-175, -86 - drop});
        slot.effectBonus = place(frame(), rowLabel(bonus), {-35, -86 - drop});
        renewEffectUi(slot, false);
    }
}

void CHelperUi::allHelper() {
    place(frame(), nineSlice("ui/promptBoxBg1.png", {332, 464}), {200, 0});
    Node* separators = place(frame(), make<Node>());
    // The scale also stretches the positions of the children: the lines at x 138 end up at 138 *
    // 1.48, about 204, near the panel's centre at 200.
    separators->setScaleX(1.48f);
    for (Slot& slot : m_slots) {
        place(separators, sprite("ui/line.png"), inRow(slot.index, {138, 118}));
        // The handler keeps a reference to the slot itself, not a copy, so that it sees later
        // changes to filled. m_slots must therefore be complete before this loop and must not be
        // resized afterwards.
        slot.button = getButton({"ui/propsBg1.png"}, [this, &slot] { changeHelper(slot); },
                                {.priority = kButtonPriority, .idx = slot.index});
        place(frame(), slot.button.get(), inRow(slot.index, {95, 175}));
        slot.name = place(frame(), rowLabel("", kCream), inRow(slot.index, {260, 182}));
        slot.state = place(frame(), rowLabel(""));
        slot.percent = place(frame(), rowLabel(""));
        renewHelperInfo(slot, nullptr);
    }
}

void CHelperUi::renewAllUi(const CHelperData& data) {
    renewCardAttribute(data);
    for (Slot& slot : m_slots) {
        // Each slot is first put back to empty, because the reply lists the active helpers alone;
        // one that was unloaded would otherwise stay on show.
        renewEffectUi(slot, false);
        renewHelperInfo(slot, nullptr);
        for (const ACTIVATEHELPER& helper : data.getActivateHelperList()) {
            // Slot codes count up from kFirstHelperSlotCode, so that code itself belongs to index
            // 0.
            if (helper.slotCode - kFirstHelperSlotCode == slot.index) {
                renewEffectUi(slot, true);
                renewHelperInfo(slot, &helper);
            }
        }
    }
}

void CHelperUi::renewCardAttribute(const CHelperData& data) {
    const auto write = [this](int row, std::int64_t value, const std::string& bonus) {
        m_attributeLabels[row].value->setString(std::to_string(value));
        m_attributeLabels[row].bonus->setString(bonus);
    };
    const auto& [values, bonuses] = data.getHelperAttribute();
    for (int row = 0; row < kMainRows; ++row) {
        write(row, values[row], strFormat("+%d", bonuses[row]));
    }
    for (int row = 0; row < kSecondAttributeCount; ++row) {
        // The row is zeroed first: an attribute that the reply leaves out must not keep the number
        // of an earlier reply.
        write(kMainRows + row, 0, "0");
        for (const SECONDARYATTRIBUTE& attribute : data.attributes()) {
            if (attribute.kind == secondAttribute(row)) {
                write(kMainRows + row, attribute.value, strFormat("+%d", attribute.bonus));
            }
        }
    }
}

void CHelperUi::renewEffectUi(const Slot& slot, bool active) {
    const FateLook look = fateLook(active);
    // The rectangle is set again after each change of picture, and keeps the mark to a 14 by 14
    // piece from the corner of the texture.
    if (slot.effectMark->setPicture(look.mark)) {
        slot.effectMark->setTextureRect({{0, 0}, {14, 14}});
    }
    slot.effectName->setColour(look.detail);
    slot.effectBonus->setColour(look.detail);
}

void CHelperUi::renewHelperInfo(Slot& slot, const ACTIVATEHELPER* helper) {
    // The old picture goes first; otherwise the new one would be added beside it under the same
    // tag.
    slot.button->removeChildByTag(kPictureTag);
    if (helper) {
        showHelper(slot, *helper);
    } else {
        showEmpty(slot);
    }
}

void CHelperUi::showHelper(Slot& slot, const ACTIVATEHELPER& helper) const {
    CARDDATA* card = getCardDataFromPackage(helper.cardKey);
    if (!card) {
        return;
    }
    slot.filled = true;
    // The button's id is the helper's key, and showEmpty sets it back to 0.
    slot.button->setId(card->key);
    // This writes to the card in the package as well as drawing it, so the local link from helper
    // to main card follows the server's reply.
    card->helperOf = m_mainCardKey;
    slot.name->setString(card->name);
    rewrite(slot.state, text("F_FXSX") + ":", kCream, inRow(slot.index, {260, 147}));
    rewrite(slot.percent, strFormat("%d%%", helper.sharePercent), kWhite, inRow(slot.index, {423, 147}));
    place(slot.button, withQualityGlow(getShop(card->quality, card->iconFile, card->level), card->quality, 1), {},
          {.z = 5, .tag = kPictureTag});
}

void CHelperUi::showEmpty(Slot& slot) const {
    slot.filled = false;
    slot.button->setId(0);
    place(slot.button, graySprite(getWay(ItemKind::Card) + slot.card->iconName), {}, {.z = 5, .tag = kPictureTag});
    slot.name->setString("");
    // Neither text of an empty slot has a colour of its own, so the one the label already has is
    // passed back in.
    const Colour colour = slot.state->getColour();
    const int openLevel = kHelperOpenLevels[slot.index];
    // Reaching the open level exactly is enough. changeHelper tests the same two numbers, so a
    // slot drawn as locked also refuses the tap.
    if (m_playerLevel >= openLevel) {
        rewrite(slot.state, text("F_WJH"), colour, inRow(slot.index, {260, 165}));
        slot.percent->setString("");
        return;
    }
    const std::string lock = format("J_KAIQI", openLevel);
    const std::string head = lock.substr(0, kLockHeadBytes);
    // In a locked slot the percent label carries the red head, and the state label the rest, 50
    // points further right.
    rewrite(slot.percent, head, kRed, inRow(slot.index, {260, 165}));
    rewrite(slot.state, lock.substr(head.size(), kLockRestBytes), colour, inRow(slot.index, {310, 165}));
}

bool CHelperUi::ccTouchBegan(const Touch& /*touch*/) {
    // A touch that reaches the layer itself puts the change and unload buttons away.
    changOrDisboardVisible(false);
    return true;
}

void CHelperUi::changeHelper(const Slot& slot) {
    if (const int openLevel = kHelperOpenLevels[slot.index]; m_playerLevel < openLevel) {
        return prompt(format("KMCJ_XYWJDJDJ", openLevel));
    }
    // Set ahead of both ways into the backpack: at once for an empty slot, or later through the
    // change button.
    m_cardCode = slot.card->vocation;
    if (!slot.filled) {
        openBackpack();
    } else if (m_selectedSlotCode != 0 && m_selectedSlotCode == slot.allot.slotCode) {
        // A second tap on the slot whose buttons are showing hides them again.
        changOrDisboardVisible(false);
    } else {
        m_selectedSlotCode = slot.allot.slotCode;
        loadFunction(slot.button->getPosition());
    }
}

void CHelperUi::loadFunction(Point slotAt) {
    // The second number tells the two apart: 0 changes, 1 unloads.
    const auto add = [this](std::string_view picture, std::string_view captionKey, int second, OnClick onClick) {
        CCButton* button = getButton({picture}, std::move(onClick),
                                     {.caption = text(captionKey), .fontSize = 30, .priority = kButtonPriority});
        button->setIdxBack(second);
        return place(frame(), button);
    };
    // The buttons are made on first use, then kept and moved from slot to slot. For the first
    // slot, at x 95, change goes to 205 and unload to -15.
    if (!m_changeButton) {
        m_changeButton = add("ui/biggreen.png", "J_GENGHUANG", 0, [this] { openBackpack(); });
        m_unloadButton = add("ui/bigred.png", "J_XIEXIA", 1, [this] { unloadHelper(); });
    }
    changOrDisboardVisible(true);
    m_changeButton->setPosition(slotAt + Point{110, 0});
    m_unloadButton->setPosition(slotAt - Point{110, 0});
}

void CHelperUi::changOrDisboardVisible(bool visible) {
    setShown(m_changeButton, visible);
    setShown(m_unloadButton, visible);
    if (!visible) {
        // Hiding also forgets the slot, so a caller that needs m_selectedSlotCode has to read it
        // before this call. 0 stands for no slot.
        m_selectedSlotCode = 0;
    }
}

void CHelperUi::unloadHelper() {
    request(Request::RemoveHelper).u16(m_mainCardKey).u8(m_selectedSlotCode).sendAndWait();
    CHelperData& data = helperData();
    // The slot code is turned into a card key through the last reply, so that list must still hold
    // the helper being removed. The main card is marked to be asked for again, and the former
    // helper to be redrawn.
    for (const ACTIVATEHELPER& helper : data.getActivateHelperList()) {
        if (helper.slotCode == m_selectedSlotCode) {
            relieveAssistByMainCardIdx(m_mainCardKey, helper.cardKey);
            data.setCardIdxUpdata(m_mainCardKey);
            data.setOperationCardIdx(m_mainCardKey);
            data.setHelperIdxUpdata(helper.cardKey);
        }
    }
    // This comes last because it resets m_selectedSlotCode, which the request and the loop above
    // use.
    changOrDisboardVisible(false);
}

void CHelperUi::openBackpack() {
    // Not through the scene's operation: the backpack that this popup may lie over must stay the recorded one.
    scene().addChild(createNode<CBackpackManage>(BackpackTab::Cards, BackpackMode::HelperCard, kPickerPriority, this));
    changOrDisboardVisible(false);
}

// Brings the package's cards in line with a newly chosen helper and notes which cards are
// affected; it sends no request itself. Nothing happens when either card is not held, or when the
// helper already serves this main card.
void CHelperUi::relevanceMainCardAndAssistCard(int assistKey) {
    CARDDATA* card = getCardDataFromPackage(m_mainCardKey);
    CARDDATA* assist = getCardDataFromPackage(assistKey);
    if (!card || !assist || assist->helperOf == m_mainCardKey) {
        return;
    }
    CHelperData& data = helperData();
    // A helper serves one main card at a time, so it is first released from its old one. If it
    // moves from card 12 to card 20, card 12 is redrawn and asked for again, the helper is asked
    // for again too, and 20 follows below.
    if (const int former = assist->helperOf; former != 0) {
        relieveAssistByMainCardIdx(former, assistKey);
        data.setHelperIdxUpdata(former);
        data.setCardIdxUpdata(former);
        data.setCardIdxUpdata(assistKey);
    }
    data.setCardIdxUpdata(m_mainCardKey);
    data.setOperationCardIdx(m_mainCardKey);

    // A main card has one helper per vocation. A held helper of the same vocation as the new one
    // is the one to be replaced.
    const auto occupant = std::ranges::find_if(card->helperKeys, [assist](int key) {
        const CARDDATA* helper = getCardDataFromPackage(key);
        return helper && helper->vocation == assist->vocation;
    });
    if (occupant != card->helperKeys.end()) {
        // The key is noted before the release, since releasing the helper may change helperKeys
        // and leave the iterator invalid. For the same reason occupant is not used after this.
        data.setHelperIdxUpdata(*occupant);
        relieveAssistByMainCardIdx(m_mainCardKey, *occupant);
    }

    card->helperKeys.push_back(assistKey);
    // Just these two states have a counterpart with helpers; a card in another state, such as one
    // that already has helpers, keeps it.
    if (card->status == CardStatus::Idle) {
        card->status = CardStatus::IdleWithHelpers;
    } else if (card->status == CardStatus::InLineup) {
        card->status = CardStatus::InLineupWithHelpers;
    }
    data.setHelperIdxUpdata(assistKey);
    assist->helperOf = m_mainCardKey;
    assist->status = CardStatus::Helper;
}

void CHelperUi::clearLayer() {
    const CHelperData* data = scene().getHelperData();
    // With the opening reply counted as the first, a total of 2 or more means that something was
    // changed. Missing data counts as unchanged.
    const bool changed = data && data->getHandleNumber() >= kRepliesAfterChange;
    if (changed) {
        // The data is kept in this case, so its record of changed cards is still there for
        // renewCardBack; without a change it is dropped at once.
        request(Request::Formation).sendAndWait();
    } else {
        scene().setHelperData(nullptr);
    }
    // After a change the formation screen is rebuilt, which takes this popup with it.
    if (!changed || m_mode == HelperEntrance::Backpack) {
        // The scene's pointer is reset before the popup leaves its parent, which may be what keeps
        // it alive, so no member is used after the removal.
        scene().setHelperUi(nullptr);
        removeFromParent();
    }
}

}  // namespace tavik
