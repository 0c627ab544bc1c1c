/*
 * Drives the engine by hand, without a window loop, and checks touches, actions, timers, scene
 * changes, tables and the slider. The fixture puts a scene on stage, and each test then steps the
 * director by chosen times and feeds touches in directly. Probes and note actions append letters
 * to one shared string, so a single comparison checks both what ran and in which order.
 */
#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Slider.h"
#include "engine/TableView.h"

namespace tavik {
namespace {

// Notes its touches and ticks in a shared log.
class Probe : public Layer {
public:
    Probe(std::string& log, char name) : m_log(log), m_name(name) {}

    bool ccTouchBegan(const Touch&) override {
        m_log += m_name;
        return true;
    }
    void ccTouchEnded(const Touch&) override { tick(); }
    // The reaction runs before the letter is logged, so the probe must still be alive when its
    // reaction returns, whatever that removed.
    void tick() {
        if (reaction) {
            reaction();
        }
        m_log += static_cast<char>(std::toupper(m_name));
    }

    std::function<void()> reaction;

private:
    std::string& m_log;
    char m_name;
};

class EngineScene : public testing::Test {
protected:
    EngineScene() {
        director().runWithScene(scene);
        frames(1);
    }

    // At the default step 40 frames make one second, and 4 frames make 0.1.
    static void frames(int count, float seconds = 0.025f) {
        while (count-- > 0) {
            director().step(seconds);
        }
    }
    static void tap(Point point = {}) {
        touches().began(point);
        touches().ended(point);
    }
    Probe* probe(char name, Node* parent = nullptr) { return place(parent ? parent : scene, make<Probe>(log, name)); }
    Action note(char mark) {
        return call([this, mark] { log += mark; });
    }
    std::string takeLog() { return std::exchange(log, {}); }

