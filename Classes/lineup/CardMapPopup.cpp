/*
 * Lays out one card of the card table in a modal panel: the card view, its innate skill, its
 * introduction, its fates and three figures. Card id 0 takes the card from the handbook entry
 * marked as opened, and then a combine button and a count join the panel. The constructors only
 * store values; init finds the record and builds the panel, so the methods that change the count
 * need a successful init first. The handbook entry is asked for anew at each use rather than kept.
 */
#include "lineup/CardMapPopup.h"

#include <string>
#include <string_view>

#include "backpack/BackpackRules.h"
#include "backpack/PageText.h"
#include "core/CardRules.h"
#include "core/MainScene.h"
#include "data/Backpacks.h"
#include "data/ItemTables.h"
#include "data/QualityColour.h"
#include "lineup/CardShow.h"
#include "lineup/NewCardMapData.h"
#include "net/Request.h"
#include "tables/AllotTeamWork.h"
#include "tables/CardMapXML.h"
#include "tables/SkillMapXML.h"
#include "widgets/ItemIcon.h"

namespace tavik {
namespace {

constexpr int kOfferPriority = -10131;
constexpr int kHandbookPriority = -129;
constexpr Point kCombineAt{620, 65};

Node* addPanel(Node* background, Size size, Point at) {
    return place(background, nineSlice("ui/propertyBg.png", size), at, {.z = 1});
}

void addTalent(Node* background, int skillId) {
    Node* panel = addPanel(background, {388, 122}, {535, 440});
    constexpr Size kBox{170, 45};
    // The captions start a few points right of the icon's frame, which their boxes would otherwise touch.
    constexpr float kCaptionX = 202;
    addText(panel, text("CARDMAP_TFJN"), {kCaptionX, 77}, {.colour = kYellow, .box = kBox});
    addText(panel, text("CARDMAP_JNLX"), {kCaptionX, 27}, {.colour = kYellow, .box = kBox});
    if (const SKILLMAPXML* skill = CSkillMapXML::Get()->FindSkillById(skillId)) {
        place(panel, sprite(getBoxNameBytag(skill->quality)), {59, 59});
        place(panel, sprite(getWay(ItemKind::Skill) + skill->iconName), {59, 59});
        setColorBySort(addText(panel, skill->name, {303, 77}, {.box = kBox, .room = 165}), skill->quality);
        addText(panel, skill->typeText, {300, 27}, {.box = kBox, .room = 165});
    }
}

// A caption without the blanks that pad it for the screens that set its text in a column of its own.
std::string_view trimmed(std::string_view caption) {
    // Only the space character counts as padding. The result points into the caption, so it must
    // not outlive it.
    const auto first = caption.find_first_not_of(' ');
    // A blank or empty caption has no first character, and substr would throw on npos.
    if (first == std::string_view::npos) {
        return {};
    }
    // For "  ab " the first letter is at 2 and the last at 3, so 3 - 2 + 1 = 2 characters are
    // kept.
    return caption.substr(first, caption.find_last_not_of(' ') - first + 1);
}

// Each fate reads as its name and partners, then its bonus on a line of its own, as the other card screens set it,
// so that the last partner's name does not run into the bonus caption.
std::string fateText(const CARDMAPXML& card) {
    std::string lines;
    // The first id without a record ends the list, so ids after it are not shown even when they
    // have one.
    for (const int id : fateIdsOf(card.fateIds)) {
        const IDALLOTDATA* fate = CCAllotTeamWork::Get()->find(id);
        if (!fate) {
            break;
        }
        const auto captioned = [](std::string_view caption, const std::string& text) {
            const std::string_view shown = trimmed(caption);
            return shown.empty() ? text : std::string(shown) + " " + text;
        };
        // With name A, captions " P " and "B", partners x and bonus y this adds "A: P x", then "B
        // y", each closed by a line break.
        lines += fate->name + ": " + captioned(fate->partnersCaption, fate->partners) + "\n" +
                 captioned(fate->bonusCaption, fate->bonus) + "\n";
    }
    return lines;
}

void addStories(Node* background, const CARDMAPXML& card) {
    Node* introduction = addPanel(background, {446, 123}, {564, 317});
    addText(introduction, text("J_JIANJIE2"), {45, 90}, {.colour = kYellow, .box = {70, 45}});
    addText(introduction, card.introduction, {222, 47}, {.box = {426, 72}});
    Node* fates = addPanel(background, {446, 150}, {564, 179});
    addText(fates, text("J_ZHUHE"), {45, 119}, {.colour = kYellow, .box = {70, 45}});
    addText(fates, fateText(card), {222, 50}, {.box = {427, 130}});
}

void addFigure(Node* background, std::string_view picture, int value, float x) {
    place(background, sprite(picture), {x, 59});
    Node* box = place(background, nineSlice("ui/propertyBg.png", {60, 41}), {x + 53, 59});
    place(box, getLabel(std::to_string(value), 22, kWhite, {60, 41}), {30, 14});
}

}  // namespace

CCardMapPopup::CCardMapPopup(int cardId) : m_cardId(cardId), m_touchPriority(kOfferPriority) {}

// The second argument is not read; it only selects the handbook's touch priority. What ties the
// popup to the handbook is card id 0, tested in init.
CCardMapPopup::CCardMapPopup(int cardId, int /*handbookEntry*/)
    : m_cardId(cardId), m_touchPriority(kHandbookPriority) {}

// With any other id m_mapData stays null, and through it handbook() too, which keeps the combining
// part out. False when the table has no record; nothing has been laid out then.
bool CCardMapPopup::init() {
    Layer::init();
    if (m_cardId == 0) {
        m_mapData = scene().shareNewCardMapData();
    }
    const CARDMAPXML* card = CCardMapXML::Get()->Find(handbook() ? handbook()->cardId : m_cardId);
    if (card) {
        loadStaticUI(*card);
    }
    return card != nullptr;
}

HANDBOOK* CCardMapPopup::handbook() const {
    return m_mapData ? m_mapData->openedEntry() : nullptr;
}

void CCardMapPopup::loadStaticUI(const CARDMAPXML& card) {
    Node* background =
        openModal(nineSlice("ui/uiback.png"), {.priority = m_touchPriority, .pop = false, .panelTag = kBackgroundTag});
    m_closeButton = place(background, getButton(kCloseButton, [this] { clearLayer(); }, {.priority = m_touchPriority}),
                          {797, 510}, {.z = 2, .tag = kCloseTag});
    CardFace face = faceOf(card);
    // faceOf leaves the stage of a table card unset, and cardView would then add no stage label; 0
    // makes it show "+0", unless the quality is white.
    face.stage = 0;
    place(background, cardView(face), {183, 302});
    addTalent(background, card.innateSkillId);
    addStories(background, card);
    addFigure(background, "ui/pic_Gong.png", card.attack, 62);
    addFigure(background, "ui/pic_Fang.png", card.defence, 167);
    addFigure(background, "ui/pic_Xue.png", card.hp, 272);
    if (const HANDBOOK* entry = handbook()) {
        addCombining(*entry);
    }
}

void CCardMapPopup::addCombining(const HANDBOOK& entry) {
    m_combineButton = getButton(
        {.normal = kGreenAshButton.normal, .disabled = kGreenAshButton.disabled}, [this] { combiningBtnCall(); },
        {.caption = text("LK_HECHENG"), .priority = m_touchPriority, .disabled = !entry.canCombine()});
    place(frame(), m_combineButton.get(), kCombineAt, {.z = 2, .tag = kCombineTag});
    place(frame(), getLabel(text("P_PZ_HP") + ":", 22, kYellow, {90, 41}), {390, 53});
    // A little right of where the caption would end under it, so that the caption's colon shows.
    Node* countBox = addPanel(frame(), {100, 41}, {472, 59});
    // Box and label carry the same tag, so a search by tag must go through the box to reach the
    // label.
    if (countBox) {
        countBox->setTag(kCountTag);
    }
    m_countLabel = place(countBox, getLabel(entry.countText(), 22, entry.canCombine() ? kGreen : kWhite, {120, 41}),
                         {47, 12}, {.z = 1, .tag = kCountTag});
}

void CCardMapPopup::clearLayer() {
    CModalLayer::clearLayer();
    scene().setCardMapPopup(nullptr);
}

void CCardMapPopup::combiningBtnCall() {
    // Room for one more card is checked before anything is sent.
    if (CardListIsOverFlow(1)) {
        prompt(text("CARD_PACKAGEFULL"));
    } else if (const HANDBOOK* entry = handbook()) {
        request(Request::CombineCard).u16(entry->cardId).sendAndWait();
    }
}

// Needs the label and the button that addCombining makes; the early return covers a popup without
// a handbook entry, which has neither.
void CCardMapPopup::updataPatchNum() {
    const HANDBOOK* entry = handbook();
    if (!entry) {
        return;
    }
    m_countLabel->setString(entry->countText());
    m_countLabel->setColour(entry->canCombine() ? kGreen : kWhite);
    if (!entry->canCombine()) {
        m_combineButton->setVisible(false);
        Sprite* standIn = place(frame(), graySprite(kGreenButton.normal), kCombineAt);
        place(standIn, getLabel(text("LK_HECHENG"), 23, kWhite, {150, 30}, Align::Left), {124, 32});
    }
}

void CCardMapPopup::setButtonInvalid(bool invalid) {
    // The combine button is null unless the popup shows a handbook entry.
    for (CCButton* button : {m_closeButton.get(), m_combineButton.get()}) {
        if (button) {
            button->setDisable(invalid);
        }
    }
}

// The search goes on behind each inserted text, so that a `to` containing `from` is not replaced
// again: "aaa" with "a" to "aa" and count 2 becomes "aaaa", then "aaaaa". Counting down from -1
// does not meet 0, so the search ends when nothing more is found. An empty `from` would match
// without end, so it returns the words unchanged.
std::string CCardMapPopup::m_replace(std::string words, std::string_view from, std::string_view to, int count) {
    for (std::size_t at = 0; count != 0 && !from.empty() && (at = words.find(from, at)) != std::string::npos; --count) {
        words.replace(at, from.size(), to);
        at += to.size();
    }
    return words;
}

}  // namespace tavik
