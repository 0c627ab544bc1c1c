#pragma once

#include <string>
#include <vector>

namespace tavik::painter {

/// A timbre: overtones as multiples of the note's frequency, each dying away faster than the one before.
struct Voice {
    struct Overtone {
        double ratio;
        double level;
    };
    std::vector<Overtone> overtones;
    /// Seconds until it is at full strength.
    double attack = 0.004;
    /// Semitones by which the pitch slides during a note.
    double slide = 0;
};

/// Mono audio being mixed. Times are in seconds, pitches in semitones above middle C.
class Track {
public:
    /// What rings past the end of a looping track comes back in at its start.
    Track(double seconds, bool loops, double transpose);

    double seconds() const;
    void note(const Voice& voice, double start, double length, double pitch, double level = 1);
    /// Noise that swells and fades, its brightness (0 to 1) moving from one value to the other.
    void noise(double start, double length, double brightFrom, double brightTo, double level = 1);
    void echo(double delay, double level);
    /// Scaled so that its loudest moment reaches `peak`.
    std::string mp3(double peak) const;

private:
    void add(std::size_t index, double value);

    std::vector<float> m_samples;
    bool m_loops;
    double m_transpose;
};

}  // namespace tavik::painter
