/*
 * Handles replies that give the player something, along with chat, badge counts and stamina. A
 * gain reply starts with its source, followed by the goods and, in one variant, a level-up. The
 * goods are shown in the gift popup first, and the source then decides which screen is refreshed
 * or which list is requested again. The helpers look up each screen through the scene and skip it
 * when it is closed, so a late reply does no harm to a screen the player has left.
 */
#include "core/MainScene.h"
#include "core/Saturating.h"
#include "core/Text.h"
#include "core/Ui.h"
#include "data/AddArticle.h"
#include "data/BattleGainData.h"
#include "data/RewardData.h"
#include "data/TaskAllData.h"
#include "data/User.h"
#include "data/WorldChatData.h"
#include "engine/Log.h"
#include "events/GiftBag.h"
#include "events/LuckyDial.h"
#include "events/RewardPanel.h"
#include "events/TaskManage.h"
#include "holy/RecoverVigor.h"
#include "holy/UseNotFightToken.h"
#include "net/Connecter.h"
#include "net/PageBound.h"
#include "net/Request.h"
#include "shop/BoxMerchant.h"
#include "shop/BoxShopBuyFrame.h"
#include "shop/BoxShopOrExchangeList.h"
#include "shop/BoxSystem.h"
#include "shop/MinuteExchange.h"
#include "social/FormATeamManage.h"
#include "social/FriendManage.h"
#include "social/WorldChatRoom.h"
#include "stages/TollgateListLayer.h"

