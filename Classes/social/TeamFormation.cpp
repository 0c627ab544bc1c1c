#include "social/TeamFormation.h"

#include "core/MainScene.h"
#include "net/Request.h"
#include "social/FormATeamManage.h"
#include "tables/EctypeXML.h"

namespace tavik {
namespace {

constexpr int kSecondsToArrange = 20;
constexpr Point kFirstPlace{775, 480};
constexpr Size kPanel{380, 460};
constexpr Size kLabelBox{180, 40};
constexpr int kZPicked = 1;

}  // namespace

CTeamFormation::CTeamFormation(int dungeonId, bool captain)
    : m_dungeonId(dungeonId),
      m_captain(captain),
      m_members(scene().getEctypeData()->getEctypeTeamList()),
      m_counter(kSecondsToArrange - 1) {}

bool CTeamFormation::init() {
    Layer::init();
    claimTouches(CFormATeamManage::kPriority);
    place(this, sprite("ui/tipBgForSure.jpg"), kWindowCentre);
    m_backCaption = place(this, getLabel(text("J_BACK") + ":", 24, kWhite, kLabelBox), {480, 170});
    m_countdown = place(this, getLabel(std::to_string(kSecondsToArrange), 30, kGreen, kLabelBox), {480, 140});
    loadEctypeInfo();
    teamFormation();
    schedule(&CTeamFormation::upDataTime, 1);
    return true;
}

void CTeamFormation::loadEctypeInfo() {
    const CEctypeData& data = *scene().getEctypeData();
    const ECTYPECELL& dungeon = dungeonRow(m_dungeonId);
    Node* panel = place(this, nineSlice("ui/neirongkuang.png", kPanel), {255, 360});
    place(panel, dungeonPicture(dungeon), {190, 365});
    addLeftLabel(panel, text("FUBEN_XHTL") + ":", 24, kLabelBox, {120, 250});
    showStaminaCost(addLeftLabel(panel, "", 24, kLabelBox, {230, 250}), data.getExpendPower());
    addLeftLabel(panel, text("Q_NUMBER") + " :", 24, kLabelBox, {330, 250});
    // A space after the caption's colon, as the stamina cost stands after its own.
    addLeftLabel(panel, strFormat("%d/%d", data.getUseNumber(), data.getCanUseNumber()), 24, kLabelBox, {403, 250},
                 kGreen);
    addSeparator(panel, {190, 225}, 1.65f);
    addLeftLabel(panel, text("USERINFO_INTRO"), 20, kLabelBox, {120, 180}, kCream);
    fitText(addLeftLabel(panel, dungeonDescription(dungeon.description), 20, {330, 150}, {195, 90}, kCream));
}

void CTeamFormation::teamFormation() {
    constexpr Point kFoot{480, 60};
    place(this, nineSlice("ui/neirongkuang.png", kPanel), {705, 360});
    if (m_captain) {
        const ButtonOptions confirm{
            .caption = text("P_QUEDING"), .fontSize = 30, .priority = CFormATeamManage::kButtonPriority};
        place(this,
              getButton(
                  kPlainButton, [this] { requestFightData(); }, confirm),
              kFoot);
    } else {
        animate(place(this, sprite("ui/waiting.png"), kFoot), repeatForever(sequence(fadeIn(1), fadeOut(1))));
        place(this, sprite("ui/lineup.png"), {705, 557});
    }
    m_frames = addPlaceFrames(this, kFirstPlace);
    for (int index = 0; index < kPlaceCount; ++index) {
        m_views[index] = MemberView::draw(this, m_members[index], placePosition(kFirstPlace, index));
    }
}

void CTeamFormation::upDataTime() {
    if (m_counter < 0) {
        reenterDungeonHall();
        return prompt(text("TEAM_FHDT"));
    }
    m_countdown->setString(std::to_string(m_counter--));
}

void CTeamFormation::requestFightData() {
    unscheduleAll();
    removeNode(m_backCaption.get());
    removeNode(m_countdown.get());
    auto arrangement = request(Request::TeamFight);
    for (int index = 0; index < kPlaceCount; ++index) {
        if (m_members[index].isPresent()) {
            arrangement.u8(index + 1).u32(m_members[index].userId);
        }
    }
    arrangement.u8(0).send();
}

bool CTeamFormation::ccTouchBegan(const Touch& touch) {
    if (!m_captain) {
        return false;
    }
    if (const auto before = std::exchange(m_picked, std::nullopt)) {
        m_views[*before].setSelected(false);
    }
    for (int index = 0; index < kPlaceCount && !m_picked; ++index) {
        if (Node* icon = m_views[index].icon.get(); icon && icon->boundingBox().contains(touch.location)) {
            m_picked = index;
            reorderChild(icon, kZPicked);
            m_views[index].setSelected(true);
        }
    }
    return true;
}

void CTeamFormation::ccTouchMoved(const Touch& touch) {
    if (m_picked) {
        m_views[*m_picked].icon->setPosition(touch.location);
    }
}

void CTeamFormation::ccTouchEnded(const Touch& touch) {
    renewFormation(frameAt(touch.location));
}

void CTeamFormation::ccTouchCancelled(const Touch&) {
    renewFormation(std::nullopt);
}

std::optional<int> CTeamFormation::frameAt(Point point) const {
    for (const Ref<Node>& frame : m_frames->getChildren()) {
        if (frame->boundingBox().contains(point)) {
            return frame->getTag();
        }
    }
    return std::nullopt;
}

void CTeamFormation::renewFormation(std::optional<int> target) {
    if (!m_picked) {
        return;
    }
    const int from = *m_picked;
    if (target && *target != from) {
        std::swap(m_members[from], m_members[*target]);
        std::swap(m_views[from], m_views[*target]);
        m_picked = target;
        changeNamePlace(*target);
    }
    changeNamePlace(from);
}

// The icon glides to its frame, and only then does the name follow.
void CTeamFormation::changeNamePlace(int index) {
    const Point at = placePosition(kFirstPlace, index);
    const auto moveName = [name = m_views[index].name, at] { name->setPosition(at + MemberView::kNameOffset); };
    animate(m_views[index].icon.get(), sequence(moveTo(0.1f, at), call(moveName)));
}

}  // namespace tavik
