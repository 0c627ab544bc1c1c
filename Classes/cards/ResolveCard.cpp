/*
 * Pages through the cards that can be resolved, four to a page, and sends the chosen one to the
 * server. loadBaseUi() collects the keys of the suitable cards, and both the list and its pager
 * count their pages from that one vector. A tap drops the key and the card locally, redraws the
 * pages and then sends the request. renewUi() plays the effect and, shortly after, refreshes the
 * result popup if there is one.
 */
#include "cards/ResolveCard.h"

#include <algorithm>

#include "cards/CardSeparatePopup.h"
#include "cards/SoulRules.h"
#include "core/MainScene.h"
#include "core/SoundController.h"
#include "core/Ui.h"
#include "data/Backpacks.h"
#include "data/QualityColour.h"
#include "lineup/CardShow.h"
#include "net/Request.h"
#include "widgets/Effects.h"

namespace tavik {
namespace {

constexpr int kPagerPriority = 98;
constexpr int kButtonPriority = 99;
constexpr int kCardsPerPage = 4;
constexpr Size kPage{960, 570};
constexpr std::array<Point, kCardsPerPage> kSlots{{{248, 425}, {703, 425}, {248, 150}, {703, 150}}};
constexpr std::string_view kSound = "fenjiekapai.mp3";

std::string getExpFont(int level) {
    constexpr std::array kKeys{"CARDMAP_W", "CARDMAP_SLJYD", "CARDMAP_ZLJYD", "CARDMAP_DLJYD"};
    // The yield's value is the index into kKeys, so the two must keep the same order; at() throws
    // for a value past the fourth.
    return text(kKeys.at(static_cast<std::size_t>(resolveYieldOf(level))));
}

}  // namespace

bool CResolveCard::init() {
    Layer::init();
    sound().preloadEffectSound(kSound);
    loadBaseUi();
    return true;
}

void CResolveCard::onExit() {
    sound().stopEffectSound();
    sound().releaseEffectSound(kSound);
    Layer::onExit();
}

void CResolveCard::loadBaseUi() {
    // The keys have to be there before the list asks for its page count.
    getCardIdxByPack();
    const auto pages = [this] { return pageCount(); };
    m_tableView = place(this, listView({.view = kPage,
                                        .cell = kPage,
                                        .direction = Direction::Horizontal,
                                        .order = FillOrder::TopDown,
                                        .count = pages,
                                        .fill = [this](TableCell* cell, int page) { loadResolveCardUi(cell, page); }}));
    m_pager = place(this, dragPager(m_tableView, {.area = {0, 20, 960, 520},
                                                  .pageWidth = kPage.width,
                                                  .priority = kPagerPriority,
                                                  .pageCount = pages}));
}

void CResolveCard::getCardIdxByPack() {
    m_cardKeys.clear();
    for (const CARDDATA* card : CUser::Get()->GetCardPackMap().records()) {
        if (isIdle(card->status) && canResolve(card->cardId, card->quality)) {
            m_cardKeys.push_back(card->key);
        }
    }
}

int CResolveCard::pageCount() const {
    // 5 cards give (5 + 3) / 4 = 2 pages, and no cards give 0.
    return (static_cast<int>(m_cardKeys.size()) + kCardsPerPage - 1) / kCardsPerPage;
}

void CResolveCard::loadResolveCardUi(Node* cell, int page) {
    for (int slot = 0; slot < kCardsPerPage && page * kCardsPerPage + slot < std::ssize(m_cardKeys); ++slot) {
        Node* panel = place(cell, nineSlice("ui/propertyBg.png", {430, 260}), kSlots[slot]);
        // The record is looked up afresh by its key; if the card has left the backpack, its panel
        // stays empty.
        if (const CARDDATA* card = getCardDataFromPackage(m_cardKeys.at(page * kCardsPerPage + slot))) {
            loadCard(panel, *card);
        }
    }
}

void CResolveCard::loadCard(Node* panel, const CARDDATA& card) {
    if (CCardShow* view = place(panel, CCardShow::Create(card.pictureName), {100, 130}, {.scale = 0.6f})) {
        view->setStage(card.stage);
        view->setCardName(card.name);
        view->ResetFrame(card.quality);
        view->setVocational(card.vocation);
    }
    const auto addLine = [panel](const std::string& words, float y) {
        return place(panel, getLabel(words, 22, kWhite, {200, 80}, Align::Left), {335, y});
    };
    addLine(format("FRIEND_DJ", card.level), 200);
    addLine(text("J_HUODE") + getExpFont(card.level), 140);
    setColorBySort(addLine(text(strFormat("CARDMAP_%d", card.quality)), 80), card.quality);
    // Captures the key, because a position in m_cardKeys shifts when an earlier card goes.
    place(panel,
          getButton(kGreenButton, [this, key = card.key] { requestResolve(key); },
                    {.caption = text("P_PZ_FJ"), .priority = kButtonPriority}),
          {310, 45});
}

// The card goes at once: the reply has no way to refuse.
void CResolveCard::requestResolve(int cardKey) {
    const auto listed = std::ranges::find(m_cardKeys, cardKey);
    // A second tap on a card already removed finds no key and sends nothing.
    if (m_pager->isMoving() || listed == m_cardKeys.end()) {
        return;
    }
    // Both must be taken before the erase, which invalidates listed and can lower the page count.
    const int page = static_cast<int>(listed - m_cardKeys.begin()) / kCardsPerPage;
    const int pagesBefore = pageCount();
    m_cardKeys.erase(listed);
    if (getCardDataFromPackage(cardKey)) {
        removeCardFromPackage(cardKey, true);
    }
    // From 9 cards to 8 the pages drop from 3 to 2, so the whole list is reloaded.
    if (pageCount() < pagesBefore) {
        m_tableView->reloadData();
        m_pager->glideToPage(std::min(m_pager->page(), pageCount()), 0.2f);
    } else {
        // The later cards move up one place: with 7 cards, removing index 1 brings index 4 into
        // this page's last slot and shortens the next page.
        m_tableView->updateCellAtIndex(page);
        m_tableView->updateCellAtIndex(page + 1);
    }
    request(Request::ResolveCard).u16(cardKey).sendAndWait();
}

void CResolveCard::renewUi() {
    place(this, particleBurst("particles/cardfenjie.plist"), kWindowCentre, {.z = 10});
    sound().playEffct(kSound);
    scheduleOnce(&CResolveCard::getSoulFrame, 0.1f);
}

void CResolveCard::getSoulFrame() {
    if (CCardSeparatePopup* popup = scene().getCardSeparatePopup()) {
        popup->init();
    }
}

}  // namespace tavik