namespace tavik {
namespace {

enum class FriendReward : std::uint8_t { Nothing, Friendship, Stamina, Coins };

/// An open popup goes first: leaving the stage, it drops the lines that are queued.
void showGains(CPackage& message) {
    if (CGiftBag* open = scene().getpGiftBag()) {
        open->deleteThis();
    }
    // The goods are stored before the new popup is made. The popup is then looked up again,
    // because the pointer fetched above belonged to the one that was just closed.
    CAddArticle::Get()->copyAddArticlePackage(message);
    scene().replaceGiftBag();
    if (const CGiftBag* popup = scene().getpGiftBag()) {
        popup->upBackpack();
    }
}

void renewStageAwards() {
    if (CTollgateListLayer* stages = scene().getTollgateListLayer()) {
        stages->reNewAwardIcon();
    }
}

void renewLuckyDial(GainSource source) {
    // Both dial sources reload the data, but only a prize also redraws the screen. The scene is
    // asked again for each call instead of keeping a pointer across them.
    if (!scene().getLuckyDial()) {
        return;
    }
    scene().getLuckyDial()->dataInitAgain();
    if (source == GainSource::DialPrize) {
        scene().getLuckyDial()->refrashUI();
    }
}

void closeBoxPurchase() {
    if (CBoxShopBuyFrame* frame = scene().getBoxShopBuyFrame()) {
        // The quantity is updated before the frame exits, and the frame is not touched after that.
        frame->changeGoodsDataNum();
        frame->ExitThis();
    }
}

void renewTreasureBoxes() {
    CBoxSystem* board = scene().getBoxSystem();
    CBoxListData* data = scene().getBoxListData();
    // The goods type in the list data tells which box screen the reward came from, so neither the
    // board nor the data can be missing.
    if (!board || !data) {
        return;
    }
    // The keys are renewed for any goods type, before the switch narrows the work down to one
    // screen.
    board->buyKeyRenewData();
    switch (data->getGoodsType()) {
        case BoxContext::Reward: return board->callFunction();
        case BoxContext::Merchant:
            closeBoxPurchase();
            if (CBoxMerchant* merchant = scene().getBoxMerchant()) {
                merchant->renewUi();
            }
            return;
        case BoxContext::TodaysShop:
            closeBoxPurchase();
            if (CBoxShopOrExchangeList* list = scene().getBoxShopOrExchangeList()) {
                list->loadTableView();
            }
            return;
        // An exchange of points goes through no purchase frame here, so there is none to close.
        // The board's own points are refreshed as well as the exchange screen.
        case BoxContext::PointsExchange:
            if (CMinuteExchange* exchange = scene().getMinuteExchange()) {
                exchange->upDataForUi();
            }
            return board->reNewIntegral();
        default: return;
    }
}

void countDailyTask() {
    if (CTaskAllData* data = scene().getTaskAllData()) {
        // The count is raised here and not read from the message, so this must run once per daily
        // reward. Both gain handlers call it from a single branch.
        ++data->getEveryDayOtherMask().doneToday;
    }
    if (CTaskManage* screen = scene().getTaskManage()) {
        screen->setButtonType(TaskTab::Daily);
    }
}

void showTaskLevelUp(CPackage& message) {
    auto& gains = *CBattleGainData::Get();
    gains.copyLevelUp(message);
    // If the message ended early, the level just read may be wrong, so the player keeps the old
    // level and no level-up screen opens.
    if (message.overrun()) {
        return;
    }
    if (CBattleGainData::describe != 0) {
        logLine("任务升级开启新功能 ", CBattleGainData::describe);
    }
    // The level is set before the screen loads, so anything that reads the player from there on
    // sees the new one.
    player().level = gains.levelUp.newLevel;
    scene().loadPlayerUpLvUi();
}

// Builds the prompt from the word for a gain, the name of the reward and the amount. Stamina with
// an amount of 5 ends in "+5", while Nothing gives a plain success text without a number. Coins
// has no case of its own and shares the default with any value the enum does not name.
std::string friendRewardText(FriendReward reward, int amount) {
    const auto gained = [amount](std::string_view key) {
        return text("J_HUODE") + text(key) + strFormat("+%d", amount);
    };
    switch (reward) {
        case FriendReward::Nothing: return text("J_LINGQUCHENGG");
        case FriendReward::Friendship: return gained("J_YOUQINGDIAN");
        case FriendReward::Stamina: return gained("J_TILI");
        default: return gained("J_JINBI");
    }
}

void endFriendsGuide() {
    // The finished step is sent without waiting, and the local state moves on at once, so a second
    // gift does not run the ending again.
    request(Request::GuideState).u8(GuideState::FriendsDone).u8(0).send();
    player().guideState = GuideState::FriendsDone;
    scene().closePilotUi();
}

// The reads follow the order of the fields in the message and must not be rearranged. The channel
// is passed in because it leads the list entry and has already been consumed.
WORLDMSG readChatMessage(CPackage& in, ChatChannel channel) {
    WORLDMSG message;
    message.channel = channel;
    message.vipLevel = in.u8();
    message.sender = in.text(kNameWidth);
    message.text = in.text(kLongTextWidth);
    message.minutesAgo = in.u32();
    return message;
}

void flagChatViews(ChatChannel channel) {
    if (const CWorldChatRoom* room = scene().getWorldChatRoom()) {
        room->messageList().markChanged();
        // The ticker is marked for system messages alone, while the message list is marked for any
        // channel.
        if (channel == ChatChannel::System) {
            room->ticker().markChanged();
        }
    }
    if (CFormATeamManage* dungeon = scene().getFormATeamManage()) {
        dungeon->setUpdataState(true);
    }
}

}  // namespace

void CConnecter::getGoodshuDispose(CPackage& message) {
    const auto source = message.read<GainSource>();
    showGains(message);
    // Requested before the switch because nearly all its cases return from the function, and code
    // placed after them would be skipped.
    ReqPlayerData();

    // There is no default case, so a source that is not listed drops out of the switch and is
    // logged below. The Plain sources need nothing beyond the popup and return before that log
    // line.
    switch (source) {
        case GainSource::TreeHarvest: return ApTreeGain();
        case GainSource::StageAward: return renewStageAwards();
        case GainSource::DialReset:
        case GainSource::DialPrize: return renewLuckyDial(source);
        case GainSource::Incense: return scene().closeBurnUi();
        case GainSource::TreasureBox: return renewTreasureBoxes();
        case GainSource::DailyTask: return countDailyTask();
        case GainSource::MainTask: return request(Request::MainTasks).sendAndWait();
        case GainSource::Plain:
        case GainSource::Plain9:
        case GainSource::Plain11:
        case GainSource::Plain14:
        case GainSource::Plain20: return;
    }
    logLine("数据未配置！！");
}

void CConnecter::receiveUpLvData(CPackage& message) {
    const auto source = message.read<GainSource>();
    showGains(message);
    // The flag stands behind the goods in the message, so it can be read only once showGains has
    // consumed them. If set, the level-up data follows.
    if (message.flag()) {
        showTaskLevelUp(message);
    }

    // Only the two task sources need more work here. Any other source is finished once the popup
    // and a possible level-up have been shown.
    if (source == GainSource::DailyTask) {
        countDailyTask();
        ReqPlayerData();
    } else if (source == GainSource::MainTask) {
        request(Request::MainTasks).sendAndWait();
    }
}

void CConnecter::ApFriendReward(CPackage& message) {
    message.u16();  // not used
    // A refusal ends here, before the reward is read, and leaves the guide at its present step.
    if (!message.flag()) {
        prompt(text("TREE_STR13"));
        return;
    }
    const auto reward = message.read<FriendReward>();
    const int amount = message.u16();
    if (reward == FriendReward::Friendship) {
        // Friendship is the one reward added locally, and the sum stops at the limit of the type
        // instead of wrapping round. Stamina and coins are merely named in the prompt;
        // onFriendReward asks for the player data afterwards.
        player().friendship = addSaturated(player().friendship, amount);
        if (scene().getFriendManage()) {
            scene().getFriendManage()->renewFriendship();
        }
    }
    prompt(friendRewardText(reward, amount));

    // An accepted gift ends this guide step even when the reward is Nothing.
    if (player().guideState == GuideState::FriendsGift) {
        endFriendsGuide();
    }
}

void CConnecter::newDailyReward(CPackage& message) {
    // The server takes a request for this tab as one for the next page, whichever tab is open.
    constexpr int kFirstTab = 1;

    if (!scene().getRewardData()) {
        scene().setRewardData(std::make_shared<CRewardData>(kFirstTab));
    }
    // Each page goes into the same data object, which is why it is created above only when there
    // is none yet.
    scene().getRewardData()->getRewardData(message);
    // While another page is to be fetched, the handler returns here, so the panel is neither
    // opened nor renewed with a partial list.
    if (askForNextPage(Reply::RewardList, message.flag())) {
        return request(Request::RewardList).u8(kFirstTab).sendAndWait();
    }
    if (!scene().getRewardPanel()) {
        scene().replaceRewardLayer();
    }
    // The panel is looked up again because it may have been created only a moment ago.
    if (scene().getRewardPanel()) {
        scene().getRewardPanel()->renewRewardList(scene().shareRewardData());
    }
}

void CConnecter::getVitData(CPackage& message) {
    const auto kind = message.read<GoodsKind>();
    const int value = message.u8();
    if (kind == GoodsKind::Stamina) {
        // The message carries the new total, not a difference, so it replaces the old value. Any
        // other kind changes neither figure, though the open popups are still refreshed.
        player().stamina = value;
    } else if (kind == GoodsKind::Energy) {
        player().energy = value;
    }

    // This popup serves more than one kind of token, so it is refreshed only while it shows the
    // vitality one.
    if (CUseNotFightToken* popup = scene().getUseNotFightToken(); popup && popup->getType() == TokenKind::Vitality) {
        popup->refrashMsg();
    }
    if (CRecoverVigor* popup = scene().getRecoverVigor()) {
        popup->useRenew();
    }
}

void CConnecter::getMsgNum(CPackage& message) {
    CUser::Get()->copyBadges(message);
}

void CConnecter::getWorldChatMsg(CPackage& message) {
    auto* chat = scene().getWorldChatData();
    if (!chat) {
        return;
    }
    chat->header = message.u8();
    // The whole list is read before the loop handles its first entry, with the lambda parsing what
    // follows each channel.
    for (auto& said :
         message.list<ChatChannel>([&](ChatChannel channel) { return readChatMessage(message, channel); })) {
        // The channel is used before the entry is moved into the chat data, as the entry should
        // not be read after that.
        flagChatViews(said.channel);
        chat->add(std::move(said));
    }
}

// No message leads to these four.
void CConnecter::SignInAwardData(CPackage&) {}
void CConnecter::openServiceAwardData(CPackage&) {}
void CConnecter::levelAwardData(CPackage&) {}
void CConnecter::ApOpenReward() {}

}  // namespace tavik