    Scene* scene = make<Scene>();
    std::string log;
};

TEST_F(EngineScene, TouchesGoByPriorityThenLastRegisteredAndStopAtASwallower) {
    probe('d')->claimTouches(5);
    probe('c')->claimTouches(0);
    Probe* b = probe('b');
    b->claimTouches(0, false);
    probe('a')->claimTouches(-1, false);
    probe('x')->setTouchEnabled(true);
    tap();
    // The order is a at -1, then b before c at 0, since b registered later. Only c swallows, which
    // keeps the touch from d at 5; x logs nothing either.
    EXPECT_EQ(takeLog(), "abcABC");

    // The probe registered while a touch is ending takes no part in that touch. The next tap
    // reaches it first, at -9, and goes no further.
    b->reaction = [this] { probe('n')->claimTouches(-9); };
    tap();
    tap();
    EXPECT_EQ(takeLog(), "abcABCnN");
}

TEST_F(EngineScene, ACallbackMayRemoveItsOwnScreenAndGoOn) {
    const Weak<Layer> screen = place(scene, plainLayer());
    Probe* button = probe('a', screen);
    button->claimTouches(0);
    button->reaction = [&] {
        // This drops the screen that holds the button whose reaction is running. Both must last
        // until the touch is over, and be gone by the check after the tap.
        scene->removeAllChildren();
        EXPECT_TRUE(screen);
    };
    frames(1);

    tap();
    EXPECT_FALSE(screen);
    tap();
    EXPECT_EQ(log, "aA");
}

TEST_F(EngineScene, RemovalStopsPendingCallsButNotTheInstantStepsRightBehindIt) {
    Probe* node = probe('a');
    // The delay behind the notes ends the run of instant steps, so x is lost. The second sequence
    // and the timer fall due at the same 0.05 s and are lost with the node.
    node->run(sequence(delay(0.05f), removeSelf(), note('1'), note('2'), delay(0.01f), note('x')));
    node->run(sequence(delay(0.05f), note('y')));
    node->schedule(&Probe::tick, 0.05f);
    frames(10);
    EXPECT_EQ(log, "12");
}

TEST_F(EngineScene, SequencesCarryTimeOverAndReadTheirStartValueAtTheirTurn) {
    Probe* node = probe('a');
    const Action grow = scaleBy(0.1f, 2);
    node->run(sequence(moveTo(0.1f, {10, 0}), note('1'), repeat(note('2'), 2), spawn(grow, moveBy(1, {100, 0})),
                       grow.reverse()));
    // One step of 0.6 s spends 0.1 on the first move, nothing on the notes, and leaves 0.5 for the
    // spawn. The second move starts from 10, not 0, and is half done: 10 + 50 = 60.
    frames(1, 0.6f);
    EXPECT_EQ(log, "122");
    EXPECT_NEAR(node->getPosition().x, 60, 0.01);
    EXPECT_EQ(node->getScale(), 2);
    frames(1, 5);
    EXPECT_EQ(node->getPosition().x, 110);
    EXPECT_EQ(node->getScale(), 1);

    node->run(repeatForever(note('e')));
    // An endless repeat of an instant action runs once a frame; otherwise the first step would
    // never return.
    frames(2);
    EXPECT_EQ(log, "122ee");
}

TEST_F(EngineScene, TimersWaitOffStageKeepTheirElapsedTimeAndNeverCatchUp) {
    const Ref<Probe> node = make<Probe>(log, 'a');
    node->schedule(&Probe::tick, 1);
    frames(80);
    scene->addChild(node);
    frames(20);
    EXPECT_EQ(log, "");
    // The new interval keeps the 0.5 s already waited on stage, so 4 more frames reach 0.6. The 2
    // s off stage counted for nothing.
    node->schedule(&Probe::tick, 0.6f);
    frames(4);
    EXPECT_EQ(takeLog(), "A");
    frames(1, 10);
    EXPECT_EQ(takeLog(), "A");

    node->unscheduleAll();
    // Two repeats come on top of the first call, which makes three in all.
    node->schedule(&Probe::tick, 0.1f, {.repeat = 2, .delay = 0});
    frames(1);
    EXPECT_EQ(log, "A");
    frames(40);
    EXPECT_EQ(takeLog(), "AAA");

    node->reaction = [&] { node->scheduleOnce(&Probe::tick, 0); };
    node->scheduleOnce(&Probe::tick, 0);
    frames(3);
    EXPECT_EQ(log, "AAA");
}

TEST_F(EngineScene, AFadeBlocksTouchesAndEntersTheNewSceneHalfWay) {
    auto* next = make<Scene>();
    probe('n', next)->claimTouches(0);
    probe('o')->claimTouches(0);
    director().replaceScene(next, 1);
    frames(1, 0.25f);
    EXPECT_FALSE(next->isOnStage());
    tap();
    // The fade stands at 0.75 s here: the new scene runs, but touches stay blocked until the full
    // second.
    frames(2, 0.25f);
    EXPECT_EQ(director().getRunningScene(), next);
    tap();
    frames(1, 0.25f);
    tap();
    EXPECT_EQ(log, "nN");
}

// Asks for another scene as it leaves the stage.
class Leaver : public Node {
public:
    void onExit() override {
        Node::onExit();
        director().replaceScene(make<Scene>());
    }
};

TEST_F(EngineScene, AfterAShutDownTheNextSceneRunsAndOneAskedForOnTheWayOutDoesNot) {
    place(scene, make<Leaver>());
    director().shutDown();
    frames(2);
    EXPECT_TRUE(director().hasEnded());
    EXPECT_EQ(director().getRunningScene(), nullptr);

    const Ref<Scene> next = make<Scene>();
    probe('n', next)->scheduleOnce(&Probe::tick, 0);
    director().runWithScene(next);
    frames(3);
    EXPECT_FALSE(director().hasEnded());
    EXPECT_EQ(director().getRunningScene(), next);
    EXPECT_EQ(log, "N");
}

TEST_F(EngineScene, ALayerIsPlacedByItsCornerAndScalesAboutItsCentre) {
    Layer* layer = place(scene, plainLayer(), {10, 20}, {.scale = 0.5f});
    // The unscaled layer is 960 by 640, so its centre lies at (490, 340). Half the size about that
    // point starts at (250, 180).
    EXPECT_EQ(layer->worldBox(), Rect(250, 180, 480, 320));
    Node* turned = place(scene, make<Node>(), {100, 100}, {.rotation = 90.0f});
    EXPECT_NEAR(turned->convertToWorld({0, 10}).x, 110, 0.001);
}

struct Rows : TableDataSource, TableDelegate {
    Size cellSizeForTable(TableView*) override { return {100, 50}; }
    int numberOfCellsInTableView(TableView*) override { return count; }
    TableCell* tableCellAtIndex(TableView* table, int index) override {
        filled += std::to_string(index);
        return table->emptyCell();
    }
    void tableCellTouched(TableView*, TableCell* cell) override { tapped += std::to_string(cell->getIdx()); }

