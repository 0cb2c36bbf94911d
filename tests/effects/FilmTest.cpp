/*
 * Checks camera effects by drawing plain unlit cards and reading pixels back. redAt and
 * blurredPixelsInRowOf take a new picture on each call, so a setting changed between two calls
 * shows in the second; colorAt reads a picture already taken. Effects added within a test share
 * one camera and work on the same image. Several tests repeat their checks at both sizes of the
 * fixture, and one calls a bloom function without drawing.
 */
#include <ranges>

#include "effects/EffectTest.h"
#include "engine/render/Texture.h"
#include "showcase/effects/ExposureEffect.h"
#include "showcase/effects/FilmicBloom.h"
#include "showcase/effects/FilmicDepthOfField.h"
#include "showcase/effects/FilmicVignette.h"
#include "showcase/effects/LensDistort.h"
#include "showcase/effects/MoBlur.h"
#include "showcase/effects/ScreenSpaceReflection.h"
#include "showcase/effects/ToneMapper.h"

namespace taltrove {
namespace {

using FilmTest = EffectTest;
using Aperture = FilmicDepthOfField::ApertureShape;
using FocusModel = FilmicDepthOfField::TweakMode;

const Vec3 lamp{-4, 0, 0}, wall{4, 0, 0};
constexpr IVec2 justOutside{15, 0};  // of a card 1 m wide

// The lamp at 4 must glow beyond its edge, while the wall at 0.7 must neither glow nor change its
// own brightness.
TEST_F(FilmTest, OnlyLampsGetHalos) {
    addCard(lamp, Vec2(1), Color::grey(4));
    addCard(wall, Vec2(1), Color::grey(0.7f));
    auto& bloom = addEffect<FilmicBloom>();
    for (const IVec2 size : sizes) {
        engine.resize(size);
        EXPECT_GT(redAt(lamp, justOutside), 0.3f);
        EXPECT_LT(redAt(wall, justOutside), 0.01f);
        EXPECT_NEAR(redAt(wall), 0.7f, 0.01f);
    }
    bloom.Intensity = 0;
    EXPECT_TRUE(changesNothing(bloom));
}

TEST_F(FilmTest, BloomSpreadsScreensAndShowsDirt) {
    addCard(lamp, Vec2(1), Color::grey(3));
    auto& bloom = addEffect<FilmicBloom>();
    // Farther out than justOutside, where the wide halo has to add light that the narrow one does
    // not bring.
    constexpr IVec2 outside{24, 0};
    const float narrow = redAt(lamp, outside);
    bloom.SpreadAmount = 1;
    const float wide = redAt(lamp, outside);
    EXPECT_GT(wide, narrow + 0.05f);

    for (const auto mode : {FilmicBloom::BlendingMode::Add, FilmicBloom::BlendingMode::Screen}) {
        bloom.BlendMode = mode;
        bloom.DirtTexture = Texture::white();
        // Has to be reset in each round, since the round before leaves it at 1. With no dirtiness
        // the texture must not matter, and both blend modes must come close to the earlier wide
        // halo.
        bloom.Dirtiness = 0;
        const float clean = redAt(lamp, outside);
        EXPECT_NEAR(clean, wide, 0.05f);
        bloom.Dirtiness = 1;
        EXPECT_GT(redAt(lamp, outside), clean + 0.05f);
    }
}

TEST_F(FilmTest, TheWideHaloIsDrawnWithoutANarrowOne) {
    addCard(lamp, Vec2(1), Color::grey(4));
    auto& bloom = addEffect<FilmicBloom>();
    bloom.BlurKernelScale = 0;
    bloom.SpreadAmount = 1;
    bloom.HighQuality = true;
    EXPECT_GT(redAt(lamp, justOutside), 0.3f);
    // This test puts no card at the wall's place, so light here would mean that the halo reaches
    // across the picture.
    EXPECT_LT(redAt(wall), 0.01f);
}

TEST(Bloom, StepsGrowWithTheRadius) {
    // A negative radius gives 0 steps, and growth slows as the radius rises: 5 to 20 is four times
    // the radius, but 2.742 is less than 4 * 0.734 = 2.936.
    const std::pair<float, float> cases[] = {{-1, 0}, {5, 0.734f}, {20, 2.742f}, {75, 6.928f}, {100, 8}};
    for (const auto& [radius, steps] : cases)
        EXPECT_NEAR(FilmicBloom::videoBlurGetMaxScaleFor(radius), steps, 0.001f) << radius;
}

TEST_F(FilmTest, TheSubjectIsSharpBetweenBlurredThings) {
    // Placed so that each row scan meets one card. Scaled to the subject's distance of 10 m, the
    // near card is at height -1.5 * 10 / 4 = -3.75 and the far one at 20 * 10 / 60 = 3.33, while
    // the subject ends at 1 and -1.
    const Vec3 near{0, -1.5f, -6}, subject{0, 0, 0}, far{0, 20, 50};
    addCard(near, Vec2(0.6f), colors::white);
    addCard(subject, Vec2(2), colors::white);
    addCard(far, Vec2(10), colors::white);
    auto& lens = addEffect<FilmicDepthOfField>();
    // The camera stands at z = -10, so a distance of 10 m falls on the subject. The far card is 60
    // m away, beyond the far plane at 50.
    lens.FocusPlane = lens.planeAt(10);
    lens.FarPlane = lens.planeAt(50);
    lens.FStops = 8;
    lens.NearRadius = lens.FarRadius = 14;
    for (const IVec2 size : sizes) {
        engine.resize(size);
        for (const Aperture shape : {Aperture::Hexagon, Aperture::Octogon, Aperture::Circle}) {
            for (const FocusModel model : {FocusModel::Basic, FocusModel::Explicit}) {
                SCOPED_TRACE(testing::Message() << "shape " << int(shape) << ", model " << int(model));
                lens.Shape = shape;
                lens.tweakMode = model;
                const Bitmap picture = engine.screenshot();
                // One step right is the edge of the card 2 m wide: a pixel inside must stay white,
                // and two pixels outside must stay mostly dark.
                EXPECT_GT(colorAt(picture, subject + axis::right, {-1, 0}).r, 0.98f);
                EXPECT_LT(colorAt(picture, subject + axis::right, {2, 0}).r, 0.35f) << "filtering leaks a little";
                EXPECT_GE(blurredPixelsInRowOf(far), 8);
                EXPECT_GE(blurredPixelsInRowOf(near), 4);
            }
        }
    }
    lens.Shape = Aperture::DX11;
    EXPECT_TRUE(changesNothing(lens));
}

TEST_F(FilmTest, APointOfLightTakesTheAperturesShape) {
    engine.resize({240, 720});
    const Vec3 light{0, 0, 80};
    addCard(light, Vec2(0.45f), Color::grey(10));
    auto& lens = addEffect<FilmicDepthOfField>();
    lens.FocusPlane = lens.planeAt(2);
    lens.FStops = 2;
    lens.FarRadius = 15;
    const auto isLit = [&](int x, int y) { return redAt(light, {x, y}) > 0.3f; };
    // The blur reaches about as far along both axes, yet the point with both offsets is 16.3
    // pixels out, beyond the radius of 15. A square blur would light it.
    EXPECT_TRUE(isLit(12, 0) && isLit(0, 11));
    EXPECT_FALSE(isLit(12, 11)) << "the corner of a square";

    lens.Shape = Aperture::Octogon;
    // Mirrored points, each 13.9 pixels out, must both be lit; 14 by 14 is 19.8 pixels out and
    // must stay dark.
    EXPECT_TRUE(isLit(13, 5) && isLit(5, 13));
    EXPECT_FALSE(isLit(14, 14));
}

TEST_F(FilmTest, BlurredHighlightsAreBoostedBeyondTheBasicModel) {
    const Vec3 light{0, 0, 80};
    addCard(light, Vec2(2), colors::white);
    auto& lens = addEffect<FilmicDepthOfField>();
    lens.FStops = 2;
    lens.FarRadius = 15;
    const float plain = redAt(light);
    lens.FarBoostAmount = 4;
    // Exact equality, because outside the Advanced model the boost must have no effect at all.
    EXPECT_EQ(redAt(light), plain);
    lens.tweakMode = FocusModel::Advanced;
    EXPECT_GT(redAt(light), plain + 0.1f);

    lens.Visualize = true;
    // The light is far behind the focus, which this view paints green.
    EXPECT_TRUE(isNear(colorAt(engine.screenshot(), light).rgb(), {0, 1, 0}, 0.01f));
}

TEST_F(FilmTest, TheVignetteWorksOnlyOnTheEdges) {
    camera.backgroundColor = {0.8f, 0.4f, 0.4f};
    auto& vignette = addEffect<FilmicVignette>();
    EXPECT_TRUE(changesNothing(vignette));
    vignette.Darken = 0.5f;
    vignette.Desaturate = 1;
    for (const IVec2 size : sizes) {
        engine.resize(size);
        const Bitmap picture = engine.screenshot();
        EXPECT_TRUE(isNear(colorAt(picture, {}).rgb(), {0.8f, 0.4f, 0.4f}, 0.01f));
        // The corner loses its colour and then half its light: 0.3 * 0.8 + 0.7 * 0.4 = 0.52 as
        // grey, times 0.5 is 0.26. The middle keeps its colour.
        EXPECT_TRUE(isNear(picture.get(size.x - 1, size.y - 1).rgb(), Vec3(0.26f), 0.01f));
    }

    camera.backgroundColor = colors::black;
    addCard({0, 0, 0}, Vec2(1), colors::white);
    addCard({7, 5, 0}, Vec2(1), colors::white);
    // With darkening off, grey edge pixels can only come from the blur. The cards lie in different
    // rows, so each count belongs to one card.
    vignette.Darken = 0;
    vignette.Blur = 1;
    EXPECT_EQ(blurredPixelsInRowOf({0, 0, 0}), 0);
    EXPECT_GE(blurredPixelsInRowOf({7, 5, 0}), 8);
}

TEST_F(FilmTest, TheLensBendsStraightLinesBothWays) {
    addCard({0, 4, 0}, {40, 0.3f}, colors::white);
    auto& lens = addEffect<LensDistort>();
    EXPECT_TRUE(changesNothing(lens));
    /// How many rows higher the line lies in the middle than near the side.
    const auto bulge = [&] {
        const Bitmap picture = engine.screenshot();
        const auto rowAt = [&](int x) {
            // Finds the brightest row of a column, and the first one if several are equal, so both
            // columns measure the same edge of the line. Reading green alone keeps red and blue
            // fringes out of the result.
            return std::ranges::max(std::views::iota(0, picture.height), {}, [&](int y) { return picture.at(x, y).g; });
        };
        return rowAt(picture.width / 2) - rowAt(picture.width / 8);
    };
    lens.Amount = 60;
    for (const IVec2 size : sizes) {
        engine.resize(size);
        // Off at the first size and on at the second, which covers both settings without another
        // loop.
        lens.OverSampling = size != sizes[0];
        for (const float fringes : {0.f, 0.5f}) {
            lens.ChromaticAberration = fringes;
            lens.tweakMode = LensDistort::Mode::Distort;
            EXPECT_GT(bulge(), 5);
            lens.tweakMode = LensDistort::Mode::Undistort;
            EXPECT_LT(bulge(), -5);
        }
    }
}

TEST_F(FilmTest, ExposureScalesAndTheToneMapperRollsOffAndFades) {
    addCard(lamp, Vec2(1), Color::grey(2.4f));
    addCard(wall, Vec2(1), Color::grey(0.2f));
    addEffect<ExposureEffect>().exposure = 0.5f;
    auto& film = addEffect<ToneMapper>();
    // The wall becomes 0.2 * 0.5 = 0.1, which the tone mapper leaves nearly alone. The lamp
    // becomes 2.4 * 0.5 = 1.2, which it bends to just below white instead of cutting it off.
    EXPECT_NEAR(redAt(wall), 0.1f, 0.01f);
    EXPECT_NEAR(redAt(lamp), 0.96f, 0.02f);
    film.exposure = 30;
    EXPECT_GT(redAt(wall), 0.98f);
    film.exposure = 0;
    EXPECT_LT(redAt(lamp), 0.01f);
}

TEST_F(FilmTest, ZeroDivisorsAndAOnePixelWindowStillGiveAPicture) {
    // An even grey stays 0.5 however it is blurred or bent, so a division by zero that spreads
    // through the effects shows up as another value.
    camera.backgroundColor = colors::grey;
    addEffect<ScreenSpaceReflection>().thickness = 0;
    addEffect<MoBlur>();
    auto& focus = addEffect<FilmicDepthOfField>();
    focus.FStops = 0;
    focus.Shape = Aperture::Circle;
    addEffect<FilmicBloom>();
    auto& vignette = addEffect<FilmicVignette>();
    vignette.Radius = vignette.Spread = 0;
    vignette.Blur = 1;
    auto& lens = addEffect<LensDistort>();
    lens.Scale = 0;
    for (const IVec2 size : {IVec2{33, 33}, {1, 1}}) {
        engine.resize(size);
        lens.setEnabled(size == IVec2{1, 1});  // it shrinks all but the very middle to nothing
        EXPECT_NEAR(redAt({}), 0.5f, 0.01f);
        focus.tweakMode = FocusModel::Explicit;
        // Three equal planes leave no distance between them to divide by.
        focus.NearPlane = focus.FocusPlane = focus.FarPlane = 1;
        EXPECT_NEAR(redAt({}), 0.5f, 0.01f);
    }
}

TEST_F(FilmTest, AnEffectWithoutAShaderSwitchesItselfOff) {
    camera.backgroundColor = colors::grey;
    auto& effect = addEffect<ExposureEffect>();
    // An exposure of 0 would turn the picture black if the effect still ran, so grey proves that
    // it was skipped.
    effect.exposure = 0;
    effect.exposureShader = nullptr;
    EXPECT_NEAR(redAt({}), 0.5f, 0.01f);
    // Asked only after redAt, because drawing a picture is what makes the effect notice the
    // missing shader.
    EXPECT_FALSE(effect.isEnabled());
    // The fixture's destructor compares this with the number of logged warnings, so the one from
    // the missing shader must be announced.
    expectedWarnings = 1;
}

}  // namespace
}  // namespace taltrove
