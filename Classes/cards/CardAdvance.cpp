/*
 * Builds the screen that raises a card or a piece of equipment by one stage. Building starts with
 * a copy of the target into `m_target` and a default material; the needs then go to the left, the
 * gains to the right and the target to the middle. `setMaterial` changes only the stored key, so
 * `upMaterial` has to follow it to rewrite the label. `requestStage` sends that key once material
 * and coins suffice. `cartoon` then clears the screen and shows the new stage from the same copy,
 * which still holds the old one.
 */
#include "cards/CardAdvance.h"

#include "cards/AdvanceData.h"
#include "cards/AuraReveal.h"
#include "cards/GrowthUi.h"
#include "core/CardRules.h"
#include "core/MainScene.h"
#include "core/SoundController.h"
#include "data/Backpacks.h"
#include "net/Request.h"
#include "widgets/AttributeRows.h"
#include "widgets/ItemIcon.h"

namespace tavik {
namespace {

constexpr int kPriority = 100;
constexpr int kButtonPriority = 99;
constexpr int kLevelsPerStage = 5;
constexpr Size kLineBox{260, 60};
constexpr std::string_view kHalo = "ui/shenshoubeijing.png";

// The values take part in arithmetic: row 0 puts its icon at y 433 and row 1 at 246, so reordering
// them moves the rows.
enum NeedRow { kMaterialRow, kCoinRow };
// A row's icon has the row's tag and its label 2 + the row; the stage label on an icon has 2.
constexpr int kFirstNeedLabelTag = 2;
// Equal to the material label's tag without a clash, because this one hangs from an icon and that
// one from the screen.
constexpr int kStageTag = 2;

CAdvanceData& advance() {
    return *CAdvanceData::Get();
}

BackpackTab packTab() {
    return advance().isCard() ? BackpackTab::Cards : BackpackTab::Equipment;
}

void exitScreen() {
    leaveGrowthScreen(advance().getEntrance(), packTab());
}

void selectMaterial(CCButton* sender) {
    scene().replaceBackpack(packTab(), sender,
                            advance().isCard() ? BackpackMode::AdvanceCard : BackpackMode::AdvanceEquip);
}

// Any type other than Weapon and Clothing counts as a Life piece, so callers must have ruled out a
// card first.
std::pair<Stat, std::string_view> equipKind(AdvanceTarget type) {
    switch (type) {
        case AdvanceTarget::Weapon: return {Stat::Attack, "J_WUQI"};
        case AdvanceTarget::Clothing: return {Stat::Defence, "J_FUZHUANG"};
        default: return {Stat::Life, "J_FABAO"};
    }
}

}  // namespace

// Succeeds even when `renew` finds no target; the backdrop and the home button remain, so the
// player can still leave. `addNeeds` has to run before `upMaterial`, because it creates the label
// that `upMaterial` rewrites.
bool CCardAdvance::init() {
    Layer::init();
    claimTouches(kPriority);
    sound().preloadEffectSound(kRevealSound);
    place(this, sprite(kGrowthBackdrop), kWindowCentre);
    place(this, getButton({"ui/home.png"}, exitScreen, {.priority = kButtonPriority}), {880, 593});
    if (renew()) {
        addNeeds();
        addGains();
        addMiddle();
        upMaterial();
    }
    return true;
}

// Effects are stopped before the sound that `init` preloaded is released.
void CCardAdvance::onExit() {
    sound().stopEffectSound();
    sound().releaseEffectSound(kRevealSound);
    Layer::onExit();
}

// False when the player does not hold the target.
bool CCardAdvance::renew() {
    const int key = advance().getIdx();
    // Only one of the two packages is searched, so an equipment key is not mistaken for a card
    // with the same key.
    if (const CARDDATA* card = advance().isCard() ? getCardDataFromPackage(key) : nullptr) {
        m_target = {.name = card->name,
                    .kindName = text("J_SUICONG"),
                    .iconFile = card->iconFile,
                    .effectIcon = getWay(ItemKind::Card) + card->pictureName,
                    .level = card->level,
                    .stage = card->stage,
                    .maxStage = getMaxStage(AdvanceType::Card, card->quality),
                    .quality = card->quality,
                    .values = {{Stat::Attack, card->attack}, {Stat::Defence, card->defence}, {Stat::Life, card->hp}}};
        // With no twin, the key falls back to the target's own. `upMaterial` then prints the
        // target's name, and `requestStage` refuses on the count before that key could be sent.
        m_materialCount = getAlikeCardById(card->cardId, true, card->stage, key, m_cardMaterial);
        m_materialKey = m_materialCount > 0 ? m_cardMaterial.key : key;
        return true;
    }
    if (const EQUIPDATA* piece = advance().isCard() ? nullptr : getEquipDataFromPackage(key)) {
        const auto [stat, kindKey] = equipKind(advance().getType());
        const std::string icon = strFormat("icon/equip/%d.png", piece->equipId);
        m_target = {.name = piece->name,
                    .kindName = text(kindKey),
                    .iconFile = icon,
                    .effectIcon = icon,
                    .level = piece->level,
                    .stage = piece->stage,
                    .maxStage = getMaxStage(AdvanceType::Equip, piece->quality),
                    .quality = piece->quality,
                    .values = {{stat, piece->mainValue}}};
        // The same fallback as for cards: `m_equipMaterial` is read for a key only when the count
        // is above zero.
        m_materialCount = getEquipById(piece->equipId, true, piece->stage, key, m_equipMaterial);
        m_materialKey = m_materialCount > 0 ? m_equipMaterial.key : key;
        return true;
    }
    return false;
}

void CCardAdvance::addNeeds() {
    place(this, sprite("ui/arrowGreen.png"), {260, 320}, {.z = 2});
    place(this, nineSlice(kGrowthPanel, {260, 390}), {170, 353});
    place(this, getLabel(text("J_XUYAO"), 25, kYellow, kLineBox), {170, 503});

    Node* material = getShop(m_target.quality, m_target.iconFile, std::int64_t{m_materialCount});
    place(material, getLabel(strFormat("+%d", m_target.stage), 21, kWhite, {150, 80}, Align::Right), {6, 45},
          {.z = 1, .tag = kStageTag});
    if (m_materialCount > 0) {
        // The icon gets a button around it only when there is something to pick. `material` then
        // points to the button, so `addNeed` positions the button and the icon moves along as its
        // child.
        CCButton* picker = getButton(nullptr, selectMaterial, {.priority = kButtonPriority, .size = Size{100, 100}});
        place(picker, material, {}, {.z = 4});
        material = picker;
    }
    m_materialLabel = addNeed(kMaterialRow, material, m_target.name, m_materialCount > 0);

    const std::uint32_t cost = advance().getExpendMoney();
    // A balance equal to the cost is enough. The result is kept for `requestStage`, which does not
    // compare again.
    m_coinsEnough = player().coins >= cost;
    addNeed(kCoinRow, getShop(kQualityGreen, "ui/coin2.png"), text("J_JINBI1") + std::to_string(cost), m_coinsEnough);
}

// Rows lie 187 apart: row 0 has its label at y 350, row 1 at 163. An unmet need gets a red layer
// over its icon and red words. The label is returned so that the material's can be kept and
// rewritten.
Label* CCardAdvance::addNeed(int row, Node* shown, std::string_view words, bool met) {
    place(this, shown, {165, 433 - 187 * row}, {.z = 1, .tag = row});
    if (!met) {
        place(shown, colourLayer(kRed, 110, {80, 80}));
    }
    return place(this, getLabel(words, 25, met ? kWhite : kRed, kLineBox), {166, 350 - 187 * row},
                 {.z = 1, .tag = kFirstNeedLabelTag + row});
}

void CCardAdvance::addGains() {
    place(this, sprite("ui/line.png"), {789, 480}, {.z = 2});
    place(this, nineSlice(kGrowthPanel, {260, 390}), {790, 353});
    place(this, getLabel(format("FRIEND_DJ", m_target.level), 25, kYellow, kLineBox), {750, 503});
    if (advance().isCard()) {
        place(this, getLabel(strFormat("+%d", kLevelsPerStage), 25, kGreen, kLineBox), {830, 503});
    }
    // The gains are read by the same index as the values, so both must have the same order:
    // attack, defence and life for a card, a single stat for equipment. Each stat sits 80 lower,
    // which puts the icons at y 435, 355 and 275.
    for (std::size_t i = 0; i < m_target.values.size(); ++i) {
        const auto [stat, value] = m_target.values[i];
        const Point drop{0, 80 * i};
        const std::string gain = strFormat("+%d", advance().getAdditionData().at(i));
        place(this, sprite(statIcon(stat)), Point{720, 435} - drop, {.z = 1});
        place(this, leftLabel(std::to_string(value), 25, kWhite, kLineBox), Point{885, 417} - drop, {.z = 1});
        // Far enough right of the value that a five-figure value and its gain stand apart.
        place(this, leftLabel(gain, 25, kGreen, kLineBox), Point{966, 417} - drop, {.z = 1});
    }
}

void CCardAdvance::addMiddle() {
    // One mark is laid for each possible stage, then the reached ones are covered at the same
    // places. At stage 2 of 5, the marks at x 345 and 375 are covered.
    for (int i = 0; i < m_target.maxStage; ++i) {
        place(this, sprite("ui/advance1.png"), {345 + 30 * i, 135});
    }
    for (int i = 0; i < m_target.stage; ++i) {
        place(this, sprite("ui/advance2.png"), {345 + 30 * i, 135});
    }
    place(this,
          getButton(kPlainButton, [this] { requestStage(); },
                    {.caption = text("J_ADVANCE"), .priority = kButtonPriority}),
          {480, 70});
    place(this, sprite("ui/advance.png"), {480, 580});
    place(this, sprite(kHalo), {480, 350});
    place(this, pGetEffectIcon(m_target.quality, m_target.effectIcon), {480, 350});
    place(this, nineSlice(kGrowthPanel, {200, 120}), {480, 230});
    place(this, getLabel(m_target.kindName, 22, kCream, {330, 50}), {480, 245});
    place(this, getLabel(m_target.name, 22, kWhite, {330, 100}), {480, 170});
}

void CCardAdvance::upMaterial() {
    // Generic because cards and equipment are unrelated types that share `name` and `level`. A key
    // that finds no record leaves the label as it was, and the level is left out when the name is
    // the target's own.
    const auto show = [this](const auto* material) {
        if (material) {
            const std::string level = m_materialCount > 0 ? " " + format("FRIEND_DJ", material->level) : "";
            setText(m_materialLabel, material->name + level);
        }
    };
    if (advance().isCard()) {
        show(getCardDataFromPackage(m_materialKey));
    } else {
        show(getEquipDataFromPackage(m_materialKey));
    }
}

// Three refusals are told apart: material and coins both lacking, material alone, and coins alone,
// which names the cost.
void CCardAdvance::requestStage() {
    const bool card = advance().isCard();
    if (m_materialCount < 1) {
        return prompt(m_coinsEnough ? format(card ? "J_SJKAPAIBUZU" : "J_SJZHUANGBEIBUZU", m_target.stage)
                                    : text("J_SJTIAOJIAN"));
    }
    if (!m_coinsEnough) {
        return prompt(format("J_SJTONGQIANBUZU", advance().getExpendMoney()));
    }
    request(card ? Request::AdvanceCard : Request::AdvanceEquip)
        .u16(advance().getIdx())
        .u16(m_materialKey)
        .sendAndWait();
    advance().setExpendIdx(m_materialKey);
    payCoins(advance().getExpendMoney());
}

void CCardAdvance::cartoon() {
    removeAllChildren();
    playAuraReveal(this, [this](Node* aura) {
        // The aura shrinks to nothing in the same 0.2 s in which `showAdvanced` grows the halo, so
        // one gives way to the other.
        animate(aura, scaleBy(0.2F, 0));
        showAdvanced();
    });
}

// The icon is a child of the halo and the stage a child of the icon, so scaling the halo from a
// tenth to full size carries both along.
void CCardAdvance::showAdvanced() {
    Node* halo = place(this, sprite(kHalo), {480, 350}, {.scale = 0.1F});
    animate(halo, scaleTo(0.2F, 1));
    Node* icon = place(halo, pGetEffectIcon(m_target.quality, m_target.effectIcon), {212, 210});
    // One is added because `m_target` dates from before the advance: a target at +2 shows +3.
    Node* stage = bitmapLabel(strFormat("+%d", m_target.stage + 1), "fonts/font-num2.fnt");
    place(icon, stage, {79, 67}, {.z = 1, .tag = kStageTag, .anchor = anchor::kRight, .scale = 0.4F});
    animate(stage, repeatForever(sequence(fadeOut(1), fadeIn(0.3F))));
    // `cartoon` removed the home button with everything else, so this is the way out of the
    // result.
    after(0.1F, [this] {
        place(
            this,
            getButton({"ui/buttonGreen1.png"}, exitScreen, {.caption = text("P_QUEDING"), .priority = kButtonPriority}),
            {485, 69});
    });
}

}  // namespace tavik
