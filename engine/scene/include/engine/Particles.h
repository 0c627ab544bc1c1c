#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/Plist.h"
#include "engine/Random.h"
#include "engine/Sprite.h"

namespace tavik {

// An emitter described by a plist. Live particles stay put when it moves.
class ParticleSystem : public Node {
public:
    ParticleSystem(std::string name, const Plist& description, TexturePtr texture);

    void setBlend(Blend blend) { m_blend = blend; }
    void setRemovedWhenDone(bool removed) { m_removedWhenDone = removed; }
    void setLifeVariance(float seconds) { m_life.variance = seconds; }

    void onEnter() override;
    void update(float seconds) override;
    void draw(Canvas& canvas) override;
    std::string describe() const override { return m_name; }

private:
    struct Range {
        float mean = 0;
        float variance = 0;
    };
    // Size, spin, red, green, blue and alpha: all that changes evenly over a particle's life.
    enum Trait { kSize, kSpin, kRed, kGreen, kBlue, kAlpha, kTraits };
    struct Particle {
        Point birthplace;  // the emitter's world position at the time
        Point position;
        Point velocity;
        float radial = 0;
        float tangential = 0;
        float age = 0;
        float life = 0;
        std::array<float, kTraits> first{};
        std::array<float, kTraits> last{};
    };

    float pick(Range range);
    void emit();
    void move(Particle& particle, float seconds) const;

    std::string m_name;
    TexturePtr m_texture;
    Random m_random;
    std::vector<Particle> m_particles;
    std::size_t m_capacity = 0;
    Range m_life, m_angle, m_speed, m_radial, m_tangential;
    std::array<Range, kTraits> m_first, m_last;
    Point m_gravity;
    Point m_spread;
    Blend m_blend = Blend::Normal;
    float m_duration = 0;
    float m_elapsed = 0;
    float m_owed = 0;
    bool m_emitting = true;
    bool m_removedWhenDone = false;
};

struct ParticleOptions {
    bool additive = false;  // false leaves the plist's own blending
    bool removedWhenDone = false;
};

// Null when the plist or its picture is missing or damaged.
ParticleSystem* particles(std::string_view plist, ParticleOptions options = {});

}  // namespace tavik
