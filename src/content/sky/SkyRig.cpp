/*
 * Builds the parts that both kinds of sky share and keeps them around the player. SkyRig::build
 * makes the dome with its controller, the sun and moon objects, stars, clouds and rain, and
 * returns handles through which the scenes steer them. Sky objects go on a layer of their own, and
 * SkyEscort takes that layer from the other cameras, matches the sky camera's zoom to the viewer's
 * and carries the rain along. The controller's rain rate, read through rainfall, drives both the
 * sound here and the weather looks of the scenes.
 */
#include "content/sky/SkyRig.h"

#include <fmt/format.h>

#include "content/kit/Sound.h"
#include "content/sky/SkyShapes.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WindZone.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/terrain/Terrain.h"
#include "sky/QdSkyProject.h"

namespace taltrove::content {
namespace {

// Later entries are drawn over earlier ones, so the moon can cover stars and the clouds can cover
// both.
enum DrawOrder { starOrder, luminaryOrder, cloudOrder };

/// The camera that draws the world over the sky: a location changes between the player's and the one above.
Camera* viewer(const Camera* skyCamera) {
    // Cameras that draw into a target are passed over. The result is null when no other camera is
    // left, and the escort then leaves everything as it was.
    for (Camera* camera : Camera::all())
        if (camera != skyCamera && !camera->target) return camera;
    return nullptr;
}

/// Keeps the sky behind whichever camera is in use, at that camera's zoom, and the rain around it.
class SkyEscort : public Component {
public:
    static constexpr int order = QdSkyProject::order - 1;

