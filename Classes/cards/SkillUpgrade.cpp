/*
 * Runs the screen where a skill is fed with other skills. receiveData() takes the skill's state
 * from a packet and builds the panels; renewSkillMaterial() then redraws the slots and previews
 * what the materials in m_materials would bring. confirm() sends their keys and charges the coins.
 * receptionData() stores the outcome and starts the cartoon, which empties the slots one by one,
 * wobbles the icon and ends in infoHimt(), where the new level is written and the panels are
 * rebuilt.
 */
#include "cards/SkillUpgrade.h"

#include <algorithm>

#include "cards/GrowthUi.h"
#include "core/MainScene.h"
#include "data/Backpacks.h"
#include "data/QualityColour.h"
#include "net/Request.h"
#include "widgets/Effects.h"
#include "widgets/ItemIcon.h"

namespace tavik {
namespace {

constexpr int kPriority = 100;
constexpr int kButtonPriority = 99;
// Lower than kButtonPriority, so the layer gets touches before the buttons from receptionData()
// until infoHimt().
constexpr int kPriorityOverButtons = -1;
constexpr Point kBarAt{165, 35};

// The slots are tagged from 0 and their sparks from 10, in slot order.
enum LayerTag { kFirstSlotTag = 0, kFirstSparkTag = 10, kSkillPanelTag = 20, kCoinPanelTag = 21 };
enum class PanelTag { PreviewBar = 1, Arrow = 2 };
enum class SlotTag { Material = 1 };

const SKILLDATA* material(int key) {
    return getSkillDataFromPackage(SkillPack::Backpack, key);
}

int offerExp(int key) {
    const SKILLDATA* skill = material(key);
    return skill ? skillOffer(skill->baseValue, skill->level) : 0;
}

void exitScreen() {
    const bool fromBackpack = CSkillUpgrade::s_iEntrance == GrowthEntrance::Backpack;
    leaveGrowthScreen(fromBackpack ? GrowthEntrance::Backpack : GrowthEntrance::Lineup, BackpackTab::Skills);
}

}  // namespace

bool CSkillUpgrade::init() {
    Layer::init();
    claimTouches(kPriority);
    return true;
}

SKILLDATA* CSkillUpgrade::getUpgradeSkill() const {
    return getSkillDataFromPackage(m_skillType == SkillType::Innate ? SkillPack::Base : SkillPack::Backpack,
                                   m_skillKey);
}

void CSkillUpgrade::receiveData(CPackage& in) {
    m_skillType = in.read<SkillType>();
    m_skillKey = in.u16();
    m_exp = in.u16();
    m_needExp = in.u16();
    loadBaseUi();
}

void CSkillUpgrade::loadBaseUi() {
    place(this, sprite(kGrowthBackdrop), kWindowCentre);
    loadSkillUi();
    loadMoney();
    loadSkillMaterial();
    place(this,
          getButton(kPlainButton, [this] { confirm(); }, {.caption = text("P_QUEDING"), .priority = kButtonPriority}),
          {480, 90});
    place(this, getButton({"ui/home.png"}, exitScreen, {.priority = kButtonPriority}), {890, 600});
}

float CSkillUpgrade::percentOf(std::int64_t exp) const {
    // With a need of 200, 150 gives 75 and a preview of 300 gives 150. The floor of 1 avoids a
    // division by 0.
    return static_cast<float>(exp * 100) / static_cast<float>(std::max(1, m_needExp));
}

void CSkillUpgrade::loadSkillUi() {
    removeNode(m_skillPanel);
    const SKILLDATA* skill = getUpgradeSkill();
    Node* panel =
        skill ? place(this, nineSlice(kGrowthPanel, {410, 190}), {480, 490}, {.tag = kSkillPanelTag}) : nullptr;
    // Set even when there is no skill, so expGrooveRise() finds null and not the panel just
    // removed.
    m_skillPanel = panel;
    if (!panel) {
        return;
    }
    m_skillIcon = place(panel, getShop(skill->quality, skill->iconFile), {80, 119});
    setColorBySort(place(panel, leftLabel(skill->name, 22), {218, 155}), skill->quality);
    place(panel, leftLabel(text("J_DENGJI"), 22, kCream), {218, 120});
    place(panel, leftLabel(std::to_string(skill->level), 22), {285, 120});
    place(panel, sprite("ui/jingyankuang.png"), kBarAt);
    place(panel, progress("ui/jingyantiao.png", percentOf(m_exp)), kBarAt, {.z = 1});
    place(panel, leftLabel(strFormat("%d/%d", m_exp, m_needExp), 20, kWhite, {200, 32}), {423, 33});
    // The slots below give no clue by themselves that they take other skills.
    place(panel, leftLabel(text("J_JNCAILIAOTISHI"), 18, kGrey, {250, 30}), {278, 80});
}

void CSkillUpgrade::loadMoney() {
    removeNode(m_coinPanel);
    m_coinPanel = place(this, nineSlice(kGrowthPanel, {410, 80}), {480, 200}, {.tag = kCoinPanelTag});
    place(m_coinPanel, leftLabel(text("J_XUTONGQIAN"), 22, kCream), {155, 40});
    m_costLabel = place(m_coinPanel, leftLabel("0", 22, kWhite, {200, 30}), {335, 40});
    place(m_coinPanel, sprite("ui/jinbi.png"), {205, 43});
}

void CSkillUpgrade::loadSkillMaterial() {
    const auto addSkillMaterial = [this] {
        scene().replaceBackpack(BackpackTab::Skills, this, BackpackMode::UpgradeSkills);
    };
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        removeNode(m_slots[i]);
        CCButton* slot = getButton({"ui/propsBg1.png"}, addSkillMaterial, {.priority = kButtonPriority});
        m_slots[i] = place(this, slot, {255 + 115 * i, 320}, {.tag = kFirstSlotTag + static_cast<int>(i)});
        // The pulsing plus lies at z 4 and a chosen skill at z 5, so the skill covers it.
        animate(place(slot, sprite("ui/add.png"), {}, {.z = 4, .opacity = 0}),
                repeatForever(sequence(fadeIn(2), fadeOut(2))));
        if (const SKILLDATA* skill = i < m_materials.size() ? material(m_materials[i]) : nullptr) {
            place(slot, getShop(skill->quality, skill->iconFile), {}, {.z = 5, .tag = SlotTag::Material});
        }
    }
}

