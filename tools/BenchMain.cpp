// Plays the real game, drawing every frame offscreen, and reports what the frames cost. The game is made of
// singletons, so the benchmarks are stretches of one visit and run once each.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <iostream>
#include <sstream>

#include "core/MainScene.h"
#include "data/User.h"
#include "drive/Driver.h"
#include "drive/Script.h"
#include "engine/Desktop.h"
#include "engine/Log.h"
#include "net/Request.h"
#include "support/Town.h"

namespace tavik {
namespace {

Driver* g_game = nullptr;

double milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double residentMegabytes() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(getpagesize()) / (1 << 20);
}

// Draws and times every frame for as long as it lives.
class FrameMeter {
public:
    explicit FrameMeter(benchmark::State& state) : m_state(state) {
        g_game->wrapFrames([this](const auto& runFrame) { measure(runFrame); });
    }

    ~FrameMeter() {
        g_game->wrapFrames({});
        std::ranges::sort(m_own);
        const double own = m_own.at(m_own.size() * 99 / 100);
        const double drawing = m_drawing / static_cast<double>(m_own.size());
        m_state.counters = {{"own_p99_ms", own},
                            {"gl_cpu_ms", drawing},
                            {"own_percent", 100 * own / drawing},
                            {"longest_ms", m_longest}};
        m_state.SetLabel("longest on " + m_longestOn);
    }

private:
    void measure(const std::function<void()>& runFrame) {
        const double start = milliseconds(CLOCK_MONOTONIC);
        const double ownStart = milliseconds(CLOCK_THREAD_CPUTIME_ID);
        runFrame();
        director().buildFrame(m_frame, 1);
        m_own.push_back(milliseconds(CLOCK_THREAD_CPUTIME_ID) - ownStart);

        const double drawingStart = milliseconds(CLOCK_PROCESS_CPUTIME_ID);
        g_game->window().draw(m_frame);
        m_drawing += milliseconds(CLOCK_PROCESS_CPUTIME_ID) - drawingStart;
        if (const double took = milliseconds(CLOCK_MONOTONIC) - start; took > m_longest) {
            const auto& screens = director().getRunningScene()->getChildren();
            m_longest = took;
            m_longestOn = screens.empty() ? "nothing" : stage::className(*screens.back());
        }
    }

    benchmark::State& m_state;
    DrawList m_frame;
    std::vector<double> m_own;
    double m_drawing = 0;
    double m_longest = 0;
    std::string m_longestOn;
};

void goHome() {
    scene().replaceMainTown();
    awaitTown(*g_game);
}

// The boss of a late area, against a full line-up.
void fightOnce() {
    constexpr int kArea = 1003;
    g_game->server().patch(R"({"stamina": 120, "exp": 0, "road": {"tries": null}})");
    player().stamina = 120;
    scene().setFightModele(FightMode::Automatic);
    request(Request::StageList).u32(kArea).sendAndWait();
    g_game->until("CTollgateListLayer");
    g_game->tap("ui/zhan.png");
    g_game->until("CFightSummary", 600);
}

void loading(benchmark::State& state) {
    // The graphics driver compiles its shaders for the first frame of the process, which is the splash.
    g_game->wait(0.2f);
    g_game->window().capture();
    while (state.KeepRunning()) {
        const FrameMeter meter(state);
        g_game->tap("ui/startgame.png");
        awaitTown(*g_game);
    }
}

void town(benchmark::State& state) {
    while (state.KeepRunning()) {
        const FrameMeter meter(state);
        g_game->wait(20);
    }
    state.counters["resident_mb"] = residentMegabytes();
}

void sixAgainstSix(benchmark::State& state) {
    while (state.KeepRunning()) {
        const FrameMeter meter(state);
        fightOnce();
    }
    goHome();
}

void fullBackpack(benchmark::State& state) {
    openFunction(*g_game, TownId::Backpack);
    while (state.KeepRunning()) {
        const FrameMeter meter(state);
        g_game->wait(20);
    }
    goHome();
}

void longVisit(benchmark::State& state) {
    const auto drawNow = [] { g_game->window().capture(); };
    const auto round = [&] {
        fightOnce();
        drawNow();
        for (int screens = 0; screens < 20; screens += 2) {
            screens % 4 == 0 ? scene().replaceCard(LineupMode::Own) : scene().replaceAreaMap();
            g_game->wait(0.2f);
            drawNow();
            goHome();
            drawNow();
        }
    };
    // Long enough in the town for the renderer to let go of the other screens' pictures.
    const auto restedMegabytes = [&] {
        const FrameMeter drawing(state);
        g_game->wait(35);
        return residentMegabytes();
    };
    round();
    const double before = restedMegabytes();
    while (state.KeepRunning()) {
        round();
    }
    const double busy = residentMegabytes();
    const double after = restedMegabytes();
    state.counters = {{"resident_mb_before", before}, {"resident_mb_busy", busy}, {"resident_mb_after", after}};
    state.SetLabel("");
}

// Every screen as it opens. It starts from the launch, so it is run alone.
void tour(benchmark::State& state) {
    std::ifstream file(TAVIK_TOUR);
    std::stringstream script;
    for (std::string line; std::getline(file, line);) {
        script << (line.starts_with("shot ") ? "" : line) << '\n';
    }
    g_game->wait(0.2f);
    g_game->window().capture();
    while (state.KeepRunning()) {
        const FrameMeter meter(state);
        playScript(*g_game, script, std::cout);
    }
}

void add(const char* name, void (*stretch)(benchmark::State&), int times = 1) {
    benchmark::RegisterBenchmark(name, stretch)->Iterations(times)->Unit(benchmark::kSecond);
}

}  // namespace
}  // namespace tavik

int main(int argc, char** argv) {
    using namespace tavik;

    benchmark::Initialize(&argc, argv);
    const bool touring = argc == 2 && argv[1] == std::string_view("tour");
    if (argc > 1 && !touring) {
        std::cerr << "usage: tavik-bench [tour]\n";
        return EXIT_FAILURE;
    }
    setLogSink([](std::string_view) {});
    Driver game({.server = SampleServerOptions{.veteran = true}});
    g_game = &game;
    if (touring) {
        add("tour", tour);
    } else {
        game.server().prepareRole();
        add("loading", loading);
        add("town", town);
        add("sixAgainstSix", sixAgainstSix);
        add("fullBackpack", fullBackpack);
        add("1000 screens and 50 fights", longVisit, 50);
    }
    benchmark::RunSpecifiedBenchmarks();
}
