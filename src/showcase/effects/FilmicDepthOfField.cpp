/*
 * Blurs the picture by how far each pixel lies from the focus, in several passes of one material.
 * When the blurriness is to be shown, one pass draws it and the work is done. Otherwise the
 * aperture's shape picks a chain, and the hexagon, octagon and circle begin with prepareBlur(),
 * which measures blurriness, boosts highlights if asked and leaves both for the passes that
 * follow. The steps talk through shared shader inputs, and names such as _BlurCoe change their
 * meaning from step to step, so the order of setting and drawing matters.
 */
#include "showcase/effects/FilmicDepthOfField.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTarget.h"

namespace taltrove {
namespace {

/// The blurs come in pairs, a first step and a last, with more samples for larger radii.
enum Pass {
    showLens = 0,
    useLens = 1,
    showPlanes = 2,
    usePlanes = 3,
    // The numbers go up by two from here because each last step is reached by adding 1 to its
    // first.
    shortStreak = 10,
    middleStreak = 12,
    longStreak = 14,
    smallDisc = 16,
    largeDisc = 18,
    findHighlights = 20,
    addHighlights = 21,
};

constexpr float halfFilmHeight = 17.5f;  // millimetres
constexpr float brightestShownRadius = 15;

// The directions of streaks, each half a unit long.
const Vec2 across{0.5f, 0}, upright{0, 0.5f};
// These two stand at 60 degrees to the horizontal, as 0.5 * cos 60 = 0.25 and 0.5 * sin 60 =
// 0.433.
const Vec2 steeplyUp{0.25f, 0.433013f}, steeplyDown{0.25f, -0.433013f};
const Vec2 rising{0.353553f, 0.353553f}, falling{-0.353553f, 0.353553f};

float fourthPower(float x) {
    return x * (x * (x * x));
}

}  // namespace

// The inverse of fourthPower(): with a far plane of 1000, 62.5 metres are a share of 0.0625, which
// gives 0.5, and 0.5 to the fourth is 0.0625 again. Distances beyond the far plane give 1, and
// without a camera the answer is 0.
float FilmicDepthOfField::planeAt(float metres) const {
    const Camera* camera = get<Camera>();
    return camera ? std::pow(clamp01(metres / awayFromZero(camera->farPlane)), 0.25f) : 0;
}

bool FilmicDepthOfField::isIdle() const {
    // describeLens() reads the camera, so nothing may run without one. Visualize still draws when
    // both radii are 0.
    return !get<Camera>() || (!Visualize && largestRadius() == 0);
}

void FilmicDepthOfField::rework(const RenderTargetPtr& source, const RenderTargetPtr& destination) {
    if (Visualize) return Bluriness(source, destination);
    switch (Shape) {
        case ApertureShape::Hexagon: return DoHexagon(source, destination);
        case ApertureShape::Octogon: return DoOctogon(source, destination);
        case ApertureShape::Circle: return DoCircle(source, destination);
        case ApertureShape::DX11: return DoDX11(source, destination);
    }
}

void FilmicDepthOfField::Bluriness(const RenderTargetPtr& source, const RenderTargetPtr& destination) const {
    if (tweakMode == TweakMode::Explicit) {
        describePlanes();
        drawPass(Visualize ? showPlanes : usePlanes, source, destination);
    } else {
        describeLens();
        drawPass(Visualize ? showLens : useLens, source, destination);
    }
}

void FilmicDepthOfField::describeLens() const {
    const float fieldOfView = Handle(get<Camera>())->fieldOfView;
    // A field of view of 60 degrees gives 17.5 / tan 30 = 30.3 millimetres. Divided by the f-stops
    // below, that is the width of the aperture: 1.38 at 22.
    const float focalLength = halfFilmHeight / awayFromZero(std::tan(radians(fieldOfView / 2)));
    // Basic mode ignores a range that was set for another mode.
    const float range = tweakMode == TweakMode::Advanced ? fourthPower(FocusRange) : 0;
    inputs().set("_BlurParams", Vec4(focalLength / awayFromZero(FStops), focalLength, fourthPower(FocusPlane), range));
    // For showing, a radius of 5 becomes a brightness of a third, and 15 or more is full.
    inputs().set("_BlurCoe", Vec4(0, 0, Visualize ? Vec2(NearRadius, FarRadius) / brightestShownRadius : Vec2(1)));
}

void FilmicDepthOfField::describePlanes() const {
    // Keeps the divisors below from reaching 0, and the near slope negative and the far one
    // positive, even where planes meet or the range swallows the gap.
    constexpr float hair = 1e-7f;
    const float near = fourthPower(NearPlane), far = fourthPower(FarPlane), range = fourthPower(FocusRange);
    const float focus = std::min(std::max(fourthPower(FocusPlane), near + hair), far - hair);
    // Two lines, each 1 at its plane and 0 where the sharp range begins.
    const float nearSlope = 1 / std::min(near - focus + range, -hair), nearOffset = 1 - near * nearSlope;
    // With planes at 0 and 1, focus at 0.5 and no range, the near line is 1 - 16x and the far one
    // 1.067x - 0.067; both are 0 at 0.0625, the fourth power of 0.5.
    const float farSlope = 1 / std::max(far - focus - range, hair), farOffset = 1 - far * farSlope;
    // Outside the visualization the near line is negated, so that the sign tells the near side
    // from the far one.
    const Vec2 scale = Visualize ? Vec2(NearRadius, FarRadius) / brightestShownRadius : Vec2(-1, 1);
    inputs().set("_BlurParams", Vec4(Vec2(nearSlope, nearOffset) * scale.x, Vec2(farSlope, farOffset) * scale.y));
    // The third value is where the two lines cross, 0.0625 in the example above.
    inputs().set("_BlurCoe", Vec4(0, 0, (farOffset - nearOffset) / (nearSlope - farSlope), 0));
}

// Picks out the highlights into `tmp`, then adds them to `source`. The second pass reads both, so
// `destination` has to be a third target.
void FilmicDepthOfField::WhiteBoost(const RenderTargetPtr& source, const RenderTargetPtr& bluriness,
                                    const RenderTargetPtr& tmp, const RenderTargetPtr& destination) const {
    if (!boosts()) return Graphics::blit(source, destination);
    inputs().set("_BlurCoe", Vec2(NearRadius, FarRadius));
    inputs().set("_Param1", BoostPoint);
    inputs().set("_SecondTex", bluriness);
    drawPass(findHighlights, source, tmp);
    inputs().set("_ThirdTex", tmp);
    inputs().set("_Param0", Vec2(NearBoostAmount, FarBoostAmount) / 2.f);
    drawPass(addHighlights, source, destination);
}

RenderTargetPtr FilmicDepthOfField::prepareBlur(const RenderTargetPtr& source) const {
    // The blurs read it at every sample, where bytes are much the fastest, and fine enough.
    const RenderTargetPtr bluriness = RenderTarget::borrow({.size = source->size(), .isSmooth = false});
    // This comes first, as the boost needs the finished blurriness and both write _BlurCoe.
    Bluriness(source, bluriness);
    const RenderTargetPtr boosted = boosts() ? workTarget(source->size()) : source;
    if (boosts()) WhiteBoost(source, bluriness, workTarget(source->size()), boosted);
    inputs().set("_SecondTex", bluriness);
    // Replaces what Bluriness() left under this name; the streaks expect the radii here.
    inputs().set("_BlurCoe", Vec2(NearRadius, FarRadius));
    return boosted;
}

// A radius of 5 still takes the short streak, 5.1 the middle one and 11 the long one.
int FilmicDepthOfField::streakPass() const {
    return largestRadius() <= 5 ? shortStreak : largestRadius() <= 10 ? middleStreak : longStreak;
}

RenderTargetPtr FilmicDepthOfField::streak(const RenderTargetPtr& picture, Vec2 direction) const {
    inputs().set("_Delta", direction);
    return drawPass(streakPass(), picture, picture->size());
}

void FilmicDepthOfField::streakWithin(const RenderTargetPtr& other, const RenderTargetPtr& picture, Vec2 direction,
                                      const RenderTargetPtr& destination) const {
    inputs().set("_Delta", direction);
    inputs().set("_ThirdTex", other);
    drawPass(streakPass() + 1, picture, destination);
}

// One level streak serves both halves: drawn on steeply up and steeply down it makes two slanted
// parallelograms, whose overlap is a hexagon. Three streaks are enough.
void FilmicDepthOfField::DoHexagon(const RenderTargetPtr& source, const RenderTargetPtr& destination) const {
    const RenderTargetPtr line = streak(prepareBlur(source), across);
    streakWithin(streak(line, steeplyUp), line, steeplyDown, destination);
}

// A square and a second one turned by 45 degrees overlap in an octagon, which takes four streaks.
void FilmicDepthOfField::DoOctogon(const RenderTargetPtr& source, const RenderTargetPtr& destination) const {
    const RenderTargetPtr boosted = prepareBlur(source);
    const RenderTargetPtr square = streak(streak(boosted, across), upright);
    streakWithin(square, streak(boosted, falling), rising, destination);
}

void FilmicDepthOfField::DoCircle(const RenderTargetPtr& source, const RenderTargetPtr& destination) const {
    const RenderTargetPtr boosted = prepareBlur(source);
    const IVec2 halfSize = source->size() / 2;
    const int pass = largestRadius() <= 7 ? smallDisc : largeDisc;
    // The disc is built twice: a small one at half size, then a larger one at full size that reads
    // the first as _ThirdTex. A radius of 5 is passed as 2 and then as 4, so the radii must be set
    // anew before each pass.
    inputs().set("_BlurCoe", Vec2(NearRadius, FarRadius) * 0.4f);
    inputs().set("_ThirdTex", drawPass(pass, scaledCopy(boosted, halfSize), halfSize));
    inputs().set("_BlurCoe", Vec2(NearRadius, FarRadius) * 0.8f);
    drawPass(pass + 1, boosted, destination);
}

void FilmicDepthOfField::DoDX11(const RenderTargetPtr& source, const RenderTargetPtr& destination) const {
    Graphics::blit(source, destination);
}

}  // namespace taltrove