    Handle<Transform> rain;

private:
    void onLateFrame() override {
        Camera* skyCamera = get<QdSkyProject>()->skyCamera();
        Camera* camera = viewer(skyCamera);
        if (!camera || !skyCamera) return;
        // Repeated in each late frame, so that cameras that appear later lose the sky's layers
        // too. Clearing bits that are already clear changes nothing.
        for (Camera* other : Camera::all())
            if (other != skyCamera) other->cullingMask &= ~skyCamera->cullingMask;
        // The sky is already drawn behind this camera, and clearing the background would wipe it
        // out.
        camera->background = Background::Keep;
        skyCamera->fieldOfView = camera->fieldOfView;
        QdSkyProject::generalSettings.mainCamera = camera;

        // Most drops fall where they are seen.
        const Vec3 ahead = projectOnPlane(camera->transform().forward(), axis::up);
        rain->setPosition(camera->transform().position() + ahead * 5.f + axis::up * 7.f);
    }
};

/// The sound of the rain swells and dies with the drops.
class RainSound : public Component {
    void onFrame() override {
        AudioSource& sound = *get<AudioSource>();
        // The square root keeps light rain audible: a quarter of full rain gives half of the top
        // volume, 0.15. Silence to full volume takes one second.
        sound.volume = moveTowards(sound.volume, 0.3f * std::sqrt(SkyRig::rainfall()), 0.3f * Clock::delta());
        if (sound.volume > 0 && !sound.isPlaying()) sound.play();
        // The test for exactly 0 works because moveTowards ends on its target instead of closing
        // in on it.
        if (sound.volume == 0 && sound.isPlaying()) sound.stop();
    }
};

std::shared_ptr<AudioClip> rainClip() {
    using kit::Sound;
    return kit::soundLoop("Rain", 4, [] {
        // Both parts are normalized after filtering, so that 0.6 sets their balance whatever the
        // filters take away.
        const Sound rush = Sound::noise(4.25f, kit::Noise::Pink).highPass(500).lowPass(7000).normalize();
        return rush.mix(Sound::crackle(4.25f, 160).bandPass(2600, 1).normalize(), 0.6f);
    });
}

Transform& addRain() {
    // The pitch of 84 degrees lets the drops fall 6 degrees off the vertical. At 11 to 14 units a
    // second for 0.85 seconds they travel at least 9.35 units, enough to pass the eye 7 units
    // below.
    SceneObject& rain = SceneObject::create("Rain", Vec3{0}, {84, 20, 0});
    ParticleEmitter& drops = rain.add<ParticleEmitter>();
    drops.area = {15, 15, 1};
    drops.speed = {11, 14};
    drops.lifetime = {0.85f};
    drops.size = {0.01f, 0.018f};
    drops.streakTime = 0.045f;
    drops.color = Color::hex(0xc9d6e6, 0.55f);
    drops.stopsAtColliders = true;

    AudioSource& sound = rain.add<AudioSource>();
    sound.clip = Resources::loadOrMake<AudioClip>("Sky/Rain", rainClip);
    sound.loop = true;
    sound.isPositional = false;
    sound.volume = 0;
    rain.add<RainSound>();
    return rain.transform();
}

MeshRenderer& show(SceneObject& object, MeshPtr mesh, const char* shader, Blend blend, TexturePtr picture, int order) {
    MaterialPtr material = Material::withShader(fmt::format("content/sky/{}.glsl", shader), blend);
    material->texture = std::move(picture);
    // Neither the scene's lights nor its fog may touch the sky, whose colours are already set for
    // hour and weather.
    material->isLit = material->hasFog = false;
    // The shells are seen from inside.
    material->isTwoSided = true;
    material->order = order;
    material->properties.set(QdSkyProject::tintProperty, colors::white);
    object.setLayer(QdSkyProject::generalSettings.skyProjectLayer);
    MeshRenderer& renderer = MeshRenderer::addTo(object, std::move(mesh), {std::move(material)});
    renderer.castsShadows = false;
    return renderer;
}

SceneObject& sphere(const char* name, Vec3 euler) {
    SceneObject& object = SceneObject::create(name, Vec3{0}, euler);
    object.transform().setLocalScale(Vec3{skyRadius});
    return object;
}

}  // namespace

SkyRig SkyRig::build() {
    constexpr int starSpheres = 5;  // each twinkles as one
    SkyRig rig;

    SceneObject& root = SceneObject::create("QdSkySphere");
    const MeshPtr dome = skyShapes::dome();
    // The mesh itself is scaled, not the object, whose children would grow with it. Scaling in
    // place is possible because skyShapes::dome makes a new mesh for each call; a shared one would
    // grow with each sky. At 200 units the dome lies behind sun, moon and stars.
    for (Vec3& position : dome->positions) position *= 2 * skyRadius;
    rig.dome = show(root, dome, "Dome", Blend::Opaque, skyShapes::cloudVeils(), 0);
    rig.controller = root.add<QdSkyProject>();
    root.add<SkyEscort>().rain = addRain();

    SceneObject& sunAndMoon = root.addChild("Sun & Moon");
    rig.sunLight = sunAndMoon.addChild("SunLight");
    rig.moon = sunAndMoon.addChild("Moon");
    rig.moonFace = addLuminary(*rig.moon, skyShapes::moon(), 11, colors::white);
    rig.moonFace->material()->blend = Blend::Alpha;  // it hides the stars behind it
    rig.moonlight = addSunLight(*rig.moon);
    rig.moonlight->color = Color::hex(0xa4b9ff);
    rig.moonlight->intensity = 0;

    for (int i = 0; i < starSpheres; ++i) {
        // All spheres share one mesh of 300 stars, and the different turns keep the copies from
        // coinciding.
        SceneObject& stars = sphere("Stars", Vec3{37, 71, 113} * float(i));
        rig.stars.push_back(show(stars, skyShapes::stars(), "Luminary", Blend::Additive, nullptr, starOrder));
        rig.stars.back()->material()->color.a = 0;
    }
    // The cloud mesh is built around its z axis, and this turn brings that axis up to the zenith.
    rig.clouds = show(sphere("Clouds", {-90, 0, 0}), skyShapes::cloudLayer(), "Clouds", Blend::Alpha,
                      skyShapes::cloudHeaps(), cloudOrder);
    rig.clouds->material()->properties.set("_Cover", 0.f);

    // Terrains made after this call get no wind zone, and without a terrain there is none.
    if (const auto terrains = Scenes::findComponents<Terrain>(); !terrains.empty())
        terrains.back()->object().add<WindZone>();  // the last one becomes the active one
    return rig;
}

Renderer& SkyRig::addLuminary(SceneObject& object, TexturePtr picture, float degrees, Color tint) {
    // The width holds at skyRadius from the camera: 16 degrees give 2 * 100 * tan(8°), about 28
    // units. The angle has to stay below 180.
    const MeshPtr quad = Mesh::quad(Vec2{2 * skyRadius * std::tan(radians(degrees / 2))});
    Renderer& renderer = show(object, quad, "Luminary", Blend::Additive, std::move(picture), luminaryOrder);
    setLook(renderer, QdSkyProject::tintProperty, tint);
    return renderer;
}

Light& SkyRig::addSunLight(SceneObject& object) {
    Light& light = object.add<Light>();
    light.kind = LightKind::Sun;
    return light;
}

float SkyRig::rainfall() {
    constexpr float downpour = 2000;  // drops a second
    const Handle<SceneObject>& rain = QdSkyProject::weather.rainSettings.rain;
    // Without a rain object there is no rain. A rate of 500 gives 0.25, and rates above the
    // downpour still give 1.
    return rain ? clamp01(rain->get<ParticleEmitter>()->rate / downpour) : 0;
}

void setLook(Renderer& renderer, std::string_view property, Color value) {
    renderer.material()->properties.set(property, value);
}

}  // namespace taltrove::content
