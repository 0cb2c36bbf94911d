/*
 * Describes the terrains and computes their height at any place. Each natural shape first works
 * out how far a place lies beyond a valley's rim or inland from a shore, and then adds relief by
 * that distance. `Landscape::heightAt` calls the shape and flattens the result around the building
 * sites. The tables are static arrays, so the spans, and pointers found in them, stay valid until
 * the program ends.
 */
#include "content/terrains/Landscape.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "content/terrains/Relief.h"
#include "location/TerrainTail.h"

namespace taltrove::content {
namespace {

using namespace relief;

// Heights that a 600 m terrain stores without rounding
constexpr float valleyFloor = 9.375f;
// Half a metre below the floor, so the valley stays dry and water shows only where a basin cuts
// deeper.
constexpr float lakeLevel = valleyFloor - 0.5f;
// This and the other ground heights are whole multiples of 600 / 128 = 4.6875: the valley floor 2,
// the sea 4, the lowland 5, the clifftop 9 and the upland 16.
constexpr float seaLevel = 18.75f;
constexpr float lowland = 23.4375f;
constexpr float clifftop = 42.1875f;
constexpr float upland = 75;

float squared(float value) {
    return value * value;
}

/// A hollow with a wavy rim: 0 outside, `depth` in the middle.
float basin(Vec2 place, Vec2 centre, Vec2 radii, float depth) {
    // Divided by the radii, the rim lies at length 1 and the full depth is reached at 0.3. A depth
    // of 2 takes the valley floor to 7.375, which puts 1.5 m of water over it.
    const Vec2 offset = (warped(place, radii.x, radii.y * 0.22f, 7) - centre) / radii;
    return depth * smoothProgress(1, 0.3f, length(offset));
}

/// Foothills that start at the rim of a valley, and mountains behind them, which leave passes east and west for the
/// low sun. All lengths grow with `scale`.
float mountainRing(Vec2 place, Vec2 centre, float beyondRim, float scale, int seed) {
    // Nothing rises inside the rim. Returning here also keeps the centre, where the distance is
    // zero, away from the division below.
    if (beyondRim <= 0) return 0;
    // Places are divided by `scale` and the height is multiplied by it at the end, so larger
    // mountains keep the same slopes. At 2.8 they reach their full height 756 m beyond the rim
    // instead of 270 m.
    const Vec2 point = warped(place / scale, 90, 10, seed);
    const float away = beyondRim / scale;
    const float foothills = smoothProgress(0, 30, away) * (3 + 17 * ridges(point / 52.f, 3, seed + 2));
    const float mountains = smoothProgress(10, 270, away) * (8 + 112 * ridges(point / 290.f, 5, seed + 3));
    // The quotient is 0 due east and west of the centre and 1 due north and south. Mountains are
    // thus cut to 0.3 of their height in the passes and to 0.8 elsewhere, while the foothills are
    // left as they are.
    const float passes =
        0.3f + 0.5f * smoothProgress(0.1f, 0.8f, std::abs(place.y - centre.y) / distance(place, centre));
    return (foothills + mountains * passes) * scale;
}

/// The sea bed and the beach: the height at a place that lies `inland` metres from the shore.
float coast(float inland) {
    // The bed starts at sea level and levels out towards 17 m below it: it is 8.5 m down at 220 m
    // from the shore. Both branches give `seaLevel` at 0, so the shore has no step.
    if (inland < 0) return seaLevel + 17 * inland / (220 - inland);
    // Steep at the water and flat at the top: halfway, at 45 m, three quarters of the rise are
    // done, and the lowland is reached at 90 m.
    return seaLevel + (lowland - seaLevel) * (1 - squared(1 - progress(0, 90, inland)));
}

float smallValley(Vec2 place) {
    const float beyondRim = outside(place, {50, 50}, {34, 34}, 11) - 1.5f - 2.5f * hills(place / 15.f, 2, 11);
    return valleyFloor + mountainRing(place, {50, 50}, beyondRim, 1, 12) - basin(place, {66, 71}, {14, 11}, 2);
}

float wideValley(Vec2 place) {
    const float beyondRim = outside(place, {250, 250}, {165, 165}, 80) - 8 - 22 * hills(place / 90.f, 2, 41);
    // A hill 11 m high that has run out 48 m from its middle.
    const float knoll = 11 * smoothProgress(48, 0, distance(warped(place, 40, 9, 43), Vec2{150, 358}));
    return valleyFloor + knoll + mountainRing(place, {250, 250}, beyondRim, 2.8f, 47) -
           basin(place, {305, 360}, {62, 40}, 3.5f);
}

/// A green crescent of rolling hills round a sandy bay.
float crescentIsland(Vec2 place) {
    const Vec2 point = warped(place, 420, 95, 21);
    // Here and below, distances are positive on land and negative at sea, so the larger of two
    // joins their land. The last argument of `smoothMax` sets how widely the join is rounded.
    const float horns = std::max(330 - distance(point, Vec2{740, 900}), 290 - distance(point, Vec2{1770, 860}));
    const float body = smoothMax(690 - distance(point, Vec2{1330, 1450}), horns, 200);
    const float bay = distance(place, Vec2{1250, 660}) - 330;
    // Negating both sides turns the smooth maximum into a smooth minimum, which cuts the bay out
    // of the land.
    const float mainland = -smoothMax(-body - 170 * hills(place / 330.f, 4, 23), -bay, 90);
    const float islet = 75 - distance(place, Vec2{1370, 560});
    // The islet lies about 156 m from the middle of the bay, whose radius is 330 m, so it must be
    // joined after the bay is cut or it would vanish with it.
    const float inland = smoothMax(mainland, islet, 40) + 24 * hills(place / 110.f, 2, 24);
    // Downs begin at 50 m and heights at 120 m, so leaving early skips their noise without a step
    // in the ground.
    if (inland < 50) return coast(inland);
    const float downs = smoothProgress(50, 300, inland) * (26 + 30 * hills(point / 260.f, 4, 25));
    const float heights = smoothProgress(120, 620, inland) * 150 * ridges(point / 760.f, 5, 26);
    return coast(inland) + downs + heights;
}

/// An old volcano on a table of sea cliffs.
float volcanicIsland(Vec2 place) {
    const Vec2 point = warped(place, 360, 70, 31);
    // The factors make the island an ellipse, reaching about 935 m along x and 782 m along y
    // before the noise frays its shore.
    const float inland =
        860 - length((point - Vec2{1250, 1300}) * Vec2{0.92f, 1.1f}) + 190 * hills(place / 340.f, 5, 33);
    if (inland < 0) return coast(inland);
    // The rise takes between 26 and 286 m, so sheer cliffs alternate with gentle slopes. Where it
    // is complete and the beach's rise too, lowland and table add up to `clifftop`.
    const float cliffWidth = 26 + 260 * smoothProgress(-0.1f, 0.4f, hills(place / 500.f, 2, 34));
    const float table = (clifftop - lowland) * smoothProgress(12, 12 + cliffWidth, inland);
    const float moor = smoothProgress(60, 260, inland) * 34 * ridges(point / 210.f, 4, 35);
    const float fromVent = distance(point, Vec2{1300, 1450});
    // Squaring gives the cone a hollow flank: halfway out, at 340 m, only a quarter of the 440 m
    // is left before the ridges vary it.
    const float cone = 440 * squared(progress(680, 0, fromVent)) * (0.72f + 0.42f * ridges(point / 230.f, 5, 36));
    const float crater = 190 * smoothProgress(150, 30, fromVent);
    // The factor brings cone and crater to nothing at the shore, so that the land still meets the
    // sea bed there.
    return coast(inland) + table + moor + (cone - crater) * smoothProgress(0, 120, inland);
}

/// Level up to the edge of a square of that size, then wooded hills, then far mountains.
template <int size>
float openCountry(Vec2 place) {
    constexpr float scale = 0.7f + size / 250.f;
    // The hills wait 14 scaled metres beyond the edge, which is 37.8 m for a size of 500, so the
    // whole square stays level. Halving is done in integers, so sizes should be even.
    const float beyondEdge = outside(place, Vec2(size / 2), Vec2(size / 2));
    return valleyFloor + 0.75f * mountainRing(place, Vec2(size / 2), beyondEdge - 14 * scale, scale, size);
}

// The size is a template parameter because `naturalHeight` is called with a place alone, so each
// size needs a function of its own.
template <int size>
Landscape plain(std::string_view name, int resolution, float surroundings) {
    return {.name = name,
            .size = size,
            .resolution = resolution,
            .waterLevel = 0,
            .surroundings = surroundings,
            .naturalHeight = openCountry<size>,
            .sites = {{"Plain", Vec2(size / 2), Vec2(size), valleyFloor}},
            .siteMargin = 1,
            .woods = {.spacing = 5 + size / 110.f,
                      .woodSize = 30 + size / 8.f,
                      .coniferShare = 0.3f,
                      .treeLine = 50 + size / 5.f}};
}

/// One cell wider than the site, so that its outermost triangles are level too.
float beyondLevelGround(const Landscape& land, const BuildingSite& site, Vec2 place) {
    // Half the site plus one cell: for a terrain of 100 m with 129 points a side, that adds 100 /
    // 128, about 0.78 m.
    return outside(place, site.centre, site.size / 2.f + land.size / float(land.resolution - 1));
}

}  // namespace

std::span<const Landscape> landscapes() {
    static const Landscape all[] = {
        {.name = "Terrain01",
         .size = 100,
         .resolution = 129,
         .waterLevel = lakeLevel,
         .surroundings = 800,
         .naturalHeight = smallValley,
         .sites = {{"Meadow", {50, 39}, {60, 38}, valleyFloor}, {"Range", {34, 50}, {28, 60}, valleyFloor}},
         .siteMargin = 2,
         .woods = {.spacing = 5, .woodSize = 36, .coniferShare = 0.55f, .treeLine = 44}},
        {.name = "Terrain02",
         .size = 2500,
         .resolution = 513,
         .waterLevel = seaLevel,
         .surroundings = 0,
         .naturalHeight = crescentIsland,
         .sites = {{"Bay", {1250, 1105}, {180, 130}, lowland}, {"Downs", {760, 930}, {140, 140}, clifftop}},
         .siteMargin = 45,
         .woods = {.spacing = 9, .woodSize = 170, .coniferShare = -0.15f, .treeLine = 170}},
        {.name = "Terrain03",
         .size = 2500,
         .resolution = 513,
         .waterLevel = seaLevel,
         .surroundings = 0,
         .naturalHeight = volcanicIsland,
         .sites = {{"Clifftop", {1250, 690}, {170, 140}, clifftop}, {"Moor", {720, 1300}, {140, 140}, upland}},
         .siteMargin = 50,
         .woods = {.spacing = 11, .woodSize = 150, .coniferShare = 0.85f, .treeLine = 130}},
        {.name = "Terrain04",
         .size = 500,
         .resolution = 257,
         .waterLevel = lakeLevel,
         .surroundings = 2000,
         .naturalHeight = wideValley,
         .sites = {{"Plain", {250, 210}, {200, 160}, valleyFloor}, {"Lakeside", {305, 295}, {80, 36}, valleyFloor}},
         .siteMargin = 8,
         .woods = {.spacing = 7.5f, .woodSize = 90, .coniferShare = 0.55f, .treeLine = 125}},
    };
    return all;
}

std::span<const Landscape> plains() {
    static const Landscape all[] = {
        // Of the sizes that a file of a generated terrain without sizes of its own has
        plain<500>("Terrain_m3", TerrainTail::generatedHeightResolution, 2000),
        plain<800>("Terrain_m2", TerrainTail::generatedHeightResolution, 3200),
        plain<1200>("Terrain_m1", TerrainTail::generatedHeightResolution, 4800),
        plain<100>("Templ01", 65, 800),
    };
    return all;
}

const Landscape* findLandscape(std::string_view terrainName, std::span<const Landscape> among) {
    // The result points into the given span, so it lives as long as that array; an unknown name
    // gives null.
    const auto found = std::ranges::find(among, terrainName, &Landscape::name);
    return found == among.end() ? nullptr : &*found;
}

float Landscape::heightAt(Vec2 place) const {
    float height = naturalHeight(place);
    // Sites are applied in turn, each to the result of the one before, so sites that overlap need
    // the same height, as "Meadow" and "Range" have. Otherwise the later one would win where they
    // meet.
    for (const BuildingSite& level : sites) {
        // Higher ground opens into a wide bowl; lower ground is banked up closely, which spares the shore.
        const float margin = height > level.height ? siteMargin * 4 : siteMargin;
        // Zero on the level ground, which makes it exactly flat, and 1 beyond the margin, where
        // nature is left alone. A margin of 45 becomes 180 where the ground is higher than the
        // site.
        const float wildness = smoothProgress(0, margin, beyondLevelGround(*this, level, place));
        if (wildness < 1) height = blend(level.height, height, wildness);
    }
    return height;
}

float Landscape::distanceToSite(Vec2 place) const {
    // Stays at the largest float if there are no sites, so a test for being far enough away
    // passes.
    float nearest = std::numeric_limits<float>::max();
    for (const BuildingSite& level : sites) nearest = std::min(nearest, outside(place, level.centre, level.size / 2.f));
    return nearest;
}

const BuildingSite& Landscape::site(std::string_view siteName) const {
    const auto found = std::ranges::find(sites, siteName, &BuildingSite::name);
    // A wrong site name throws, unlike a wrong terrain name in `findLandscape`, so callers get a
    // reference without checking it.
    if (found == sites.end()) throw std::out_of_range("there is no building site " + std::string(siteName));
    return *found;
}

}  // namespace taltrove::content
