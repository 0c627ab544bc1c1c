/*
 * Draws the row of pits as a horizontal table and runs their clocks. Cells are built from the
 * mine's pit data, and a timer lowers the seconds stored in that same data and writes them into
 * the label it finds by tag. Taps are answered from the data and from the mine's screen, which
 * knows the sweeps it started itself. The free functions build the ore picture, the sweep and the
 * time text.
 */
#include "pvp/PitUI.h"

#include "core/MainScene.h"
#include "core/Ui.h"
#include "engine/Particles.h"
#include "net/Request.h"
#include "pvp/OreData.h"
#include "pvp/OreUI.h"
#include "widgets/Effects.h"
#include "widgets/ListView.h"

namespace tavik {
namespace {

constexpr int kPriority = 2;
constexpr int kTimeTag = 999;
constexpr Point kMiddle{53, 73};
constexpr auto kPitFrame = "ui/propsBg1.png";

COreData& mine() {
    return *COreData::Get();
}

bool isLocked(int number) {
    return mine().getLv() < mineLevelForPit(number);
}

// Without a record of the final pit there is no offer; the record must exist and not be open yet.
bool isForSale(int number) {
    return number == kFinalPit && mine().findPit(number) && !mine().findPit(number)->open;
}

// Scales each axis on its own to 80% of the pit frame, so proportions may change: a picture 100
// wide in a frame 120 wide gets 0.96. A null picture is handed back as it came.
template <class Picture>
Picture* fitIntoPit(Picture* picture) {
    if (const TexturePtr frame = textures::load(kPitFrame); frame && picture) {
        picture->setScaleX(0.8f * frame->size.width / picture->getContentSize().width);
        picture->setScaleY(0.8f * frame->size.height / picture->getContentSize().height);
    }
    return picture;
}

/// The burst goes on `burstHolder`, over the pit.
void markReady(Node* cell, Node* burstHolder) {
    place(cell, effectForever("selecticon"), kMiddle, {.z = 1});
    if (cell && burstHolder) {
        // The point goes through world space because the burst may hang on another node than the
        // cell, as it does when pitTimer passes the layer.
        const Point overPit = burstHolder->convertToLocal(cell->convertToWorld(kMiddle));
        place(burstHolder, particles("particles/baoxiang.plist"), overPit, {.z = 30});
    }
}

}  // namespace

Sprite* orePicture(std::string_view path) {
    return fitIntoPit(sprite(path));
}

// The sweep runs from `percent` to 0 by itself over the seconds left, apart from the ticks of
// pitTimer.
Progress* miningSweep(float percent, std::uint32_t secondsLeft) {
    Progress* sweep = fitIntoPit(progress("ui/time.png", percent, Fill::Anticlockwise));
    animate(sweep, progressTo(static_cast<float>(secondsLeft), 0));
    return sweep;
}

// Splits into whole minutes and the seconds over: 125 becomes 2 and 5.
std::string miningTimeText(std::uint32_t seconds) {
    return format("P_TIMEORE", seconds / 60, seconds % 60);
}

Label* miningTimeLabel(std::uint32_t seconds) {
    return getLabel(miningTimeText(seconds), 20, kWhite, {450, 60});
}

bool CPitUI::init() {
    Layer::init();
    m_table = listView({.view = {530, 150},
                        .cell = {106, 150},
                        .direction = Direction::Horizontal,
                        .order = FillOrder::TopDown,
                        .count = [] { return kPitCount; },
                        .fill = [this](TableCell* cell, int index) { _createCell(cell, index + 1); }});
    m_table->setBounceable(false);
    place(this, m_table.get(), {0, -10});
    // pitTimer takes one second off per call, so this interval must stay at 1.
    schedule(&CPitUI::pitTimer, 1);
    return true;
}

void CPitUI::reload() {
    m_table->reloadData();
}

void CPitUI::_createCell(Node* cell, int number) {
    const Node* frame = place(cell, sprite(kPitFrame), kMiddle);
    if (isForSale(number)) {
        place(cell, sprite("ui/xianshi.png"), kMiddle - Point{16, 0});
        place(cell, label("+1"), kMiddle + Point{20, 0});
    }
    if (isLocked(number)) {
        place(cell, sprite("ui/lock.png"), kMiddle);
    }
    const auto tap = [number] { _callbackPitBtn(number); };
    // The button has no picture and lies above the other nodes at the frame's size, so the whole
    // pit takes the tap whatever is drawn in it.
    place(cell, getButton(nullptr, tap, {.priority = kPriority, .size = sizeOf(frame)}), kMiddle, {.z = 1000});
    if (const PITDATA* pit = mine().findPit(number); pit && pit->oreId != 0) {
        addOre(cell, *pit);
    }
    // A pit ID left on the scene is announced by the first cell built and cleared there, so the
    // cells after it stay quiet.
    if (scene().getPitID() != 0) {
        if (COreUI* screen = scene().getOreUI()) {
            screen->playAnimation();
        }
        scene().setPitID(0);
    }
}

void CPitUI::addOre(Node* cell, const PITDATA& pit) {
    const OREDATA* ore = mine().findOre(pit.oreId);
    if (ore) {
        place(cell, orePicture(ore->picture), kMiddle);
    }
    // An ore that takes no time counts as ready too, which also keeps the division below from a
    // zero divisor.
    if (pit.secondsLeft == 0 || (ore && ore->seconds == 0)) {
        return markReady(cell, cell);
    }
    if (ore) {
        // With 150 of 600 seconds left the sweep starts at 25.
        const float percent = 100 * static_cast<float>(pit.secondsLeft) / static_cast<float>(ore->seconds);
        place(cell, miningSweep(percent, pit.secondsLeft), kMiddle);
    }
    // The tag lets pitTimer find this label again. It is added even if the ore has no table row.
    place(cell, miningTimeLabel(pit.secondsLeft), {53, -5}, {.z = 100, .tag = kTimeTag});
}

// Pit numbers start at 1 and table indices at 0. The walk ends at the first number without a pit.
// Skipping pits at 0 keeps the unsigned count from wrapping and marks a pit ready just once, on
// the tick from 1 to 0.
void CPitUI::pitTimer() {
    for (int number = 1; PITDATA* pit = mine().findPit(number); ++number) {
        if (!pit->open || pit->secondsLeft == 0) {
            continue;
        }
        --pit->secondsLeft;
        Node* cell = m_table->cellAtIndex(number - 1);
        // A pit that was empty when its cell was built has its time on the mine's screen instead.
        Label* time = cell ? cell->getChildByTag<Label>(kTimeTag) : nullptr;
        setText(time, miningTimeText(pit->secondsLeft));
        if (pit->secondsLeft == 0) {
            setShown(time, false);
            markReady(cell, this);
        }
    }
}

// The first case that fits wins: offer, lock, collect, then a prompt that tells why nothing can be
// collected. A pit started on this screen is ready when its sweep has ended, another when its data
// holds an ore with no seconds left.
void CPitUI::_callbackPitBtn(int number) {
    const PITDATA* pit = mine().findPit(number);
    const COreUI* screen = scene().getOreUI();
    if (!screen || scene().getFinalPitPanel()) {
        return;
    }
    if (isForSale(number)) {
        request(Request::FinalPitOffer).send();
    } else if (isLocked(number)) {
        prompt(format("KMCJ_XYKM%DJ", mineLevelForPit(number)));
    } else if (pit && (screen->hasSweepEnded(number) || (pit->oreId != 0 && pit->secondsLeft == 0))) {
        request(Request::CollectPit).u8(number).send();
    } else if (pit) {
        prompt(text(pit->oreId != 0 ? "KMCJ_CJZ" : "KMCJ_KCJ"));
    }
}

}  // namespace tavik
