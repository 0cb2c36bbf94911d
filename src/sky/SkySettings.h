#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Assets.h"
#include "engine/scene/Handle.h"

namespace taltrove {

class Camera;
class Image;
class SceneObject;
class Transform;

/// The settings groups of `QdSkyProject`, which holds one of each for the whole run.
namespace sky {

enum class Phase { Sunrise, Day, Sunset, Night };
enum class Season { Spring, Summer, Auttumn, Winter };
enum class FogKind { Linear, Exponential, Exp2 };

/// A value for each of the four phases or seasons, in their order.
template <class Key, class Value>
struct Each {
    Value& operator[](Key key) { return values.at(std::size_t(key)); }
    const Value& operator[](Key key) const { return values.at(std::size_t(key)); }

    std::array<Value, 4> values{};
};
template <class Value>
using EachPhase = Each<Phase, Value>;
template <class Value>
using EachSeason = Each<Season, Value>;

struct General {
    Handle<Camera> mainCamera;
    int skyProjectLayer = 8;
    struct {
        Handle<Transform> sunrise, sunset;  // where the arcs of sun and moon begin and end
    } helpers;
};

/// Every counter runs from 0.
struct GameCalendar {
    int year = 0, month = 0, days = 0, hour = 0, minutes = 0;
    float seconds = 0;
    float timeSpeed = 300;
};

struct DomeColors {
    float blendTimeColor = 1;
    EachPhase<Color> top{Color::bytes(255, 144, 0), Color::bytes(255, 255, 255), Color::bytes(13, 113, 255),
                         Color::bytes(0, 29, 53, 54)};
    EachPhase<Color> bottom{Color::bytes(0, 94, 228), Color::bytes(0, 84, 254), Color::bytes(27, 43, 63, 40),
                            Color::bytes(0, 116, 255, 17)};
};

struct Clouds {
    bool cloudsInGame = false;
    Handle<SceneObject> clouds;
    float blendTimeClouds = 1;
    EachPhase<Color> cloudsColors{Color::bytes(107, 100, 83, 181), Color::bytes(118, 118, 118, 184),
                                  Color::bytes(5, 5, 1, 188), Color::bytes(10, 17, 32, 212)};
};

struct Fog {
    bool dinamicFog = false;
    FogKind ModeOfTheFog = FogKind::Linear;
    float startDistance = 300, endDistance = 7000;
    float density = 0.03f;
    float blendFog = 1;
    EachPhase<Color> colorsFog{Color::bytes(130, 119, 100, 0), Color::bytes(134, 172, 249, 0),
                               Color::bytes(71, 70, 89, 0), colors::clear};
};

struct SeasonLook {
    int month = 0, day = 0;  // when it starts
    Color grassColorDry, grassColorHealthy;
    const char* texturePath = "";
    /// Entry k replaces the terrain's ground layer k, or its kind of tree k.
    std::vector<TexturePtr> textures;
    std::vector<Handle<SceneObject>> trees;
};

struct Seasons {
    bool seasonsInGame = true;
    SeasonLook spring{3, 21, Color::bytes(18, 198, 0, 0), Color::bytes(215, 173, 29, 0), "Spring/Grass"};
    SeasonLook summer{6, 21, Color::bytes(255, 198, 0, 0), Color::bytes(255, 241, 0, 0), "Summer/Grass"};
    SeasonLook auttum{9, 23, Color::bytes(167, 93, 11, 0), Color::bytes(211, 90, 22, 0), "Auttum/GrassAuttum"};
    SeasonLook winter{12, 23, Color::bytes(254, 254, 254, 0), Color::bytes(134, 134, 134, 0), "Winter/Grass"};

    SeasonLook& operator[](Season season) {
        return *EachSeason<SeasonLook*>{&spring, &summer, &auttum, &winter}[season];
    }
};

/// In degrees Celsius.
struct Temperature {
    struct Range {
        float minimum = 15, maximum = 30;
    };

    float actualtemperature = 0;
    EachSeason<EachPhase<Range>> ranges;
};

struct Lighting {
    bool dinamicLight = true, dinamicAmbientLight = true, moonInGame = true;
    Handle<SceneObject> Sun, Moon;
    float blendTimeColorLight = 1, blendTimeAmbientColor = 1, blendTimeIntensity = 1;
    EachPhase<Color> lightColors{Color::bytes(248, 204, 50, 0), Color::bytes(244, 227, 133, 0),
                                 Color::bytes(202, 165, 68, 0), Color::bytes(16, 60, 99, 0)};
    EachPhase<Color> lightAmbientColors{Color::bytes(201, 164, 68, 0), Color::bytes(129, 115, 92, 0),
                                        Color::bytes(51, 51, 51, 0), Color::bytes(79, 81, 81, 0)};
    EachPhase<float> intensities{0.5f, 0.5f, 0.5f, 0};
};

struct Splash {
    bool splashScreenInGame = false;
    float fadeInTime = 1, fadeOutTime = 1;  // rates a second, despite their names
    float waitTime = 1;
    EachSeason<Handle<Image>> splashTextures;
};

struct RainColors {
    Color topColor = colors::clear, bottomColor = colors::clear, ambientColor = colors::clear;
};

struct RainKind {
    float maximumtemperature = 25, minimumtemperature = 5;
    EachPhase<RainColors> colorsRain;

    bool suits(float temperature) const {
        return temperature >= minimumtemperature && temperature < maximumtemperature;
    }
};

struct SeasonRain {
    int rainPercentage = 50;      // it rains when the chance die shows no more than this
    int rainTypePercentage = 50;  // a kind die above this means light rain, one below it heavy rain
    RainKind lightRain, heavyRain;
};

struct Rain {
    Rain();

    bool rainInGame = true;
    Handle<SceneObject> rain;
    float blendTimelightRain = 1, blendTimeheavyRain = 1;
    int randomNumber = 0, randomType = 0;  // the chance die and the kind die, 0..99
    SeasonRain springRain{3, 0}, summerRain, auttumRain, winterRain;

    const SeasonRain& operator[](Season season) const {
        return *EachSeason<const SeasonRain*>{&springRain, &summerRain, &auttumRain, &winterRain}[season];
    }
};

struct Weather {
    bool weatherInGame = true;
    Rain rainSettings;
};

}  // namespace sky
}  // namespace taltrove
