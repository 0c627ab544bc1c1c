/*
 * Lets the player use or buy one of two goods, either truce tokens or goods that fill stamina and
 * energy, as the type given at construction decides. init() builds the pair and selects side 0,
 * and from then on the use button follows the stock of the selected side. A use is only sent from
 * here; the counts change once its reply is booked, by useRenew() for truce tokens and by
 * refrashMsg() for stamina or energy.
 */
#include "holy/UseNotFightToken.h"

#include <algorithm>

#include "core/MainScene.h"
#include "core/Percent.h"
#include "core/Ui.h"
#include "data/Backpacks.h"
#include "data/User.h"
#include "engine/Log.h"
#include "holy/HolyRules.h"
#include "shop/StoreData.h"
#include "town/BaseLayer.h"

namespace tavik {
namespace {

constexpr int kFullStamina = 3702;
constexpr int kFullEnergy = 3711;
constexpr int kShortTruceHours = 1;
constexpr int kLongTruceHours = 12;
constexpr float kFontSize = 23;
constexpr float kLeftX = -100;
constexpr float kRightX = 95;
constexpr int kUseTag = 20;
constexpr int kBuyTag = 21;
constexpr int kStaminaUsesTag = 50;
constexpr int kEnergyUsesTag = 51;

Label* line(std::string_view key) {
    return getLabel(text(key), kFontSize, kCream, {500, 70});
}

/// Says what the goods will restore, or why they cannot be used.
bool announceUse(int goodsId) {
    // Whatever is not the stamina goods is treated as energy, so truce tokens must not come here.
    // The uses left are checked first: with none left and a full bar, the player is told about the
    // uses.
    const bool stamina = goodsId == kFullStamina;
    if ((stamina ? player().staminaUsesLeft : player().energyUsesLeft) <= 0) {
        prompt(text(stamina ? "J_VIPWUFASHIYONG2" : "J_VIPWUFASHIYONG"));
        return false;
    }
    if (stamina ? player().stamina >= kMaxStamina : player().energy >= kMaxEnergy) {
        prompt(text(stamina ? "D_GOOSD_NOUSETILI" : "LD_JINLISHANGXIAN"));
        return false;
    }
    // Shown before the request goes out, as _useGoods() sends only after true comes back.
    prompt(stamina ? format("P_HUIFUTILI", kMaxStamina) : format("Q_HUIFUJILI", kMaxEnergy));
    return true;
}

// An item button is tagged with the backpack key of its goods, or with its side when none is held. A record that
// counts none is still held, and tags its button.
int itemKey(int side, int goodsId) {
    const ARTICLEDATA* goods = getGoodsDataById(goodsId);
    return goods ? goods->key : side;
}

void offerInStore(int goodsId) {
    const STOREDATA* offer = CStoreData::Get()->find(goodsId);
    if (!offer) {
        return;
    }
    // The offer itself says which currency is compared. Having exactly the price is enough.
    if ((offer->costsPremium() ? player().premium : player().coins) < offer->price) {
        return prompt(text(offer->costsPremium() ? "J_XSBZQXZQT" : "J_JINBIBUZHU"));
    }
    scene().replaceStoreBuy(goodsId);
}

}  // namespace

bool CUseNotFightToken::init() {
    Layer::init();
    openChoice();
    switch (m_type) {
        case TokenKind::Truce: loadTruceGoods(); break;
        case TokenKind::Vitality: loadVogorGoods(); break;
        default: logLine("数值错误!!!!!"); return true;
    }
    m_useButton = getButton(kGreenAshButton, [this] { _useGoods(); },
                            {.caption = text("J_SHIYONG"), .priority = kButtonPriority});
    place(frame(), m_useButton.get(), {-100, -130}, {.z = 1, .tag = kUseTag});
    place(frame(),
          getButton(kGreenAshButton, [this] { _buyGoods(); },
                    {.caption = text("BOX_GOUMAI"), .priority = kButtonPriority}),
          {100, -130}, {.z = 1, .tag = kBuyTag});
    showCount(0, !stockedAt(0));
    showCount(1, !stockedAt(1));
    // Has to follow the creation of m_useButton, which seleteGoods() changes. It also makes the
    // selection that _useGoods(), _buyGoods() and userUpData() read without a test.
    seleteGoods(0);
    return true;
}

void CUseNotFightToken::loadTruceGoods() {
    place(frame(), line("SS_MIANZHANTISHI"), {0, 80}, {.z = 1});
    addGoods(0, kShortTruceToken, kLeftX, format("SS_MIANZHANSJ", kShortTruceHours), kFontSize,
             itemKey(0, kShortTruceToken));
    addGoods(1, kLongTruceToken, kRightX, format("SS_MIANZHANSJ", kLongTruceHours), kFontSize,
             itemKey(1, kLongTruceToken));
}

void CUseNotFightToken::loadVogorGoods() {
    place(frame(), line("J_VIPEFFECT"), {0, 110}, {.z = 1});
    place(frame(), line("W_TILIHUIFUCISHU"), {-130, 80}, {.z = 1});
    place(frame(), line("W_JINGLIHUIFUCISHU"), {100, 80}, {.z = 1});
    m_staminaUses = place(frame(), getLabel("", 24), {-30, 100}, {.z = 1, .tag = kStaminaUsesTag});
    m_energyUses = place(frame(), getLabel("", 24), {210, 100}, {.z = 1, .tag = kEnergyUsesTag});
    showUsesLeft();
    addGoods(0, kFullStamina, kLeftX, text("P_TILIJIA2"), kFontSize, itemKey(0, kFullStamina));
    addGoods(1, kFullEnergy, kRightX, format("LD_JINLIJIA", kMaxEnergy), kFontSize, itemKey(1, kFullEnergy));
}

// Needs both counters, which only loadVogorGoods() creates.
void CUseNotFightToken::showUsesLeft() {
    const auto show = [](Label& counter, int uses) {
        counter.setString(std::to_string(uses));
        counter.setColour(uses > 0 ? kGreen : kRed);
    };
    show(*m_staminaUses, player().staminaUsesLeft);
    show(*m_energyUses, player().energyUsesLeft);
}

void CUseNotFightToken::seleteGoods(int side) {
    CGoodsChoice::seleteGoods(side);
    // Only using depends on stock; the buy button stays as it is, so goods that have run out can
    // still be bought.
    m_useButton->setDisable(!stockedAt(side));
}

void CUseNotFightToken::userUpData(int side) {
    showCount(side, !stockedAt(side));
    // The booked side and the selected one may differ. If side 0 was used while side 1 is
    // selected, the count of side 0 is redrawn but the button follows the stock of side 1.
    m_useButton->setDisable(!stockedAt(*selected()));
}

void CUseNotFightToken::_useGoods() {
    const int side = *selected();
    if (!stockedAt(side)) {
        return prompt(text("P_NOTGOODS"));
    }
    // Truce tokens skip announceUse(), whose limits concern stamina and energy only. When it
    // returns false, nothing is sent.
    if (m_type == TokenKind::Truce || announceUse(goodsIdAt(side))) {
        sendUse(side);
    }
}

void CUseNotFightToken::useRenew() {
    if (const std::optional<int> side = bookUse()) {
        // The truce time needs no work here: CCReceiveHolyMonsterAllData::receiveNotFightTime()
        // stores it before calling this.
        userUpData(*side);
    }
}

void CUseNotFightToken::refrashMsg() {
    const std::optional<int> side = bookUse();
    if (!side) {
        return;
    }
    USERDATA& user = player();
    // The value is set to its maximum, not added to, because these goods fill the bar whatever was
    // left. The uses go from 1 to 0 and then stay at 0.
    if (goodsIdAt(*side) == kFullStamina) {
        user.staminaUsesLeft = std::max(0, user.staminaUsesLeft - 1);
        user.stamina = kMaxStamina;
    } else {
        user.energyUsesLeft = std::max(0, user.energyUsesLeft - 1);
        user.energy = kMaxEnergy;
    }
    showUsesLeft();
    userUpData(*side);
    if (CPlayerMessage* panel = shownPlayerPanel()) {
        panel->resetVigour(percentOf(user.stamina, kMaxStamina));
        panel->resetEnergy(percentOf(user.energy, kMaxEnergy));
    }
}

void CUseNotFightToken::_buyGoods() {
    // The selection is read before the popup goes. The popup closes even when the store has no
    // such offer or the player cannot pay.
    offerInStore(goodsIdAt(*selected()));
    removeFromParent();
}

}  // namespace tavik
