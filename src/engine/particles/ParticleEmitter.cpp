/*
 * Keeps particles without stepping them: each stores how it started, and its position, size and
 * colour are worked out from its age whenever bounds or billboards are asked for. The late frame
 * removes the dead and adds those that are due; every birth goes through addParticle, which draws
 * the random values and fixes the time of death. Changes to gravity, drag or the curves therefore
 * also show on particles already under way.
 */
#include "engine/particles/ParticleEmitter.h"

#include "engine/physics/Physics.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Clock.h"

namespace taltrove {
namespace {

Bitmap paintSoftDot() {
    constexpr int edge = 32;
    Bitmap dot(edge, edge);
    for (int y = 0; y < edge; ++y) {
        for (int x = 0; x < edge; ++x) {
            // Maps pixel centres to -1..1, the first to about -0.969. Alpha rises from the rim to
            // its full value at a tenth of the radius.
            const float fromMiddle = length((Vec2(x, y) + 0.5f) * (2.0f / edge) - 1.0f);
            dot.set(x, y, colors::white.withAlpha(smoothProgress(1, 0.1f, fromMiddle)));
        }
    }
    return dot;
}

const MaterialPtr& softDots() {
    static const MaterialPtr material =
        Material::unlit(colors::white, Texture::painted(paintSoftDot, Sampling::clamped()), Blend::Alpha);
    return material;
}

/// Evenly spread over all directions within `angle` of the z axis.
Vec3 directionInCone(Random& random, float angle) {
    // Slices of equal height on a sphere have equal area, so an evenly drawn z spreads the
    // directions evenly. An angle of 180 gives z from -1 to 1, and 0 gives just the axis.
    const float z = random.range(std::cos(radians(angle)), 1), around = random.range(0, 2 * pi);
    return {Vec2{std::cos(around), std::sin(around)} * std::sqrt(std::max(1 - z * z, 0.0f)), z};
}

}  // namespace

void ParticleEmitter::play() {
    for (ParticleEmitter* emitter : object().getAllBelow<ParticleEmitter>()) {
        if (emitter->isRunning()) emitter->begin();
    }
}

void ParticleEmitter::stop() {
    for (ParticleEmitter* emitter : object().getAllBelow<ParticleEmitter>()) emitter->playing = false;
}

void ParticleEmitter::emit(int count) {
    for (int i = 0; i < count && isRunning(); ++i) addParticle(Clock::preciseNow());
}

Bounds ParticleEmitter::bounds() const {
    Bounds all;
    for (const Particle& particle : particles) {
        const Billboard billboard = billboardOf(particle);
        all.include(Bounds{billboard.position, billboard.position}.grown(billboard.size + length(billboard.stretch)));
    }
    return all;
}

void ParticleEmitter::onEnable() {
    // Seeded apart from the game's source, so that looks never change how a game plays out.
    static Random seeds;
    random = Random(seeds.bits());
    if (materials.empty()) materials = {softDots()};
    BillboardRenderer::onEnable();
    if (playOnEnable) begin();
}

void ParticleEmitter::onDisable() {
    playing = false;
    particles.clear();
    BillboardRenderer::onDisable();
}

void ParticleEmitter::onLateFrame() {
    const double now = Clock::preciseNow();
    std::erase_if(particles, [=](const Particle& particle) { return particle.death <= now; });
    if (!playing) return;

    // Births are spread over the frame, or a stream would come in clumps.
    const double from = std::max(now - Clock::delta(), startTime);
    const double until = duration > 0 ? std::min(now, startTime + duration) : now;
    // The fraction left over is kept for later frames: at a rate of 30 and 60 frames a second,
    // each frame adds 0.5, so every second one sends a particle.
    owedParticles += std::max(rate * static_cast<float>(until - from), 0.0f);
    const int count = truncateToInt(owedParticles);
    owedParticles -= count;
    for (int i = 1; i <= count; ++i) addParticle(std::lerp(from, until, double(i) / count));
    if (burstInterval > 0) {
        for (; nextBurst <= until; nextBurst += burstInterval)
            for (int i = 0; i < burst; ++i) addParticle(nextBurst);
    }
    // Turns false once the duration ended before now, after the last births have been made.
    playing = until == now;
}

void ParticleEmitter::collectBillboards(std::vector<Billboard>& billboards) const {
    for (const Particle& particle : particles) billboards.push_back(billboardOf(particle));
}

void ParticleEmitter::begin() {
    playing = true;
    startTime = Clock::preciseNow();
    // The first burst is sent right here, so the repeated ones start an interval later.
    nextBurst = startTime + burstInterval;
    emit(burst);
}

void ParticleEmitter::addParticle(double birth) {
    if (particleCount() >= maxParticles) return;
    const auto draw = [this](Range range) { return random.range(range.min, range.max); };
    Particle particle{.origin = area * Vec3{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})},
                      .velocity = directionInCone(random, spread),
                      .color = blend(color, otherColor.value_or(color), random.value()),
                      .size = draw(size),
                      .rotation = draw({0, 360}),
                      .spin = draw(spin),
                      .lifetime = draw(lifetime),
                      .birth = birth};
    particle.velocity *= draw(speed);
    // Carried particles stay in the object's axes until positionOf converts them; the others are
    // fixed in the world at birth.
    if (!carriesParticles) {
        particle.origin = transform().position() + transform().directionToWorld(particle.origin);
        particle.velocity = transform().directionToWorld(particle.velocity);
    }
    float span = particle.lifetime;
    if (stopsAtColliders) {
        // Tests one straight line from start to end and takes the share before the hit as the
        // share of the lifetime: a hit at 3 of 12 metres ends a 2 second particle after 0.5
        // seconds. The stored lifetime stays as drawn, so the curves over life keep their pace.
        const Vec3 start = positionOf(particle, 0), end = positionOf(particle, span);
        if (const auto hit = Physics::castLine(start, end)) span *= progress(0, distance(start, end), hit->distance);
    }
    particle.death = birth + span;
    particles.push_back(particle);
}

