/*
 * Plays a film of four shots, 40 seconds in all, in the living plaza. `addDirector` builds a dolly
 * that stands for the camera and carries the title, and an inactive film object which an
 * `AnimationPlayer` is given to enable. Once active, `Reel` turns the time since the start into a
 * shot and a place within it, moves the dolly, and leaves fades, time of day and cast in the
 * `AnimationHub` beside it, which reads them later in the same frame. `plaza` has to hold its
 * guardians and blurs before the director is made.
 */
#include "content/kit/Canvas.h"
#include "content/kit/Shapes.h"
#include "content/kit/Widgets.h"
#include "content/showcase/Showcase.h"
#include "content/showcase/plaza/Plaza.h"
#include "content/showcase/plaza/Surfaces.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Clock.h"
#include "showcase/director/AnimationHub.h"
#include "showcase/director/CameraJump.h"
#include "showcase/director/CameraStealer.h"

namespace taltrove::content::plaza {
namespace {

enum class Cast { DarkGuardians, LitGuardians, Walkers };

/// One movement of the camera. Each pair holds a value for its start and its end.
struct Shot {
    float seconds;
    Vec3 eye[2], subject[2];
    float timeOfDay[2];  // 1 is a whole day
    // A cut stays hidden if one shot's last value equals the first of the next. The second shot
    // ends at -1 and the third begins there, so the dark guardians give way to the lit ones behind
    // full white.
    float fade[2];       // from and to: 1 black, -1 white
    Cast cast;
};

// clang-format off
constexpr Shot shots[] = {
    {9,  {{-3, 9, -15},       {0, 2.2f, -8}},      {{0, 12, 18},    {0, 5, 8}},    {0.015f, 0.2f}, {1, 1},   Cast::DarkGuardians},
    {9,  {{9, 1.2f, -4.5f},   {8.5f, 1.6f, 2.5f}}, {{0, 2, 0},      {0, 2, 0}},    {0.46f, 0.6f},  {1, -1},  Cast::DarkGuardians},
    {8,  {{-6.5f, 0.9f, -6},  {1.5f, 1.3f, -9}},   {{0, 1.4f, 0},   {0, 3, 2}},    {0.6f, 0.7f},   {-1, 1},  Cast::LitGuardians},
    {14, {{6.5f, 1.2f, 6},     {1, 8, -14}},        {{0, 1, 13.6f},  {0, 2, 3}},    {0.72f, 0.85f}, {1, 1},   Cast::Walkers},
};
// clang-format on

constexpr float fadeSeconds = 0.8f;
// Keyed by seconds of the whole film: the title begins to show when the first fade from black is
// over, at 0.8, and is gone at 5.5, well within the nine seconds of the first shot.
const Curve titleFade{{0.8f, 0}, {2, 1}, {4, 1}, {5.5f, 0}};

/// Plays the shots on the hub of its object, then deactivates the object above.
class Reel : public Component {
public:
    static constexpr int order = stepOrder::standard - 1;  // the hub reads what it writes

    Handle<Transform> dolly;
    ComponentList blurs;

private:
    void onEnable() override {
        // The hub turns on all that it has hidden for the title, so it only gets what is on now.
        ComponentList& hidden = get<AnimationHub>()->logoHide = blurs;
        // `hidden` is the hub's own list, so `blurs` stays complete and the choice is made afresh
        // whenever the film is enabled.
        std::erase_if(hidden, [](const Handle<Component>& blur) { return !blur || !blur->isEnabled(); });
        elapsed = 0;
        show(shots[0], 0);
    }

    void onFrame() override {
        elapsed += Clock::delta();
        float intoShot = elapsed;
        // Takes off the length of each shot that is over. At 20 seconds, 9 and 9 are taken off and
        // the third shot is shown at its second 2. A shot's very last moment already belongs to
        // the next.
        for (const Shot& shot : shots) {
            if (intoShot < shot.seconds) return show(shot, intoShot);
            intoShot -= shot.seconds;
        }
        // No shot is left. The parent is the director, so its player goes off together with the
        // film.
        object().parent()->setActive(false);
    }

