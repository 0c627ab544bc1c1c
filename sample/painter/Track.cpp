/*
 * Mixes notes, filtered noise and echoes into one buffer of float samples and encodes it as a mono
 * MP3 with LAME. The constructor fixes the length, and all later sound goes through add, which
 * wraps round in a looping track and drops what runs past the end in any other. An echo repeats
 * only what has been mixed before it, so the order of calls matters. Encoding works on a copy, so
 * the track itself stays as it was.
 */
#include "painter/Track.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <numbers>

#include "painter/Dice.h"
#include "painter/Source.h"

namespace tavik::painter {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kKilobits = 64;
constexpr double kMiddleC = 261.63;
// In seconds. The limit also keeps the int arithmetic in encode from overflowing: 300 * 44100 * 5
// is about 66 million.
constexpr double kLongestTrack = 300;

std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(seconds * kSampleRate);
}

std::string encode(const std::vector<float>& samples) {
    // LAME fills tables shared by all its encoders whenever one starts.
    static std::mutex oneAtATime;
    // Held until the function returns, so tracks encoded on several threads take turns.
    const std::scoped_lock lock(oneAtATime);
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), lame_close);
    lame_set_num_channels(lame.get(), 1);
    lame_set_in_samplerate(lame.get(), kSampleRate);
    lame_set_out_samplerate(lame.get(), kSampleRate);
    lame_set_brate(lame.get(), kKilobits);
    lame_set_quality(lame.get(), 7);
    // The tag would put a placeholder frame at the front that has to be filled in after encoding.
    lame_set_bWriteVbrTag(lame.get(), 0);
    const int count = static_cast<int>(samples.size());
    const int room = count * 5 / 4 + 2 * 7200;  // the worst case that LAME documents, and as much again to flush
    std::vector<unsigned char> bytes(static_cast<std::size_t>(room));
    // A failed setup becomes -1, so it shares the check below with the encoder's own negative
    // error codes.
    const int size =
        lame_init_params(lame.get()) < 0
            ? -1
            : lame_encode_buffer_ieee_float(lame.get(), samples.data(), samples.data(), count, bytes.data(), room);
    if (size < 0) {
        throw std::runtime_error("the MP3 encoder failed");
    }
    const int rest = lame_encode_flush(lame.get(), bytes.data() + size, room - size);
    return {bytes.begin(), bytes.begin() + size + std::max(rest, 0)};
}

}  // namespace

Track::Track(double seconds, bool loops, double transpose) : m_loops(loops), m_transpose(transpose) {
    // The lower limit also keeps m_samples from being empty, which the modulo in add and the
    // minmax in mp3 rely on.
    if (seconds < 0.01 || seconds > kLongestTrack) {
        throw ContentError("a sound lasts from a hundredth of a second to five minutes");
    }
    m_samples.resize(samplesIn(seconds));
}

double Track::seconds() const {
    return static_cast<double>(m_samples.size()) / kSampleRate;
}

void Track::add(std::size_t index, double value) {
    if (m_loops || index < m_samples.size()) {
        m_samples[index % m_samples.size()] += static_cast<float>(value);
    }
}

void Track::note(const Voice& voice, double start, double length, double pitch, double level) {
    const std::size_t first = samplesIn(start), count = samplesIn(length);
    const auto steps = static_cast<double>(count);
    // The factor by which the frequency changes per sample. Over the whole note it multiplies up
    // to 2^(slide / 12), so a slide of 12 ends an octave higher.
    const double bend = std::exp2(voice.slide / 12 / steps);
    double damping = 3;
    for (const auto [ratio, strength] : voice.overtones) {
        double step = 2 * std::numbers::pi * kMiddleC * ratio * std::exp2((pitch + m_transpose) / 12) / kSampleRate;
        // The first overtone falls to e^-3, about 5%, by the end of the note and the second to
        // e^-4.6, about 1%.
        const double decay = std::exp(-damping / steps);
        double angle = 0, loudness = level * strength;
        for (std::size_t i = 0; i < count; ++i) {
            const auto done = static_cast<double>(i);
            // The smallest of three wins: full strength, the rise during the attack, and a
            // straight fall to zero over the last fifth of the note.
            const double envelope = std::min({1.0, done / (voice.attack * kSampleRate), 5 * (1 - done / steps)});
            add(first + i, std::sin(angle) * loudness * envelope);
            // The angle is summed up rather than computed from i, so the wave stays continuous
            // while its frequency slides.
            angle += step;
            step *= bend;
            loudness *= decay;
        }
        damping += 1.6;
    }
}

void Track::noise(double start, double length, double brightFrom, double brightTo, double level) {
    Dice dice(start * kSampleRate);
    const std::size_t count = samplesIn(length);
    // Noise that grows brighter swells for 45% of its length; other noise peaks after 2%, like a
    // blow.
    const double rise = brightTo > brightFrom ? 0.45 : 0.02;
    double once = 0, twice = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(count);
        const double brightness = std::lerp(brightFrom, brightTo, t);
        // Two low-pass filters in a row: each moves towards its input by the share `brightness`,
        // so low values give a dull rumble and 1 lets the noise through unchanged.
        once += brightness * (dice.between(-1, 1) - once);
        twice += brightness * (once - twice);
        const double envelope = t < rise ? t / rise : (1 - t) / (1 - rise);
        add(samplesIn(start) + i, twice / std::sqrt(brightness) * envelope * envelope * level);
    }
}

void Track::echo(double delay, double level) {
    // Repeats are taken from this copy, so they do not echo themselves. A level of 0.5 gives
    // strengths of 0.5, 0.25 and 0.125.
    const std::vector<float> dry = m_samples;
    for (int repeat = 1; repeat <= 3; ++repeat) {
        const double strength = std::pow(level, repeat);
        for (std::size_t i = 0; i < dry.size(); ++i) {
            add(i + samplesIn(delay * repeat), dry[i] * strength);
        }
    }
}

std::string Track::mp3(double peak) const {
    const auto [lowest, highest] = std::ranges::minmax(m_samples);
    // The tiny floor keeps a silent track from dividing by zero.
    const double gain = peak / std::max({-lowest, highest, 1e-6f});
    // A loop fades for only 10 ms, enough to soften its seam, while a 3 second sound fades over
    // its last half second.
    const double fade = m_loops ? 0.01 : seconds() / 6;
    std::vector<float> samples = m_samples;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double left = static_cast<double>(samples.size() - i) / kSampleRate;
        samples[i] *= static_cast<float>(gain * std::min(1.0, left / fade));
    }
    return encode(samples);
}

}  // namespace tavik::painter
