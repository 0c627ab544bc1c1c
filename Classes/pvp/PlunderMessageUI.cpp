/*
 * Shows loot messages and mail as two tabs of one modal window, fed by message data it shares with
 * the scene. A tab change sends a request and moves the highlight at once, while the list is
 * replaced only when renewTable runs. Rows are filled on demand by index and check the data again,
 * since it may have changed after the list was made. Mail is claimed from its own row, and closing
 * clears the scene's hold on both the data and the window.
 */
#include "pvp/PlunderMessageUI.h"

#include "core/MainScene.h"
#include "core/Ui.h"
#include "data/MessageData.h"
#include "data/User.h"
#include "net/Request.h"
#include "shop/PackRoom.h"
#include "social/ChatRules.h"
#include "widgets/ListView.h"

namespace tavik {
namespace {

constexpr int kPriority = -1;
constexpr int kButtonPriority = -3;
constexpr int kListPriority = -4;
constexpr int kRowsInView = 3;

// The anchor is the left edge, so a column begins at the same x however long its words are.
void addText(Node* cell, const std::string& words, Colour colour, float width, Point left) {
    place(cell, fitText(label(words, {.size = 20, .box = {width, 50}, .align = Align::Left, .colour = colour})), left,
          {.anchor = anchor::kLeft});
}

std::string attackStory(const LOOTMESSAGE& message) {
    switch (message.outcome) {
        case LootOutcome::ChipLost: return format("MESSAGE_TALK1", message.name, message.item);
        case LootOutcome::ChipKept: return format("MESSAGE_TALK4", message.name, message.item);
        case LootOutcome::Repelled: return format("MESSAGE_TALK", message.name, message.item);
    }
    return {};
}

// Only an attack has an outcome to tell apart, so that kind goes on to attackStory. A kind that
// fits no case gives an empty story, and the row still shows its age, name and level.
std::string storyOf(const LOOTMESSAGE& message) {
    switch (message.kind) {
        case LootKind::Attacked: return attackStory(message);
        case LootKind::Plundered: return format("MESSAGE_TALK2", message.name, message.item);
        case LootKind::Missed: return format("MESSAGE_TALK3", message.name);
        case LootKind::Ransom: return format("MESSAGE_TALK5", message.name, message.item, message.count);
    }
    return {};
}

void addMessageRow(Node* cell, const LOOTMESSAGE& message) {
    addText(cell, ageByHours(message.hoursAgo), kCream, 200, {24, 74});
    addText(cell, text("MESSAGE_4") + message.name, kCream, 300, {224, 74});
    addText(cell, format("FRIEND_DJ", message.level), kCream, 200, {530, 74});
    addText(cell, storyOf(message), kWhite, 680, {24, 36});
}

// Puts a mail's button into its spent state, both for a claim just made and for a row built after
// one.
void renewMail(CCButton* button) {
    button->setCaption(text("PT_NULLITY"));
    button->setDisable(true);
}

}  // namespace

// Fails before the layer is set up if there is no message data. The tabs must exist before the
// badge, which hangs on the mail tab, and before renewTitleButton, which uses both.
bool CPlunderMessageUI::init() {
    m_data = scene().shareMessageData();
    if (!m_data) {
        return false;
    }
    Layer::init();
    openModal(sprite("ui/uiback.png"), {.priority = kPriority, .fadeDim = false});
    place(frame(), getButton(kCloseButton, [this] { exit(); }, {.priority = kButtonPriority}), {800, 510});
    addTab(kMessages, "FRIEND_XX");
    addTab(kMail, "MESSAGE_MAIL");
    m_mailBadge = place(m_tabs[kMail], sprite("ui/newmsg.png"), {-50, 15},
                        {.z = 5, .visible = CUser::Get()->getPlayerMsg().mail != 0});
    renewTitleButton();
    renewTable();
    return true;
}

// The enum value is both the array index and the column: kMessages stands at x 120, kMail at 260.
void CPlunderMessageUI::addTab(Tab tab, std::string_view captionKey) {
    constexpr ButtonLook kLook{"ui/radioButton1.png", "ui/radioButton2.png", "ui/radioButton2.png"};
    const ButtonOptions options{.caption = text(captionKey), .priority = kButtonPriority};
    m_tabs[tab] = place(frame(),
                        getButton(
                            kLook, [this, tab] { change(tab); }, options),
                        {120 + 140 * tab, 488});
}

// Disabling the current tab's button marks it and keeps another tap from asking for the same list.
void CPlunderMessageUI::renewTitleButton() {
    m_tabs[kMessages]->setDisable(m_tab == kMessages);
    m_tabs[kMail]->setDisable(m_tab == kMail);
}

void CPlunderMessageUI::change(Tab tab) {
    // Opening the mail tab counts as reading it: the unread mark and the badge go at once, without
    // waiting for the reply.
    if (tab == kMail) {
        m_data->deleteSpaceByMail();
        CUser::Get()->getPlayerMsg().mail = 0;
        setShown(m_mailBadge, false);
    }
    request(tab == kMail ? Request::Mail : Request::PlunderMessages).sendAndWait();
    m_tab = tab;
    renewTitleButton();
}

void CPlunderMessageUI::renewTable() {
    // The count is fixed when the list is made, so changed data needs another call of renewTable
    // to show the right number of rows.
    const int rows =
        static_cast<int>(m_tab == kMail ? m_data->getMailDataList().size() : m_data->getLootMessageList().size());
    CListView* list = listView({.view = {740, 416},
                                .cell = {736, 112},
                                .order = FillOrder::TopDown,
                                .priority = kListPriority,
                                .count = [rows] { return rows; },
                                .fill = [this](TableCell* cell, int index) { fillRow(cell, index); }});
    // Three rows of 112 take 336 of the 416 in view, but four need 448, so touch is on only from
    // the fourth row.
    list->setTouchEnabled(rows > kRowsInView);
    removeNode(m_list);
    m_list = place(frame(), list, {47, 36});
}

// The list of the tab before stays until the reply comes, and may ask for rows that are gone.
void CPlunderMessageUI::fillRow(Node* cell, std::size_t index) {
    place(cell, nineSlice("ui/propertyBg.png", {736, 103}), {368, 56});
    // An index past the end leaves just the background plate.
    if (m_tab == kMail && index < m_data->getMailDataList().size()) {
        addMailRow(cell, index);
    } else if (m_tab == kMessages && index < m_data->getLootMessageList().size()) {
        addMessageRow(cell, m_data->getLootMessageList()[index]);
    }
}

void CPlunderMessageUI::addMailRow(Node* cell, std::size_t index) {
    const MAILDATA& mail = m_data->getMailDataList()[index];
    addText(cell, mail.title, kCream, 200, {24, 74});
    addText(cell, text("MESSAGE_TIME") + mail.date, kCream, 300, {260, 74});
    addText(cell, mail.body, kWhite, 680, {24, 34});
    // The callback keeps the index and not the reference, which could dangle once the list
    // changes; getMail checks the index again.
    const auto collect = [this, index](CCButton* sender) { getMail(sender, index); };
    CCButton* button = place(
        cell, getButton(kGreenAshButton, collect, {.caption = text("J_LINGQU"), .priority = kListPriority}), {655, 76});
    // getMail empties the key of a claimed mail, so a row built again still shows its button as
    // spent.
    if (mail.key.empty()) {
        renewMail(button);
    }
}

void CPlunderMessageUI::getMail(CCButton* button, std::size_t index) {
    // A full pack stops the claim before the key is touched, so the mail can be claimed later.
    if (isAnyPackFull()) {
        return prompt(text("PACKAGE_FULL"));
    }
    if (auto& mails = m_data->getMailDataList(); index < mails.size()) {
        // The exchange hands the key to the request and empties the stored one in the same step.
        request(Request::ClaimMail).text(std::exchange(mails[index].key, {}), kDigestWidth).sendAndWait();
        renewMail(button);
    }
}

// Removal comes last because it may destroy this window. Until then m_data keeps the message data
// alive, even though the scene has let go of it.
void CPlunderMessageUI::delThis() {
    scene().setMessageData(nullptr);
    scene().setPlunderMessageUI(nullptr);
    removeFromParent();
}

}  // namespace tavik
