/*
 * Runs the friends screen: three tabs, a strip of figures and one list at a time. changeList drops
 * the old list with its data, notes the new tab in m_tab and asks the server for its players;
 * loadLsitUi then builds the list that m_tab names. The lists are held by the scene, not by this
 * class, so whoever closes the screen must remove them as well. The screen also carries a part of
 * the beginner's guide, which depends on the player's guide state.
 */
#include "social/FriendManage.h"

#include <algorithm>

#include "core/MainScene.h"
#include "core/Ui.h"
#include "data/User.h"
#include "events/PilotManager.h"
#include "net/Request.h"
#include "social/ApplyListUi.h"
#include "social/NewFriendData.h"
#include "social/PlayerListUi.h"
#include "social/RecommendListUi.h"

namespace tavik {
namespace {

constexpr ButtonLook kTabLook{"ui/radioButton1.png", "ui/radioButton2.png", "ui/radioButton2.png"};

}  // namespace

bool CFriendManage::init() {
    Layer::init();
    // Comes before loadBaseUi, whose guide step looks into the friend data.
    scene().friendData();
    loadBaseUi();
    return true;
}

void CFriendManage::loadBaseUi() {
    place(this, nineSlice("ui/tipBgForSure.jpg"), kWindowCentre);
    place(this, getButton({"ui/home.png"}, [this] { exit(); }, {.priority = kPriority}), {890, 595});
    addTab(Tab::Friends, "FRIEND_HYLB");
    addTab(Tab::Recommended, "FRIEND_TJ");
    addTab(Tab::Requests, "FRIEND_XX");
    // Hangs on the Requests tab, so the tabs must exist first.
    m_badge = place(buttonOf(Tab::Requests), sprite("ui/newmsg.png"), {-50, 15},
                    {.z = 5, .tag = kBadgeTag, .visible = CUser::Get()->getPlayerMsg().friends != 0});
    infoModule();
    renewButton();
    constraintGuidance();
    // Comes after infoModule, because it shows or hides the strip made there.
    loadLsitUi();
}

void CFriendManage::addTab(Tab tab, std::string_view captionKey) {
    // The tab's value serves as its place in m_tabs, its button id and its column: the columns
    // start at 90 and are 130 apart.
    const auto index = static_cast<std::size_t>(tab);
    const ButtonOptions options{.caption = text(captionKey), .priority = kPriority, .id = static_cast<int>(index)};
    m_tabs.at(index) = place(this,
                             getButton(
                                 kTabLook, [this, tab] { changeList(tab); }, options),
                             {90 + 130 * static_cast<float>(index), 598}, {.tag = static_cast<int>(index)});
}

void CFriendManage::infoModule() {
    // Wide enough that the points, which stand last, end inside its frame, with five figures too.
    m_strip = place(this, nineSlice("ui/promptBoxBg1.png", {410, 45}), {630, 595}, {.tag = kStripTag});
    const auto addFigure = [this](std::string_view captionKey, int i) {
        // Captions stand at 75, 190 and 305, their values 60 further right. The last two values
        // are then moved by hand.
        const float x = 115.f * static_cast<float>(i);
        place(m_strip.get(), getLabel(text(captionKey), 22, kWhite, {100, 30}, Align::Left), {75 + x, 21.5f});
        // Each value starts where its caption's column ends.
        return place(m_strip.get(), getLabel("1", 22, kWhite, {100, 30}, Align::Left), {135 + x, 21.5f}, {.tag = i});
    };
    m_entries = addFigure("J_SHULIANG", 0);
    m_page = addFigure("FRIEND_YS1", 1);
    // A space after "Page:", which is wider than its column.
    m_page->setPosition({256, 21.5f});
    m_points = addFigure("FRIEND_YQD1", 2);
    m_points->setPosition({385, 21.5f});
}

void CFriendManage::renewInfoModule(int entries, int page, int pages) {
    setText(m_entries, std::to_string(entries));
    setText(m_page, strFormat("%d/%d", page, pages));
}

void CFriendManage::renewFriendship() {
    m_points->setString(std::to_string(player().friendship));
}

void CFriendManage::renewButton() {
    for (CCButton* tab : m_tabs) {
        // The open tab cannot be pressed, so its list is not requested again.
        tab->setDisable(tab == buttonOf(m_tab));
    }
}

void CFriendManage::loadLsitUi() {
    // Also makes a repeated call harmless to the layout, as the former list goes before the new
    // one is added.
    removeAllListUi();
    setShown(m_strip, m_tab != Tab::Recommended);
    switch (m_tab) {
        case Tab::Friends: return scene().loadPlayerListUi();
        case Tab::Recommended: return scene().loadRecommendListUi();
        case Tab::Requests: return scene().loadApplyListUi();
    }
}

void CFriendManage::removeAllListUi() {
    removeNode(scene().getPlayerListUi());
    removeNode(scene().getRecommendListUi());
    removeNode(scene().getCApplyListUi());
    // The scene's references are cleared too, or its getters would still hand out the removed
    // lists.
    scene().setPlayerListUi(nullptr);
    scene().setRecommendListUi(nullptr);
    scene().setCApplyListUi(nullptr);
}

void CFriendManage::removeThisUi() {
    removeAllListUi();
    scene().setFriendManage(nullptr);
}

void CFriendManage::changeList(Tab tab) {
    // Indexed by the tab's value, so the order must follow that of Tab.
    constexpr std::array kRequests{Request::FriendList, Request::RecommendedPlayers, Request::FriendRequests};

    removeAllListUi();
    if (CNewFriendData* data = scene().getNewFriendData()) {
        data->deleteAllData();
        // The chosen row belonged to the old list and means nothing in the next one.
        data->setIdx(CNewFriendData::kNoRow);
    }
    m_tab = tab;
    renewButton();
    if (tab == Tab::Requests) {
        // Opening the tab counts as reading the requests. The counter must be cleared with the
        // badge, since loadBaseUi would otherwise show it again next time.
        setShown(m_badge, false);
        CUser::Get()->getPlayerMsg().friends = 0;
    }
    request(kRequests.at(static_cast<std::size_t>(tab))).sendAndWait();
}

void CFriendManage::exit() {
    // Unlike removeThisUi, this also gives up the friend data. An open message window keeps its
    // own share.
    scene().setNewFriendData(nullptr);
    removeAllListUi();
    scene().replaceMain();
}

void CFriendManage::constraintGuidance() {
    constexpr int kBeneathGuide = 1;
    // A reference, so the assignment below moves the player's own guide state on.
    GuideState& state = player().guideState;
    CNewFriendData* data = scene().getNewFriendData();
    // A player who already has friends in the list skips the step that leads to the requests.
    if (state == GuideState::FriendsOpened && data && !data->getPlayerListData().empty()) {
        state = GuideState::FriendsGift;
    }
    if (state == GuideState::FriendsOpened) {
        showGuideStep(GuideStep::OpenRequests, buttonOf(Tab::Requests));
    } else if (state == GuideState::FriendsGift) {
        showGuideStep(GuideStep::OpenFriends, buttonOf(Tab::Friends));
        // Changes the Requests tab's priority for as long as the guide points to Friends.
        buttonOf(Tab::Requests)->setButtonPriority(kBeneathGuide);
    }
}

void CFriendManage::showGuideStep(GuideStep step, CCButton* button) {
    // Both steps are numbered under FriendsOpened, even the one shown in the state FriendsGift.
    guideTo(button, static_cast<int>(GuideState::FriendsOpened), static_cast<int>(step));
}

}  // namespace tavik
