/*
 * Draws the bar of tab buttons and the two amounts that belong to the current tab, and changes
 * tabs. m_tab drives all of this: its button is the disabled one, it picks the icons and amounts,
 * and it tells which content layer to remove. A switch therefore clears the old tab while m_tab
 * still names it, and only then stores the new one, asks for its list and renews the bar. The
 * content layers are reached through the scene's getters, not held here.
 */
#include "shop/ShopManage.h"

#include "core/MainScene.h"
#include "core/Ui.h"
#include "data/DrawCaches.h"
#include "data/User.h"
#include "net/Request.h"
#include "shop/PrestigeShop.h"
#include "shop/ShopForPumpCard.h"
#include "shop/Store.h"

namespace tavik {
namespace {

constexpr int kPriority = 99;
constexpr float kRowY = 582;
constexpr ButtonLook kTabLook{"ui/radioButton1.png", "ui/radioButton2.png", "ui/radioButton2.png"};

struct Tab {
    std::string_view captionKey;
    Request list;
};

// Indexed by the number of the ShopTab value, as m_tabButtons is. A new or moved tab must keep the
// enum, this table and the array in the same order.
constexpr std::array<Tab, 3> kTabs{
    {{"J_KAPAI", Request::DrawOffers}, {"J_SHANGSHENG", Request::ItemStore}, {"P_PRESTIGE", Request::PrestigeShop}}};

struct Currency {
    std::string_view icon;
    std::int64_t amount;
};

std::array<Currency, 2> currenciesOf(ShopTab tab) {
    const USERDATA& own = player();
    switch (tab) {
        case ShopTab::CardDrawing: return {{{"ui/friendship.png", own.friendship}, {"ui/xianshi.png", own.premium}}};
        case ShopTab::ItemStore: return {{{"ui/jinbi.png", own.coins}, {"ui/xianshi.png", own.premium}}};
        // Leaves the switch so that the last return serves this tab and also gives the function a
        // result for any other value.
        case ShopTab::Prestige: break;
    }
    return {{{"ui/honor2.png", own.prestige}, {"ui/honor1.png", own.prestigeHistory}}};
}

std::size_t indexOf(ShopTab tab) {
    return static_cast<std::size_t>(tab);
}

}  // namespace

bool CShopManage::init() {
    Layer::init();
    loadBaseUi();
    return true;
}

void CShopManage::onExit() {
    // The draw data goes when the whole frame closes; deleteUiByEntrance leaves it alone on a
    // change of tab.
    CCShopAllData::Get()->releaseSpace();
    Layer::onExit();
}

void CShopManage::loadBaseUi() {
    place(this, sprite("ui/battleGainBg.jpg"), kWindowCentre, {.scale = 1.11f});
    Node* strip = place(this, spriteBatch("ui/huabian.jpg"));
    // Eight pieces centred from x = 60 to 60 + 120 * 7 = 900.
    for (int i = 0; i < 8; ++i) {
        place(strip, sprite("ui/huabian.jpg"), {60 + 120 * i, 622});  // along the top edge
    }

    for (const ShopTab tab : {ShopTab::CardDrawing, ShopTab::ItemStore, ShopTab::Prestige}) {
        const std::size_t i = indexOf(tab);
        const ButtonOptions options{.caption = text(kTabs[i].captionKey), .priority = kPriority, .id = tab};
        // The handler copies the tab, because the loop variable is gone by the time the button is
        // pressed.
        m_tabButtons[i] = place(this,
                                getButton(
                                    kTabLook, [this, tab] { switchover(tab); }, options),
                                {85 + 130 * i, kRowY});
    }

    // The icons stand at x = 600 and 748. Their first picture is a placeholder, which
    // renewButtonAndResource replaces with that of the current tab.
    Point at{600, kRowY};
    for (Figure& figure : m_figures) {
        figure.icon = place(this, sprite("ui/jinbi.png"), at, {.z = 1});
        figure.amount = place(this, getLabel("", 22, kWhite, {160, 60}, Align::Left), at + Point{105, -17});
        at.x += 148;
    }
    place(this, getButton({"ui/normalpay.png"}, &callbackPay, {.priority = kPriority}), {492, kRowY}, {.z = 1});
    m_home = place(this, getButton({"ui/home.png"}, &exit, {.priority = kPriority}), {912, 590});
    // Must come last, since it uses the tab buttons and both figures.
    renewButtonAndResource();
}

// Can be called again at any time to show new amounts. It disables the current tab's button but
// enables none; deleteUiByEntrance does that for the tab being left.
void CShopManage::renewButtonAndResource() {
    m_tabButtons[indexOf(m_tab)]->setDisable(true);
    const auto currencies = currenciesOf(m_tab);
    for (std::size_t i = 0; i < m_figures.size(); ++i) {
        if (m_figures[i].icon) {
            m_figures[i].icon->setPicture(currencies[i].icon);
        }
        m_figures[i].amount->setString(std::to_string(currencies[i].amount));
    }
}

void CShopManage::switchover(ShopTab tab) {
    deleteUiByEntrance();
    m_tab = tab;
    request(kTabs[indexOf(tab)].list).sendAndWait();
    renewButtonAndResource();
}

// Works on the old m_tab, so it must run before the new value is stored. The scene's pointer is
// cleared along with the removal, so that its getter does not go on returning the removed layer.
void CShopManage::deleteUiByEntrance() {
    m_tabButtons[indexOf(m_tab)]->setDisable(false);
    switch (m_tab) {
        case ShopTab::CardDrawing: removeNode(scene().getShopForPumpCard()); return scene().setShopForPumpCard(nullptr);
        case ShopTab::ItemStore: removeNode(scene().getStore()); return scene().setStore(nullptr);
        case ShopTab::Prestige: removeNode(scene().getPrestigeShop()); return scene().setPrestigeShop(nullptr);
    }
}

void CShopManage::setClosePriority(int priority) {
    // There is no home button until loadBaseUi has run.
    if (m_home) {
        m_home->setButtonPriority(priority);
    }
}

void CShopManage::callbackPay() {
    request(Request::RechargeOffers).sendAndWait();
}

void CShopManage::exit() {
    scene().replaceMain();
}

void renewShopFrame() {
    if (CShopManage* frame = scene().getShopManage()) {
        frame->renewButtonAndResource();
    }
}

}  // namespace tavik
