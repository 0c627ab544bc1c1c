// Plays the real game, drawing every frame offscreen, and reports what the frames cost. The game is made of
// singletons, so the benchmarks are stretches of one visit and run once each.
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <thread>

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

using Milliseconds = std::chrono::duration<double, std::milli>;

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

// What the allocator hands out, as against what the process holds.
double heapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

// The longest frame of one screen: its time on the clock, and the main thread's processor time in it, which the
// load of the machine sways less.
struct Longest {
    double wall = 0;
    double mainThread = 0;
};

// Draws and times every frame for as long as it lives.
class FrameMeter {
public:
    explicit FrameMeter(benchmark::State& state, bool perScreen = false) : m_state(state), m_perScreen(perScreen) {
        g_game->wrapFrames([this](const auto& runFrame) { measure(runFrame); });
    }

    ~FrameMeter() {
        g_game->wrapFrames({});
        std::ranges::sort(m_own);
        const double own = m_own.at(m_own.size() * 99 / 100);
        const double drawing = m_drawing / static_cast<double>(std::max(m_drawn, 1L));
        const auto longest =
            std::ranges::max_element(m_longest, {}, [](const auto& screen) { return screen.second.wall; });
        m_state.counters = {{"own_p99_ms", own},
                            {"gl_cpu_ms", drawing},
                            {"own_percent", 100 * own / drawing},
                            {"longest_ms", longest->second.wall},
                            {"longest_main_cpu_ms", longest->second.mainThread}};
        if (m_stillFrames > 0) {
            const double interval = 1e3 * director().getFrameInterval();
            m_state.counters["still_frames"] = static_cast<double>(m_stillFrames);
            m_state.counters["still_core_percent"] = 100 * m_still / static_cast<double>(m_stillFrames) / interval;
        }
        m_state.SetLabel("longest on " + longest->first);
        if (m_perScreen) {
            std::cout << "The longest frame of each screen, in milliseconds: on the clock, of the main thread\n";
            for (const auto& [screen, frame] : m_longest) {
                std::cout << fmt::format("{:32} {:6.1f} {:6.1f}\n", screen, frame.wall, frame.mainThread);
            }
        }
    }

private:
    void measure(const std::function<void()>& runFrame) {
        const double start = milliseconds(CLOCK_MONOTONIC);
        const double ownStart = milliseconds(CLOCK_THREAD_CPUTIME_ID);
        runFrame();
        director().buildFrame(m_frame, 1);
        // The window draws a frame equal to the last one no more, so a still screen costs this alone.
        if (m_frame == m_last) {
            m_still += milliseconds(CLOCK_THREAD_CPUTIME_ID) - ownStart;
            ++m_stillFrames;
        }
        m_own.push_back(milliseconds(CLOCK_THREAD_CPUTIME_ID) - ownStart);

        const double drawingStart = milliseconds(CLOCK_PROCESS_CPUTIME_ID);
        if (g_game->window().drawWhenReady(m_frame)) {
            m_drawing += milliseconds(CLOCK_PROCESS_CPUTIME_ID) - drawingStart;
            ++m_drawn;
            m_last = m_frame;
        } else {
            // The window waits out the frame's interval too; without that the pictures would seem to take no time.
            const double interval = 1e3 * director().getFrameInterval();
            std::this_thread::sleep_for(Milliseconds(interval - (milliseconds(CLOCK_MONOTONIC) - start)));
        }
        const auto& screens = director().getRunningScene()->getChildren();
        Longest& longest = m_longest[screens.empty() ? "nothing" : stage::className(*screens.back())];
        if (const double took = milliseconds(CLOCK_MONOTONIC) - start; took > longest.wall) {
            longest = {took, milliseconds(CLOCK_THREAD_CPUTIME_ID) - ownStart};
        }
    }

    benchmark::State& m_state;
    bool m_perScreen;
    DrawList m_frame;
    DrawList m_last;
    std::vector<double> m_own;
    double m_still = 0;
    long m_stillFrames = 0;
    double m_drawing = 0;
    long m_drawn = 0;
    std::map<std::string, Longest> m_longest;
};

void goHome() {
    scene().replaceMainTown();
    awaitTown(*g_game);
}

// The boss of the last area, whose six foes meet a full line-up.
void fightOnce() {
    constexpr int kArea = 1004;
    g_game->server().patch(R"({"stamina": 120, "exp": 0, "road": {"tries": null, "task": 0}})");
    player().stamina = 120;
    scene().setFightModele(FightMode::Automatic);
    request(Request::StageList).u32(kArea).sendAndWait();
    g_game->until("CTollgateListLayer");
    g_game->settle();
    // Once its boss is beaten, the list of a cleared area offers the next challenge first.
    if (g_game->sees("CNextTollgate")) {
        g_game->tap("@J_BACK");
        g_game->untilGone("CNextTollgate");
    }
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
    const double heapBefore = heapMegabytes();
    while (state.KeepRunning()) {
        round();
    }
    const double busy = residentMegabytes();
    const double after = restedMegabytes();
    state.counters = {{"resident_mb_before", before},
                      {"resident_mb_busy", busy},
                      {"resident_mb_after", after},
                      {"heap_mb_before", heapBefore},
                      {"heap_mb_after", heapMegabytes()}};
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
        const FrameMeter meter(state, true);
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
