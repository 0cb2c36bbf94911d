/*
 * Casts and overlaps bring the space up to date, then look for colliders that the filter lets
 * pass. A step moves the bodies, adds trigger entries to their contacts, closes the step for the
 * space and the smoothing, and only then tells the objects. `prepareStep`, `step` and
 * `showBlended` belong in that order within a frame, since they share the smoothing's state in the
 * one `world()`.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/geometry/Separation.h"
#include "engine/physics/simulation/Casts.h"
#include "engine/physics/simulation/Step.h"
#include "engine/physics/simulation/World.h"
#include "engine/scene/Hooks.h"

namespace taltrove {

using namespace physics;

namespace {

/// None for a ray that leads nowhere.
std::optional<Beam> beamAlong(const Ray& ray) {
    if (!isFinite(ray.origin) || !isFinite(ray.direction) || ray.direction == Vec3{0}) return std::nullopt;
    // The unit direction makes distances along the beam metres: direction {0, 0, 2} with reach 5
    // goes 5 metres, not 10.
    return Beam{ray.origin, normalize(Vector{ray.direction})};
}

std::optional<RayHit> published(const std::optional<FixtureHit>& hit) {
    if (!hit) return std::nullopt;
    return RayHit{hit->point, hit->normal, static_cast<float>(hit->distance), hit->fixture->collider};
}

Space& currentSpace() {
    world().space.refresh();
    return world().space;
}

void send(const Contact& contact) {
    if (!contact.own || !contact.other) return;
    SceneObject& object = contact.own->object();
    const RigidBody* body = contact.own->body();
    Hooks::sendContact(object, contact);
    // A collider may sit below its body's object; then both objects hear of the contact. Where
    // they are the same object, it hears only once.
    if (body && &body->object() != &object) Hooks::sendContact(body->object(), contact);
}

}  // namespace

std::optional<RayHit> Physics::castRay(const Ray& ray, float reach, const QueryFilter& filter) {
    const std::optional<Beam> beam = beamAlong(ray);
    // Written as a negation so that a NaN reach is turned away along with negative ones.
    if (!beam || !(reach >= 0)) return std::nullopt;
    const BoxProbe probe(beam->origin, beam->direction);
    std::optional<FixtureHit> nearest;
    double limit = std::min(reach, std::numeric_limits<float>::max());
    // The test reads `limit` afresh for each box, so every hit narrows the rest of the search:
    // after one at 12 metres, boxes that the ray enters beyond 12 are skipped.
    currentSpace().search([&](const Bounds& bounds) { return probe.meets(bounds, static_cast<float>(limit)); },
                          [&](const Fixture& fixture) {
                              const auto hit =
                                  fixture.passes(filter) ? fixture.geometry.castRay(*beam, limit) : std::nullopt;
                              if (!hit) return;
                              // No comparison with the previous hit is needed, because this cast
                              // was itself bounded by that hit's distance.
                              nearest = {*hit, &fixture};
                              limit = hit->distance;
                          },
                          mostMet);
    return published(nearest);
}

// Equal ends give a zero direction, and so no hit.
std::optional<RayHit> Physics::castLine(Vec3 from, Vec3 to, const QueryFilter& filter) {
    return castRay({from, to - from}, distance(from, to), filter);
}

std::optional<RayHit> Physics::castSphere(const Ray& ray, float radius, float reach, const QueryFilter& filter) {
    const std::optional<Beam> beam = beamAlong(ray);
    if (!beam || !std::isfinite(radius)) return std::nullopt;
    world().space.refresh();
    return published(castPiece(Piece::sphere(beam->origin, radius), beam->direction, reach,
                               [&](const Fixture& fixture) { return fixture.passes(filter); }));
}

std::vector<Collider*> Physics::overlapSphere(Vec3 center, float radius, const QueryFilter& filter) {
    if (!isFinite(center) || !std::isfinite(radius)) return {};
    const Piece sphere = Piece::sphere(center, radius);
    const auto touches = [&](const Piece& piece) { return overlaps(sphere, piece); };
    std::vector<Collider*> found;
    std::vector<Piece> pieces;
    currentSpace().searchIn(sphere.bounds(), [&](const Fixture& fixture) {
        if (!fixture.passes(filter)) return;
        // All visits share this buffer; pieces left from an earlier fixture could pass for this
        // one's.
        pieces.clear();
        fixture.collectPieces(sphere.bounds(), pieces);
        if (std::ranges::any_of(pieces, touches)) found.push_back(fixture.collider);
    });
    return found;
}

Vec3 Physics::gravity() {
    return world().laws.gravity;
}

bool Physics::layersCollide(Layer a, Layer b) {
    return world().laws.collide(a, b);
}

void Physics::setLayersCollide(Layer a, Layer b, bool collide) {
    world().laws.setCollide(a, b, collide);
}

int Physics::awakeBodyCount() {
    world().space.refresh();
    return static_cast<int>(world().awakeBodies.all().size());
}

void Physics::prepareStep() {
    world().smoothing.beginStep();
}

void Physics::step(float seconds) {
    world().space.refresh();
    std::vector<Contact> contacts = stepBodies(seconds);
    world().triggers.findEntries(contacts);
    world().space.endStep();
    world().smoothing.endStep();

    // Game code runs only now, when it can no longer pull anything from under the simulation.
    for (const Contact& contact : contacts) {
        send(contact);
        // The other side gets the same contact as seen from there: a normal of {0, 1, 0} arrives
        // as {0, -1, 0}.
        send({contact.kind, contact.other, contact.own, contact.point, -contact.normal, -contact.velocity});
    }
}

void Physics::showBlended(float amount) {
    world().smoothing.show(amount);
}

}  // namespace taltrove
