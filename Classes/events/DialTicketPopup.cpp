/*
 * Opens a modal frame on the dial with one button for buying a ticket and one for compounding it.
 * Buying looks up the ticket's offer in the store data and ends in the purchase popup or in a
 * prompt. Compounding just runs the function that the constructor was given.
 */
#include "events/DialTicketPopup.h"

#include "core/MainScene.h"
#include "core/Ui.h"
#include "events/LuckDialData.h"
#include "net/Request.h"
#include "shop/StoreData.h"
#include "widgets/ItemIcon.h"

namespace tavik {
namespace {

constexpr int kPriority = -1;
constexpr int kButtonPriority = -2;

}  // namespace

bool DialTicketPopup::init() {
    Layer::init();
    Node* panel = openModal(
        sprite("ui/tipsBg.png"),
        {.priority = kPriority, .z = 2, .shadeZ = 1, .host = m_dial, .shadeTag = kDimTag, .panelTag = kFrameTag});
    place(panel, getButton(kCloseButton, [this] { exit(); }, {.priority = kButtonPriority}), {502, 382});
    place(panel, sprite("ui/tishikuang.png"), {269, 412});
    place(panel, getLabel(text("P_TISHI"), 30, kCream, {150, 35}), {266, 417.5});
    place(panel, getLabel(text("LK_GOUMAI"), 22, kCream, {450, 80}), {268, 260});
    place(panel, getShop(kQualityBlue, "icon/goods/1101.png", 0), {266, 210});

    const ButtonOptions buy{.caption = text("BOX_GOUMAI"), .fontSize = 30, .priority = kButtonPriority};
    const ButtonOptions compound{
        .caption = text("LK_HECHENG"), .fontSize = 30, .priority = kButtonPriority, .disabled = !m_compound};
    place(panel,
          getButton(
              kGreenButton, [this] { buyRollsBut(); }, buy),
          {388, 90});
    place(panel, getButton(kGreenAshButton, m_compound, compound), {138, 90});
    return true;
}

void DialTicketPopup::buyRollsBut() {
    const STOREDATA* offer = CStoreData::Get()->find(kDialTicket);
    // Without an offer the store data is requested and the popup stays open, so the player can tap
    // again later.
    if (!offer) {
        request(Request::ItemStore).sendAndWait();
        return prompt(text("LOAD_NET_FILE"));
    }
    // One affordable ticket is enough to go on to the purchase. Otherwise the prompt depends on
    // the currency that the offer costs. Both ways close the popup, unlike the branch above.
    if (offer->affordable() > 0) {
        scene().replaceStoreBuy(kDialTicket);
    } else {
        prompt(text(offer->costsPremium() ? "J_XSBZQXZQT" : "J_JINBIBUZHU"));
    }
    clearLayer();
}

}  // namespace tavik