void CSkillUpgrade::renewSkillMaterial() {
    loadSkillMaterial();
    expGrooveRise();
}

void CSkillUpgrade::expGrooveRise() {
    if (!m_skillPanel) {
        return;
    }
    // The last preview goes first, or each choice would add another bar and arrow.
    m_skillPanel->removeChildByTag(PanelTag::PreviewBar);
    m_skillPanel->removeChildByTag(PanelTag::Arrow);
    if (m_materials.empty()) {
        return;
    }
    // Several large offers could overflow an int, hence 64 bits. With 40 so far, a need of 200 and
    // offers of 100 and 80, the total of 220 reaches the level.
    std::int64_t total = m_exp;
    for (const int key : m_materials) {
        total += offerExp(key);
    }
    if (Progress* bar = progress("ui/jingyantiao.png", percentOf(total))) {
        bar->setColour(kGrey);
        // The current bar has z 1, so the preview lies behind it and shows only past its end.
        place(m_skillPanel, bar, kBarAt, {.tag = PanelTag::PreviewBar})
            ->run(repeatForever(sequence(fadeOut(1), fadeIn(1))));
    }
    const bool levelReached = total >= m_needExp;
    if (levelReached) {
        place(m_skillPanel, sprite("ui/arrowGreen.png"), {295, 123}, {.tag = PanelTag::Arrow, .rotation = -90});
    }
    renewNeedMoney(levelReached);
}