    void show(const Shot& shot, float seconds) {
        const float share = seconds / shot.seconds;
        // Halfway between a steady pace and an eased one.
        const float travel = blend(share, smoothProgress(0, 1, share), 0.5f);
        // The position comes first, because the direction to the subject depends on it.
        dolly->setPosition(blend(shot.eye[0], shot.eye[1], travel));
        dolly->lookAt(blend(shot.subject[0], shot.subject[1], travel));

        // Cubed, because a thirtieth of the way to white already doubles the exposure.
        const auto eased = [](float fade, float amount) { return fade * std::pow(amount, fade < 0 ? 3.f : 1.f); };
        AnimationHub& hub = *get<AnimationHub>();
        // The first term falls from full to 0 in the first 0.8 seconds, the second rises in the
        // last 0.8. They can't overlap while a shot lasts longer than 1.6 seconds. At 0.4 seconds
        // a fade from black stands at 0.5, and one from white at -0.125.
        hub.CrossFade = eased(shot.fade[0], progress(fadeSeconds, 0, seconds)) +
                        eased(shot.fade[1], progress(shot.seconds - fadeSeconds, shot.seconds, seconds));
        hub.TimeOfDay = blend(shot.timeOfDay[0], shot.timeOfDay[1], share);
        hub.logoFade = titleFade.at(elapsed);
        // For the dark guardians this and the next flag are both false.
        hub.enableGuardians = hub.guardianInstantOn = shot.cast == Cast::Walkers;
        hub.enableGuardiansFixed = shot.cast == Cast::LitGuardians;
    }

    float elapsed = 0;
};

Renderer& addTitle(SceneObject& dolly) {
    const TexturePtr words = kit::drawnTexture({1024, 256}, colors::black, [](kit::Canvas& canvas) {
        canvas.text("TALTROVE", {0.5f, 0.15f}, 0.11f, colors::white)
            .text("P L A Z A", {0.5f, 0.04f}, 0.035f, colors::white);
        canvas.line({{0.14f, 0.04f}, {0.36f, 0.04f}}, 0.003f, colors::white);
        canvas.line({{0.64f, 0.04f}, {0.86f, 0.04f}}, 0.003f, colors::white);
    });
    // The card is four times as wide as high, like its texture, so the letters keep their shape.
    const kit::Model card = kit::card({2.4f, 0.6f}).paint(luminousPrint(words));
    // As a child of the dolly it keeps its place in the picture while the camera moves.
    Renderer& title = *showing(dolly.addChild("Title", {0, 0.72f, 2}), card).get<Renderer>();
    title.setEnabled(false);
    return title;
}

}  // namespace

SceneObject& addDirector(const Plaza& plaza, ObjectList interface) {
    SceneObject& dolly = SceneObject::create("Dolly");
    SceneObject& director = SceneObject::create("Director");
    SceneObject& film = director.addChild("Film");
    // Switched off before anything is added, so that `Reel::onEnable` can't run until the dolly,
    // the blurs and the hub that it looks up are there.
    film.setActive(false);
    Reel& reel = film.add<Reel>();
    reel.dolly = dolly.transform();
    reel.blurs = plaza.blurs;

    AnimationHub& hub = film.add<AnimationHub>();
    hub.guardians = plaza.guardians.walking;
    hub.guardiansFixedOn = plaza.guardians.lit;
    hub.guardiansFixedOff = plaza.guardians.dark;
    hub.hideObjects = std::move(interface);
    hub.cameraStealerThis = dolly.add<CameraStealer>();
    hub.cameraStealerController = plaza.visitor.eyes;
    hub.logo = addTitle(dolly);
    hub.logoColor = Color::hex(0xffd490) * 0.075f;

    kit::label(kit::canvas(film), "Enter stops the film", kit::Role::Hud,
               {.anchor = anchor::bottom, .margin = theme::gap})
        .style.size = theme::smallText;

    AnimationPlayer& player = director.add<AnimationPlayer>();
    player.enableList = {film};
    player.disableList2 = {plaza.visitor.viewpoints, plaza.visitor.walker};  // the first may enable the second
    return director;
}

}  // namespace taltrove::content::plaza
