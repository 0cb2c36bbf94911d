/*
 * Lights the plaza with lanterns on posts, in the galleries and in the tower, and with a glowing
 * ring in the fountain. One `LanternMaker` gives the lanterns their model, sounds and behaviour,
 * while the group they hang in sets how far their light reaches. Groups are filled first and their
 * ranges validated afterwards. The tower's lights look up the clock tower by name, so the
 * buildings have to come first. `addLamps` returns the components that the interface switches.
 */
#include "content/kit/Shapes.h"
#include "content/kit/Sound.h"
#include "content/showcase/Showcase.h"
#include "content/showcase/plaza/LampModels.h"
#include "content/showcase/plaza/Masonry.h"
#include "content/showcase/plaza/Plaza.h"
#include "content/showcase/plaza/Surfaces.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/scene/Scenes.h"
#include "showcase/Emission.h"
#include "showcase/daytime/MaterialProperties.h"
#include "showcase/keys/Markers.h"
#include "showcase/lights/AlterRange.h"
#include "showcase/lights/GlobalIllumOnProps.h"
#include "showcase/lights/LightProperties.h"
#include "showcase/lights/LightSwitches.h"

namespace taltrove::content::plaza {
namespace {

using kit::Sound;

// The same value as the lamps of the Amber swatch, which starts as the chosen one; change both
// together.
constexpr Color lamplight = Color::hex(0xffc078);

/// On from `evening` until after the next dawn.
std::shared_ptr<Gradient> allNightFrom(float evening) {
    // The night runs past the end of the gradient at 1 and goes on from 0, so it needs a second
    // white stretch at the front. For an evening of 0.46 the stops are 0.035 white, 0.039 black,
    // 0.456 black, 0.46 white, 1 white and 1.004 black. They stay in order as long as `evening` is
    // above 0.043. By `hourAt`, 0.035 is 05:33 and 0.46 is 18:18.
    constexpr float morning = 0.035f;
    Gradient night = between(evening, 1);
    night.stops.insert(night.stops.begin(), {{morning, colors::white}, {morning + 0.004f, colors::black}});
    return std::make_shared<Gradient>(night);
}

/// The parts that all lanterns share, made once.
class LanternMaker {
public:
    LightProperties& add(SceneObject& parent, Vec3 place, float intensity) const {
        SceneObject& object = parent.addChild("Lantern", place);
        object.tag = tags::lamp;
        showing(object, model);
        Light& light = object.add<Light>();
        light.color = lamplight;
        light.intensity = intensity;
        // Disabled, and with a dimmer of 0 below, so that a lantern is dark until something
        // switches it on. The light's range is not set here, as that is up to the group's
        // `AlterRange`.
        light.setEnabled(false);
        object.add<GlobalIllumOnPropsRecord>();

        LightProperties& lamp = object.add<LightProperties>();
        lamp.dimmer = 0;
        lamp._randomDelayRange = {0, 4};
        lamp.enableLength = 1.1f;
        lamp.disableLength = 0.6f;
        // Flickers twice, to 0.7 and 0.8 with dips to 0.1 and 0.3 after them, before it climbs to
        // full strength.
        lamp.enableCurve = Curve::linear({{0, 0}, {0.08f, 0.7f}, {0.16f, 0.1f}, {0.26f, 0.8f}, {0.36f, 0.3f}, {1, 1}});
        lamp.sound = addSource(object, hum, true);
        lamp.enableSound = addSource(object, strike, false);

        MaterialProperties& glass = object.add<MaterialProperties>();
        glass.mirrorLight = true;
        glass._color = Gradient{{0, lamplight}};
        glass.multiply = 2.7f;
        return lamp;
    }

private:
    static AudioSource& addSource(SceneObject& object, std::shared_ptr<AudioClip> clip, bool isLoop) {
        AudioSource& source = object.add<AudioSource>();
        source.clip = std::move(clip);
        source.loop = isLoop;
        source.nearDistance = 2;
        // The hum stays close to its lantern, while the strike carries across the courtyard.
        source.farDistance = isLoop ? 8 : 35;
        return source;
    }

