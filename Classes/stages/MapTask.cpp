/*
 * Shows one task as a modal panel with its goal, text and rewards, and with a single button: go to
 * the stage while it is unfinished, claim the reward once it is done. The constructor looks the
 * task up and init fails without one, so the drawing code uses m_task unchecked. Going to a stage
 * can set a flag that makes the destructor start the map music again.
 */
#include "stages/MapTask.h"

#include "core/MainScene.h"
#include "core/Ui.h"
#include "data/ItemTables.h"
#include "data/User.h"
#include "net/Request.h"
#include "stages/MapMusic.h"
#include "stages/StageRules.h"
#include "tables/MapTaskXML.h"
#include "widgets/ItemIcon.h"

namespace tavik {
namespace {

constexpr int kPriority = -128;
constexpr std::size_t kRewardsShown = 3;
constexpr Size kValueBox{400, 80};

enum class TaskType : std::uint16_t { WinStage = 1, CollectGoods = 2 };

Label* valueLabel(std::string_view words, Colour colour = kWhite) {
    return getLabel(words, 22, colour, kValueBox, Align::Left);
}

void reportUnknownItem(ItemKind kind, int itemId) {
    switch (kind) {
        case ItemKind::Goods: return reportDataError("props error!", "props-string.xml no id %d", itemId);
        case ItemKind::Skill: return reportDataError("skill error!", "skill-string.xml no id %d", itemId);
        case ItemKind::Equip: return reportDataError("equip error!", "equip-string.xml no id %d", itemId);
        case ItemKind::Card: return reportDataError("card error!", "card-string.xml no id %d", itemId);
        default: return;
    }
}

// The currencies have frames of their own here.
ItemLook rewardLook(ItemKind kind, int itemId) {
    switch (kind) {
        case ItemKind::Coins: return {text("P_TONGQIAN"), "ui/coin.png", kQualityWhite};
        case ItemKind::Premium: return {text("P_XIANSHI"), "ui/rmb.png", kQualityWhite};
        case ItemKind::Prestige: return {text("P_PRESTIGE"), "ui/honor1.png", kQualityBlue};
        // The empty look gives no icon, and reportUnknownItem stays silent for this kind, so only
        // the frame and the amount are seen.
        case ItemKind::Friendship: return {};
        default: return itemLook(kind, itemId);
    }
}

}  // namespace

CMapTask::CMapTask(int taskId, bool finished) : m_task(CMapTaskXML::Get()->Find(taskId)), m_finished(finished) {
    // Construction goes on after the report; init then returns false before anything is drawn.
    if (!m_task) {
        reportDataError("task error!", "maintask-string.xml no id %d", taskId);
    }
}

CMapTask::~CMapTask() {
    if (m_restartsMusic) {
        sound().playBgMscByTag(kMapMusic, true, true);
    }
}

bool CMapTask::init() {
    if (!m_task) {
        return false;
    }
    Layer::init();
    loadStaticUI();
    return true;
}

void CMapTask::loadStaticUI() {
    // This layer darkens the screen, so the modal panel is opened with its own dimming off.
    place(this, colourLayer(kBlack, 192));
    Node* panel =
        openModal(nineSlice("ui/tipsBg.png", {595, 595}), {.priority = kPriority, .dim = false, .pop = false});
    place(panel, sprite("guide/pilotnpc1.png"), {-49, 227}, {.z = 10});
    place(panel, getButton(kCloseButton, [this] { close(); }, {.priority = kPriority}), {560, 560});

    // Adds a framed row with its caption and returns the row, so that the values can be placed
    // relative to it.
    const auto addRow = [panel](Size size, Point at, std::string_view key, Point keyAt) {
        Node* row = place(panel, nineSlice("ui/promptBoxBg1.png", size), at);
        place(row, getLabel(text(key), 22, kYellow, {150, 80}), keyAt);
        return row;
    };
    place(addRow({445, 50}, {277, 535}, "TASK_TARGET", {50, -2}), valueLabel(m_task->title), {280, -2});
    Node* goal = addRow({485, 50}, {297.5, 479}, "TASK_MB", {50, -2});
    place(goal, valueLabel(m_task->target), {280, -2});
    addProgress(goal);
    place(addRow({485, 117}, {297.5, 389}, "TASK_CONTENT", {50, 65}),
          getLabel(std::string(10, ' ') + m_task->intro, 22, kWhite, {450, 100}, Align::Left), {241, 55});
    addRewards(addRow({485, 180}, {297.5, 210}, "TASK_ACCOMPLISH", {247.5, 169}));
    addAction();
}

void CMapTask::addProgress(Node* row) {
    const TaskType type{m_task->tasktype};
    // The counter follows the finished flag and not a running count. A stage to win shows (0/1) in
    // red or (1/1) in green; other task types have no counter.
    if (type == TaskType::WinStage || type == TaskType::CollectGoods) {
        const int needed = type == TaskType::WinStage ? 1 : m_task->goodsnum;
        place(row, valueLabel(strFormat("(%d/%d)", m_finished ? 1 : 0, needed), m_finished ? kGreen : kRed), {530, -2});
    }
}

void CMapTask::addRewards(Node* row) {
    // At most three rewards are drawn, at x = 100, 245 and 390; further ones are left out and
    // fewer leave the right side empty.
    for (std::size_t i = 0; i < std::min(m_task->rewards.size(), kRewardsShown); ++i) {
        const TASKAWARD& reward = m_task->rewards[i];
        place(row, getAllIcon(static_cast<ItemKind>(reward.goodstype), reward.goodsid, reward.amount),
              {100 + 145 * i, 90});
    }
}

void CMapTask::addAction() {
    constexpr Point kAt{300, 70};
    if (!m_finished) {
        place(frame(),
              getButton(kGreenButton, [this] { gotoFight(); }, {.caption = text("P_GOTO"), .priority = kPriority}),
              kAt);
        return;
    }
    place(frame(),
          getButton(kPlainButton, [this] { getAward(); }, {.caption = text("PAY_ACCEPT"), .priority = kPriority}), kAt);
    // The picture swings 10 to the left and back, once a second, to draw the eye to the claim
    // button.
    animate(place(frame(), flipped(sprite("guide/pilot.png")), {500, 70}),
            repeatForever(sequence(moveBy(0.5f, {-10, 0}), moveBy(0.5f, {10, 0}))));
}

Node* CMapTask::getAllIcon(ItemKind kind, int itemId, int amount) {
    constexpr int kFirstOversizedIcon = 5000;
    const ItemLook look = rewardLook(kind, itemId);
    Node* holder = make<Node>();
    place(holder, sprite(getBoxNameBytag(look.quality)));
    // A missing icon is reported, yet the frame, amount and name are still drawn, so the panel
    // stays usable.
    if (look.iconFile.empty()) {
        reportUnknownItem(kind, itemId);
    } else if (Sprite* icon = place(holder, sprite(look.iconFile)); icon && itemId >= kFirstOversizedIcon) {
        // Icons of ids from 5000 up are cut to a square of 80 by 80; id 4999 keeps its whole
        // picture.
        icon->setTextureRect({0, 0, 80, 80});
    }
    place(holder, getLabel(strFormat("X%d", amount), 22, kWhite, kValueBox), {0, -90});
    place(holder, getLabel(look.name, 22, kWhite, kValueBox), {0, 35});
    if (kind == ItemKind::Goods && isSoulId(itemId)) {
        place(holder, sprite("ui/hunpo.png"), {-23, -24});
    }
    return holder;
}

void CMapTask::close() {
    // The scene drops its hold on the panel before the panel leaves its parent.
    scene().setMapTask(nullptr);
    removeFromParent();
}

void CMapTask::gotoFight() {
    // Only areas below this id are opened from here.
    constexpr std::uint32_t kFirstListedArea = 50;
    const std::uint32_t area = areaOfStage(m_task->gameid);
    // The destructor reads this flag, so the music starts again when the panel goes, and only for
    // areas below 50.
    m_restartsMusic = area < kFirstListedArea;
    // With area 3 opened, a task in area 4 asks to open it, while one in area 3 asks for the stage
    // list. From area 50 up it is the stage list in either case.
    const bool mustOpen = area < kFirstListedArea && player().openedArea < area;
    request(mustOpen ? Request::OpenArea : Request::StageList).u32(area).sendAndWait();
}

void CMapTask::getAward() {
    close();
    request(Request::ClaimMapTask).u16(m_task->id).sendAndWait();
}

}  // namespace tavik
