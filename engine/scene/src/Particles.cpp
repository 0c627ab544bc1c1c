/*
 * Simulates and draws a particle emitter described by a property list. `particles` takes the first
 * description that passes `refusal` and gives up if its texture does not load. Once the node has
 * entered, each update emits the particles owed so far, moves the living ones, drops those past
 * their life and may then remove the node. Drawing derives size, spin and colour from a particle's
 * age. Positions are relative to where the emitter stood in the world at birth, so particles stay
 * behind when it moves.
 */
#include "engine/Particles.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "engine/Assets.h"
#include "engine/Canvas.h"

namespace tavik {
namespace {

constexpr float kMostParticles = 2000;
constexpr float kBlendOne = 1;  // the destination factor that means "add"

Point direction(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {std::cos(radians), std::sin(radians)};
}

std::uint8_t toByte(float fraction) {
    return static_cast<std::uint8_t>(std::clamp(fraction, 0.0f, 1.0f) * 255);
}

// A number that the whole text gives, white space aside, and is finite.
std::optional<float> finite(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
    // In blank text both searches give npos. The line above limits it to the size, and here npos +
    // 1 wraps to 0, so the text ends up empty and is rejected as no number.
    text.remove_suffix(text.size() - std::min(text.find_last_not_of(kSpace) + 1, text.size()));
    float value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Comparing `stop` with `end` refuses trailing text such as "12px", and the last test refuses
    // "inf" and "nan", which from_chars accepts.
    return error == std::errc() && stop == end && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

// Why a description is refused, or nothing.
std::string refusal(const Plist& description) {
    const std::string& most = description["maxParticles"].text;
    // A larger count than the emitter holds is drawn with what it holds; this many is no emitter's.
    constexpr float kNoEmittersCount = 100000;
    if (const auto count = finite(most); !count || *count < 0 || *count > kNoEmittersCount) {
        return "maxParticles " + most + " is not a count from 0 to " +
               std::to_string(static_cast<int>(kNoEmittersCount));
    }
    // An empty duration passes, whereas an empty count is refused above.
    if (const std::string& duration = description["duration"].text; !duration.empty() && !finite(duration)) {
        return "duration " + duration + " is not a number of seconds";
    }
    return {};
}

}  // namespace

// The system's own generator is seeded with one value from the shared one, so later picks do not
// advance the shared sequence.
ParticleSystem::ParticleSystem(std::string name, const Plist& description, TexturePtr texture)
    : m_name(std::move(name)),
      m_texture(std::move(texture)),
      m_random(static_cast<std::uint32_t>(sharedRandom().next())) {
    const auto number = [&](const std::string& key) { return description[key].number(); };
    const auto range = [&](const std::string& key) { return Range{number(key), number(key + "Variance")}; };
    const auto traits = [&](const std::string& when, const std::string& spin) {
        const auto channel = [&](const char* which) {
            return Range{number(when + "Color" + which), number(when + "ColorVariance" + which)};
        };
        // The order must match the `Trait` indices by which `emit` and `draw` read the arrays:
        // size, spin, red, green, blue, alpha.
        return std::array{range(when + "ParticleSize"),
                          range(spin),
                          channel("Red"),
                          channel("Green"),
                          channel("Blue"),
                          channel("Alpha")};
    };
    m_capacity = static_cast<std::size_t>(std::clamp(number("maxParticles"), 0.0f, kMostParticles));
    m_duration = number("duration");
    m_life = range("particleLifespan");
    m_angle = range("angle");
    m_speed = range("speed");
    // The variance keys here shorten "Acceleration" to "Accel", so `range`, which appends
    // "Variance" to the whole key, cannot build them.
    m_radial = {number("radialAcceleration"), number("radialAccelVariance")};
    m_tangential = {number("tangentialAcceleration"), number("tangentialAccelVariance")};
    m_first = traits("start", "rotationStart");
    m_last = traits("finish", "rotationEnd");
    m_gravity = {number("gravityx"), number("gravityy")};
    m_spread = {number("sourcePositionVariancex"), number("sourcePositionVariancey")};
    m_blend = number("blendFuncDestination") == kBlendOne ? Blend::Additive : Blend::Normal;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

float ParticleSystem::pick(Range range) {
    return range.mean + m_random.between(-range.variance, range.variance);
}

void ParticleSystem::emit() {
    Particle particle;
    particle.birthplace = convertToWorld({});
    particle.position = {pick({0, m_spread.x}), pick({0, m_spread.y})};
    particle.velocity = direction(pick(m_angle));
    particle.velocity = particle.velocity * pick(m_speed);
    particle.radial = pick(m_radial);
    particle.tangential = pick(m_tangential);
    particle.life = pick(m_life);
    for (int trait = 0; trait < kTraits; ++trait) {
        particle.first[trait] = pick(m_first[trait]);
        particle.last[trait] = pick(m_last[trait]);
    }
    // A negative mean finish size keeps the particle at its starting size. The mean decides, not
    // the pick: with a mean of 0, a pick below zero still shrinks the particle, and `draw` stops
    // at 0.
    if (m_last[kSize].mean < 0) {
        particle.last[kSize] = particle.first[kSize];
    }
    m_particles.push_back(particle);
}

void ParticleSystem::move(Particle& particle, float seconds) const {
    const float distance = particle.position.length();
    // At its birthplace a particle has no outward direction. A zero vector leaves gravity alone to
    // act, where dividing by the distance would give NaN.
    const Point outward = distance > 0 ? particle.position * (1 / distance) : Point();
    // The tangential pull is the outward direction turned a quarter anticlockwise: (1, 0) becomes
    // (0, 1).
    const Point pull = m_gravity + outward * particle.radial + Point(-outward.y, outward.x) * particle.tangential;
    particle.velocity = particle.velocity + pull * seconds;
    particle.position = particle.position + particle.velocity * seconds;
    particle.age += seconds;
}

void ParticleSystem::update(float seconds) {
    if (m_emitting) {
        // A short burst still gives all its particles.
        const float span = m_duration > 0 ? std::min(m_duration, m_life.mean) : m_life.mean;
        // Spreads the capacity over the span: 100 particles living 2 s owe 5 in an update of 0.1
        // s, and a burst of 0.5 s owes 20. Dividing by at least `seconds` keeps one update from
        // owing more than the whole capacity. The fraction left over carries to the next update.
        m_owed += static_cast<float>(m_capacity) * seconds / std::max(span, seconds);
        for (; m_owed >= 1 && m_particles.size() < m_capacity; --m_owed) {
            emit();
        }
        // While the emitter is full the debt would pile up; cutting it to one refills freed places
        // at the steady rate, not in a sudden burst.
        m_owed = std::min(m_owed, 1.0f);
        m_elapsed += seconds;
        // A negative duration emits without end, and zero stops after the first update.
        m_emitting = m_duration < 0 || m_elapsed < m_duration;
    }
    for (Particle& particle : m_particles) {
        move(particle, seconds);
    }
    // This also protects `draw`, which divides by the life: a particle whose picked life is zero
    // or negative goes in the very update that emitted it.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (!m_emitting && m_particles.empty() && m_removedWhenDone) {
        removeFromParent();
    }
}

void ParticleSystem::draw(Canvas& canvas) {
    const Transform toLocal = canvas.transform.inverse();
    for (const Particle& particle : m_particles) {
        const auto now = [&](Trait trait) {
            return std::lerp(particle.first[trait], particle.last[trait], particle.age / particle.life);
        };
        const Point centre = toLocal.apply(particle.birthplace) + particle.position;
        // Half the quad's width as a turned vector. The minus makes positive spin clockwise: 90
        // degrees points `across` along (0, -1) and `up` along (1, 0).
        const Point across = direction(-now(kSpin)) * (std::max(0.0f, now(kSize)) / 2);
        const Point up{-across.y, across.x};
        canvas.quad(m_texture,
                    {{{centre - across - up, {0, 1}},
                      {centre + across - up, {1, 1}},
                      {centre + across + up, {1, 0}},
                      {centre - across + up, {0, 0}}}},
                    {{toByte(now(kRed)), toByte(now(kGreen)), toByte(now(kBlue))}, toByte(now(kAlpha)), m_blend});
    }
}

ParticleSystem* particles(std::string_view plist, ParticleOptions options) {
    std::optional<Plist> description;
    // A copy that asks for what no emitter does gives way to the next folder's, as a damaged one does.
    for (std::string source; (description = Plist::load(plist, &source));) {
        const std::string why = refusal(*description);
        if (why.empty()) {
            break;
        }
        assets::reportDamaged(source, why);
    }
    const TexturePtr texture =
        description ? textures::load(assets::beside(plist, (*description)["textureFileName"].text)) : nullptr;
    if (!texture) {
        return nullptr;
    }
    auto* system = make<ParticleSystem>(std::string(plist), *description, texture);
    system->setRemovedWhenDone(options.removedWhenDone);
    // Only ever switches adding on; without the option the description's own blend stays.
    if (options.additive) {
        system->setBlend(Blend::Additive);
    }
    return system;
}

}  // namespace tavik