    // These are built along with the maker, so one maker has to serve all the groups if they are
    // to share them.
    kit::Model model = lantern();
    std::shared_ptr<AudioClip> hum = kit::soundLoop(
        "LampHum", 1, [] { return Sound::tone(1.3f, 100, kit::Wave::Saw).lowPass(420); }, 0.06f);
    std::shared_ptr<AudioClip> strike = kit::soundClip(
        "LampStrike", 0.6f,
        [] {
            const Sound tick = Sound::struck({{2400, 0.06f}, {3900, 0.04f, 0.5f}, {310, 0.05f}});
            return tick.mix(tick, 0.7f, 0.2f)
                .mix(Sound::tone(0.5f, 100, kit::Wave::Saw).lowPass(900).decay(0.7f), 0.3f);
        },
        0.4f);
};

SceneObject& addGroup(SceneObject& lamps, std::string name, float range) {
    SceneObject& group = lamps.addChild(std::move(name));
    group.add<ResetTemplates>();
    // Only filled in here, since the group has no lanterns yet; `addLamps` validates it once they
    // hang.
    AlterRange& reach = group.add<AlterRange>();
    reach.gameTags = {tags::lamp};
    reach.alterRange = true;
    reach.range = range;
    return group;
}

void addPosts(SceneObject& lamps, const LanternMaker& lanterns) {
    constexpr int count = 8;
    SceneObject& ring = addGroup(lamps, "Posts", 8);
    const kit::Model model = lampPost();
    // Steps of 45 degrees, shifted by half a step: the posts stand at 22.5, 67.5 and so on to
    // 337.5, which keeps the four main directions free.
    for (int i = 0; i < count; ++i) {
        SceneObject& post =
            showing(ring.addChild("LampPost", atBearing((float(i) + 0.5f) * 360 / count, 10.5f)), model);
        post.add<CapsuleCollider>().setRadius(0.2f).setHeight(postHeight).setCenter({0, postHeight / 2, 0});
        lanterns.add(post, axis::up * postHeight, 1.5f);
    }
    LightTimer& timer = ring.add<LightTimer>();
    timer.timer = allNightFrom(0.46f);
    timer.validate();
}

void addGalleryLanterns(SceneObject& lamps, const LanternMaker& lanterns) {
    SceneObject& galleries = addGroup(lamps, "Galleries", 6.2f);
    const kit::Model chain = lanternChain();
    // North, east and south; the west side is open and has no gallery.
    for (const float bearing : {0.f, 90.f, 180.f})
        for (const float along : {-10.f, 0.f, 10.f}) {
            // Worked out for the north side and then turned by the bearing. The lantern's middle
            // is at 4.4 - 1.1 = 3.3, so its chain ends at the gallery's ceiling.
            const Vec3 place{along, arcadeHeight - chainLength, halfWidth + 0.55f * galleryDepth};
            lanterns.add(showing(galleries.addChild("Chain", fromEuler(0, bearing, 0) * place), chain), Vec3{0}, 0.7f);
        }
    galleries.add<LightTimerOverride>().activePeriod = allNightFrom(0.44f);
}

/// A lantern beside the bell, and a floodlight on the roof that comes and goes with it.
void addTowerLights(SceneObject& lamps, const LanternMaker& lanterns) {
    SceneObject& tower = addGroup(lamps, "Tower", 5);
    // Requires an object named "ClockTower" to exist. The places below are relative to its foot.
    tower.transform().setPosition(Scenes::find("ClockTower")->transform().position());
    lanterns.add(tower, {0, 15.15f, -1.4f}, 0.9f).activePeriod = allNightFrom(0.48f);

    SceneObject& floodlight = tower.addChild("Floodlight", {0, 10.5f, -6});
    floodlight.tag = tags::lamp;
    floodlight.add<Light>().color = lamplight;
    floodlight.get<Light>()->intensity = 1.5f;
    floodlight.add<LightProperties>().mirrorLight = true;
}

LampLight& addFountainLight() {
    constexpr Color aqua = Color::hex(0x70d8ff);
    const kit::Model ring = kit::torus(0.95f, 0.05f, 16, 4).at(0, -0.25f, 0).paint(glowing(), colors::grey);
    SceneObject& object = showing(SceneObject::create("FountainLight", {0, 0.75f, 0}), ring);
    object.tag = tags::fountain;
    // Twice the light's colour, as in the swatches, which give the fountain an intensity of 2.
    setEmission(*object.get<Renderer>(), aqua * 2);
    Light& light = object.add<Light>();
    light.color = aqua;
    // Reaches 3.6, just past the basin's rim.
    light.range = fountainRadius + 0.6f;
    light.intensity = 0.35f;
    light.bounce = 4;
    return object.add<LampLight>();
}

}  // namespace

Lamps addLamps() {
    SceneObject& lamps = SceneObject::create("Lamps");
    const LanternMaker lanterns;
    addPosts(lamps, lanterns);
    addGalleryLanterns(lamps, lanterns);
    addTowerLights(lamps, lanterns);
    // Has to wait until the lanterns are in their groups. The fountain light is an object of its
    // own with its own range, so this does not concern it.
    for (AlterRange* reach : lamps.getAllBelow<AlterRange>()) reach->validate();
    GlobalIllumOnProps& bounce = lamps.add<GlobalIllumOnProps>();
    bounce.enableGIonProps = true;
    return {lamps.add<LightAlwaysOn>(), bounce, addFountainLight()};
}

}  // namespace taltrove::content::plaza
