/*
 * Composes effects and music from notes and noise on a track and returns them as MP3. An effect is
 * a short function, found by its style, that fills a track of the wanted length. Music is built
 * bar by bar from a mood: an accompaniment, and a tune whose turns are chosen by dice seeded from
 * the layer. Pitches count twelve to the octave, and the music picks them as steps of a five-note
 * scale.
 */
#include "painter/Sound.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "painter/Dice.h"
#include "painter/Track.h"

namespace tavik::painter {
namespace {

constexpr double kEffectPeak = 0.55;
constexpr double kMusicPeak = 0.4;

const Voice kZither{{{1, 1}, {2, 0.45}, {3, 0.25}, {4, 0.1}, {5, 0.05}}};
const Voice kBell{{{1, 1}, {2, 0.3}, {3.01, 0.12}, {4.2, 0.07}}};
const Voice kFlute{{{1, 1}, {2, 0.16}, {3, 0.06}}, 0.07};
const Voice kHorn{{{1, 1}, {2, 0.6}, {3, 0.45}, {4, 0.25}, {5, 0.12}}, 0.025};
const Voice kPad{{{1, 1}, {1.004, 0.7}, {2, 0.2}}, 0.6};
const Voice kMetal{{{1, 1}, {1.48, 0.6}, {2.09, 0.5}, {2.76, 0.35}, {3.92, 0.2}}};
const Voice kWood{{{1, 1}, {2.6, 0.3}}, 0.001, -3};
const Voice kDrum{{{1, 1}, {1.6, 0.4}, {2.3, 0.15}}, 0.002, -12};

/// Notes one after the other in the first half of the track, each ringing on to its end.
void run(Track& track, const Voice& voice, std::initializer_list<double> pitches) {
    double start = 0;
    for (const double pitch : pitches) {
        track.note(voice, start, track.seconds() - start, pitch);
        // Four notes in a track of 0.8 seconds start at 0, 0.1, 0.2 and 0.3, and each lasts until
        // 0.8.
        start += track.seconds() / 2 / static_cast<double>(pitches.size());
    }
}

// A drum note under a burst of noise that stops after 70% of the track. The hit and the boom
// differ only in the two parameters.
void thump(Track& track, double pitch, double brightness) {
    track.note(kDrum, 0, track.seconds(), pitch);
    track.noise(0, track.seconds() * 0.7, brightness, 0.02, 1.2);
}

// Each function gets an empty track and takes its timing from the track's length, so one style
// serves short and long sounds alike. Only the click stops at 0.07 seconds however long the track
// is.
const std::map<std::string, void (*)(Track&)> kEffects{
    {"click", [](Track& t) { t.note(kWood, 0, std::min(t.seconds(), 0.07), 19); }},
    {"chime",
     [](Track& t) {
         run(t, kBell, {16, 21});
     }},
    {"coin",
     [](Track& t) {
         run(t, kBell, {31, 36, 33, 36});
     }},
    {"fanfare",
     [](Track& t) {
         run(t, kHorn, {-5, 0, 4, 7, 12});
     }},
    {"levelup",
     [](Track& t) {
         run(t, kBell, {0, 4, 7, 12, 16, 19, 24});
     }},
    {"magic",
     [](Track& t) {
         run(t, kBell, {14, 21, 19, 26, 24, 31, 33});
     }},
    {"heal",
     [](Track& t) {
         run(t, kFlute, {12, 16, 19, 24});
     }},
    {"fail",
     [](Track& t) {
         run(t, kZither, {4, 0, -3, -8});
     }},
    {"open",
     [](Track& t) {
         run(t, kZither, {0, 2, 4, 7, 9, 12, 14, 16});
     }},
    {"gong", [](Track& t) { run(t, kMetal, {-12}); }},
    {"forge",
     [](Track& t) {
         run(t, kMetal, {19, 19, 24});
     }},
    {"drum",
     [](Track& t) {
         run(t, kDrum, {-12, -12, -9, -14});
     }},
    {"whoosh", [](Track& t) { t.noise(0, t.seconds(), 0.03, 0.3); }},
    {"slash",
     [](Track& t) {
         t.noise(0, t.seconds() * 0.6, 0.15, 0.6);
         // The ring enters after a quarter of the track, while the noise is still going, and ends
         // at 95% of it.
         t.note(kMetal, t.seconds() * 0.25, t.seconds() * 0.7, 28, 0.1);
     }},
    {"hit", [](Track& t) { thump(t, -6, 0.4); }},
    {"boom", [](Track& t) { thump(t, -19, 0.12); }},
};

struct Mood {
    // Seconds per beat: 0.42 makes a bar of 1.68 seconds.
    double beat;
    /// The step of the scale that feels like home: 0 sounds major, -1 minor.
    int home;
    // Refers to one of the voices above, which live as long as the program.
    const Voice& lead;
    // Adds drum and noise to the accompaniment, and also makes the tune quieter, 0.26 instead of
    // 0.42.
    bool drums;
};

const std::map<std::string, Mood> kMoods{{"calm", {0.78, 0, kFlute, false}},
                                         {"bright", {0.55, 0, kZither, false}},
                                         {"battle", {0.42, -1, kHorn, true}},
                                         {"mystic", {0.9, -1, kBell, false}}};

constexpr int kBeatsInBar = 4;
constexpr int kBarsInPhrase = 4;

/// The pitch of a step of the five-note scale, in which any notes sound well together.
double pentatonic(int step) {
    constexpr std::array kScale{0, 2, 4, 7, 9};
    // Rounds down and not towards zero, so that the index stays between 0 and 4 for negative
    // steps. Step -1 lies in octave -1 at index 4 and gives -3; step 7 gives 16.
    const int octave = static_cast<int>(std::floor(step / 5.0));
    return 12 * octave + kScale[static_cast<std::size_t>(step - 5 * octave)];
}

// The two long notes last six beats in a bar of four, so they overlap the next bar and hide the
// change.
void accompany(Track& track, const Mood& mood, double start, int root) {
    track.note(kPad, start, mood.beat * 6, pentatonic(root - 5), 0.3);
    track.note(kPad, start, mood.beat * 6, pentatonic(root - 2), 0.2);
    double time = start;
    // Eight steps of half a beat fill exactly one bar, rising from below the root and falling
    // back.
    for (const int step : {-5, -2, 0, 2, 3, 2, 0, -2}) {
        track.note(kZither, time, mood.beat * 2, pentatonic(root + step), 0.17);
        if (mood.drums) {
            track.noise(time, 0.06, 0.7, 0.5, 0.12);
        }
        time += mood.beat / 2;
    }
    if (mood.drums) {
        // Counted in beats from the start of the bar, the first one accented.
        for (const double beat : {0.0, 1.5, 2.0, 3.0, 3.5}) {
            track.note(kDrum, start + beat * mood.beat, 0.3, -15, beat == 0 ? 0.8 : 0.45);
        }
    }
}

/// One bar of a tune that wanders by small steps; the last bar of a phrase comes to rest.
void sing(Track& track, const Mood& mood, double start, int root, bool rests, Dice dice) {
    // Each rhythm adds up to four beats, as does the resting one below. A new one must do so too,
    // or the tune would drift from the accompaniment, and the dice must then be thrown for the new
    // count.
    static const std::vector<std::vector<double>> kRhythms{
        {1, 0.5, 0.5, 2}, {1.5, 0.5, 1, 1}, {0.5, 0.5, 1, 1, 1}, {1, 1, 2}, {2, 1, 0.5, 0.5}};
    const std::vector<double> rhythm =
        rests ? std::vector{0.5, 0.5, 3.0} : kRhythms[static_cast<std::size_t>(dice.below(5))];
    // The resting bar starts at home + 7 and only steps down, so its long third note falls on home
    // + 5, the home note an octave higher. With home 0 the pitches are 16, 14 and 12. Other bars
    // start one octave above the root or three steps higher.
    int step = rests ? mood.home + 7 : root + 5 + 3 * dice.below(2);
    for (const double beats : rhythm) {
        // Each note sounds one beat beyond its share of the rhythm, so that it runs into the next.
        track.note(mood.lead, start, (beats + 1) * mood.beat, pentatonic(step), mood.drums ? 0.26 : 0.42);
        start += beats * mood.beat;
        step += rests || dice.below(2) == 0 ? -1 : 1;
    }
}

Track composeMusic(const Layer& layer, double seconds) {
    layer.allowOnly("calm bright battle mystic seed pitch");
    // If a layer names several moods, the first in alphabetical order counts; if it names none, it
    // is calm.
    const auto named = std::ranges::find_if(kMoods, [&layer](const auto& mood) { return layer.has(mood.first); });
    const Mood& mood = named == kMoods.end() ? kMoods.at("calm") : named->second;
    const double barLength = mood.beat * kBeatsInBar;
    // Rounds to whole phrases, at least one, so the music can be longer or shorter than asked.
    // Calm has bars of 3.12 seconds: 60 seconds are 4.8 phrases, rounded to 5, which makes 20 bars
    // and 62.4 seconds.
    const int bars = kBarsInPhrase * std::max(1, static_cast<int>(std::lround(seconds / barLength / kBarsInPhrase)));
    Track track(bars * barLength, true, layer.number("pitch", 0));
    // Repeats after two phrases. Both open with the roots 0 and -1, which the returning theme
    // needs to sound the same each time.
    constexpr std::array kRoots{0, -1, 1, 0, 0, -1, -2, 0};
    for (int bar = 0; bar < bars; ++bar) {
        const int root = mood.home + kRoots[static_cast<std::size_t>(bar) % kRoots.size()];
        const int inPhrase = bar % kBarsInPhrase;
        // Every phrase opens with the same two bars, so that the ear finds a theme.
        const int motif = inPhrase < 2 ? inPhrase : bar;
        accompany(track, mood, bar * barLength, root);
        // The motif is the only part of the seed that changes from bar to bar. The factor keeps
        // neighbouring seeds from sharing dice as long as the motif stays below 100.
        sing(track, mood, bar * barLength, root, inPhrase == kBarsInPhrase - 1, Dice(layer.seed() * 100 + motif));
    }
    track.echo(mood.beat * 0.75, 0.25);
    return track;
}

}  // namespace

std::string composeSound(const Entry& entry) {
    const Layer& layer = entry.layers.front();
    if (layer.style == "music") {
        return composeMusic(layer, toNumber(entry.size)).mp3(kMusicPeak);
    }
    const auto effect = kEffects.find(layer.style);
    if (effect == kEffects.end()) {
        throw ContentError(fmt::format("there is no sound style '{}'", layer.style));
    }
    // Checked once the style is known, so an unknown style is reported before a wrong option.
    layer.allowOnly("pitch");
    Track track(toNumber(entry.size), false, layer.number("pitch", 0));
    effect->second(track);
    // Comes after the notes, so that it works on the finished effect.
    track.echo(0.07, 0.18);
    return track.mp3(kEffectPeak);
}

}  // namespace tavik::painter