void CSkillUpgrade::renewNeedMoney(bool levelReached) {
    const SKILLDATA* skill = getUpgradeSkill();
    // Coins are due only for a new level: base 100 at level 3 costs 1000 * 3 * 100 = 300000.
    // Otherwise the cost is 0 and the coins suffice.
    m_cost = levelReached && skill ? skillLevelCost(skill->baseValue, skill->level) : 0;
    m_coinsEnough = player().coins >= m_cost;
    m_costLabel->setString(std::to_string(m_cost));
    m_costLabel->setColour(m_coinsEnough ? kWhite : kRed);
}

void CSkillUpgrade::confirm() {
    if (m_materials.empty()) {
        return prompt(text("J_MEIYOUCAILIAO"));
    }
    if (!m_coinsEnough) {
        return prompt(text("J_JINBIBUZHU"));
    }
    auto upgrade = request(Request::UpgradeSkill);
    upgrade.u8(m_skillType).u16(m_skillKey);
    for (const int key : m_materials) {
        upgrade.u16(key);
    }
    // No count is sent; the 0 closes the list of keys.
    upgrade.u16(0).sendAndWait();
    payCoins(m_cost);
}

void CSkillUpgrade::receptionData(CPackage& in) {
    // The new values are only stored here; the panel keeps showing the old ones until infoHimt()
    // rebuilds it after the cartoon.
    m_levelUp = in.flag();
    m_newLevel = in.u16();
    m_exp = in.u16();
    m_needExp = in.u16();
    setTouchPriority(kPriorityOverButtons);
    schedule(&CSkillUpgrade::particleCartoon, 0.2F);
}

void CSkillUpgrade::particleCartoon() {
    // One filled slot per tick: three materials take three ticks, and the fourth starts the
    // wobble, removes the skills and stops the schedule. Taking the smaller size keeps the step
    // within m_slots.
    if (m_cartoonStep >= std::min(m_materials.size(), m_slots.size())) {
        upSkillCartoon();
        removeSkillMaterial();
        return unschedule(&CSkillUpgrade::particleCartoon);
    }
    const int step = static_cast<int>(m_cartoonStep++);
    CCButton* slot = m_slots[step];
    slot->removeChildByTag(SlotTag::Material);
    Node* spark =
        place(this, particleBurst("particles/skillUp2.plist"), slot->getPosition(), {.tag = kFirstSparkTag + step});
    if (m_skillIcon) {
        // The icon hangs in the panel, so its place is converted to world coordinates for a spark
        // that hangs in the layer.
        animate(spark, moveTo(0.2F, m_skillIcon->convertToWorld(m_skillIcon->getAnchorInPoints())));
    }
}

void CSkillUpgrade::upSkillCartoon() {
    const Action tilt = rotateBy(0.06F, 5);
    // The icon turns to 5, 0, -5 and back to 0 degrees, so each round ends upright. Three rounds
    // of four 0.06 s turns last 0.72 s, and then infoHimt() follows.
    const Action wobble = repeat(sequence(tilt, tilt.reverse(), tilt.reverse(), tilt), 3);
    animate(m_skillIcon, wobble);
    after(wobble.duration(), [this] { infoHimt(); });
}

void CSkillUpgrade::removeSkillMaterial() {
    // The member is emptied at once, so confirm() cannot send the same keys again.
    for (const int key : std::exchange(m_materials, {})) {
        removeSkillFromPackage(SkillPack::Backpack, key);
    }
}

void CSkillUpgrade::infoHimt() {
    // The level has to be written before loadSkillUi() reads it for the new panel.
    if (SKILLDATA* skill = getUpgradeSkill(); skill && m_levelUp) {
        skill->level = m_newLevel;
    }
    prompt(text(m_levelUp ? "J_JNSHENGJCG" : "J_JNJYZJ"), m_levelUp ? kCream : kWhite);
    loadSkillUi();
    loadMoney();
    // The next upgrade has to start again at the first slot.
    m_cartoonStep = 0;
    setTouchPriority(kPriority);
}

}  // namespace tavik