Vec3 ParticleEmitter::positionOf(const Particle& particle, float age) const {
    constexpr float leastDrag = 0.01f;
    const bool isSlowed = drag > leastDrag;
    // The way covered per unit of starting speed while the speed decays exponentially; falling is
    // its integral over time. Drag 1 and age 1 give 0.632 and 0.368, against 1 and 0.5 without
    // drag. A tiny drag takes the plain formulas, since dividing by it would magnify rounding
    // errors.
    const float coasting = isSlowed ? -std::expm1(-drag * age) / drag : age;
    const float falling = isSlowed ? (age - coasting) / drag : age * age / 2;
    Vec3 position = particle.origin + particle.velocity * coasting;
    if (carriesParticles) position = transform().position() + transform().directionToWorld(position);
    // Gravity acts along the world's axes, so it is added after the conversion.
    return gravity == 0 ? position : position + Physics::gravity() * (gravity * falling);
}

Billboard ParticleEmitter::billboardOf(const Particle& particle) const {
    const float age = std::max(static_cast<float>(Clock::preciseNow() - particle.birth), 0.0f);
    const float life = progress(0, particle.lifetime, age);
    Billboard billboard{positionOf(particle, age), particle.size, particle.rotation + particle.spin * age,
                        particle.color * colorOverLife.at(life)};
    if (!sizeOverLife.keys.empty()) billboard.size *= sizeOverLife.at(life);
    // The tail is where the particle was streakTime ago, but no earlier than its birth, so a new
    // streak grows out of its origin.
    if (streakTime > 0) billboard.stretch = billboard.position - positionOf(particle, std::max(age - streakTime, 0.0f));
    return billboard;
}

}  // namespace taltrove