    int count = 8;
    std::string filled;
    std::string tapped;
};

TEST_F(EngineScene, TablesOpenAtTheirStartAndFillOnlyWhatComesIntoView) {
    Rows rows;
    TableView* table = place(scene, tableView(&rows, {100, 100}, {.fill = FillOrder::TopDown, .delegate = &rows}));
    // Eight rows of 50 are 400 high, so showing the top in a view of 100 takes an offset of 100 -
    // 400.
    EXPECT_EQ(table->getContentOffset(), Point(0, -300));
    EXPECT_EQ(rows.filled, "01");

    tap({50, 90});
    touches().began({50, 10});
    touches().moved({50, 70});
    touches().moved({50, 70});
    touches().ended({50, 70});
    frames(40);
    // The drag moved the list by 60 to -240, so the same point now lies 70 below the top of the
    // content, in row 1.
    tap({50, 90});
    EXPECT_EQ(rows.tapped, "01");
    EXPECT_EQ(rows.filled, "0123");
    EXPECT_FALSE(table->cellAtIndex(0));
    table->reloadData();
    EXPECT_EQ(table->getContentOffset(), Point(0, -240));

    table->setContentOffset({0, 500});
    EXPECT_EQ(table->getContentOffset().y, 500);
    tap({50, 50});
    frames(40);
    EXPECT_EQ(table->getContentOffset().y, 0);

    // A touch that begins on a cell and does not drag is a tap, wherever it is lifted.
    rows.tapped.clear();
    touches().began({95, 75});
    touches().moved({103, 75});
    touches().ended({103, 75});
    EXPECT_EQ(rows.tapped, "6");  // the list rests at its foot

    rows.count = 1;
    EXPECT_EQ(tableView(&rows, {100, 200}, {.fill = FillOrder::TopDown})->getContentOffset().y, 150);
    EXPECT_EQ(tableView(&rows, {100, 20})->getContentOffset().y, -30);
}

TEST_F(EngineScene, ASliderClampsToBothRangesAndAlwaysReports) {
    auto* slider = place(scene, make<Slider>(colourLayer({}, 0, {200, 20}), nullptr, nullptr), {100, 10});
    slider->setMinimum(1);
    slider->setMaximum(11);
    slider->setMaximumAllowed(8);
    slider->onValueChanged([this](float value) { log += std::to_string(static_cast<int>(value)); });
    slider->setValue(-3);
    slider->setValue(1);
    tap({100, 10});
    tap({199, 10});
    slider->setMaximum(1);
    slider->setValue(0);
    // The taps give 6, the middle of 1 to 11, and 8, the allowed maximum. Lowering the maximum to
    // 1 reports 1 and pushes the minimum to 0, yet setting 0 still reports 1.
    EXPECT_EQ(log, "116811");
    EXPECT_EQ(slider->getMinimum(), 0);
}

}  // namespace
}  // namespace tavik
