/*
 * Plays the plaza scene through simulated keys, clicks and waits, then reads the scene's
 * components to check what a visitor would see and hear. The fixture starts the scene and stops
 * its time, so a test picks the hour by clicking the slider and lets fades and walks run out with
 * waits. Small helpers look up lamps, agents and renderers afresh in the running scene.
 */
#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/host/Files.h"
#include "engine/host/Screen.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Slider.h"
#include "showcase/agents/AgentProperties.h"
#include "showcase/agents/Guardian.h"
#include "showcase/daytime/SunProperties.h"
#include "showcase/daytime/TimeOfDayManager.h"
#include "showcase/director/CameraJump.h"
#include "showcase/effects/ToneMapper.h"
#include "showcase/keys/HiResScreenShots.h"
#include "showcase/lights/LightProperties.h"
#include "support/GameTest.h"

namespace taltrove {
namespace {

constexpr float noon = 0.25f, dusk = 0.5f, night = 0.62f;

class Plaza : public GameTest {
protected:
    Plaza() {
        start("Plaza");
        driver->key(Key::T);  // time stands still
    }

    template <class T>
    static T& the() {
        // Inactive objects are searched too. The result is dereferenced at once, so the scene must
        // hold a T.
        return *Scenes::findComponent<T>(Search::IncludeInactive);
    }

    /// With the slider, as a player would.
    void goTo(float time) {
        driver->freePointer();
        const Rect track = the<TimeOfDayManager>().timeSlider->rect().inset(8);
        // Time maps linearly onto the track without its margins of 8, so half of dayLength clicks
        // the middle. The click lands only near the wanted time; tests must not expect it exactly.
        driver->clickAt({track.x + track.width * time / TimeOfDayManager::dayLength, track.center().y});
        ASSERT_NEAR(the<TimeOfDayManager>().time, time, 0.025f);
    }

    void pressWithAlt(Key key) {
        driver->down(Key::LeftAlt);
        driver->key(key, 0.1f);
        driver->up(Key::LeftAlt);
    }

    static std::vector<LightProperties*> lanterns() {
        std::vector<LightProperties*> all = Scenes::findComponents<LightProperties>();
        // Lights marked mirrorLight are dropped, so no count or check below includes them.
        std::erase_if(all, [](const LightProperties* lamp) { return lamp->mirrorLight; });
        return all;
    }

    // Light, dimmer, sound and glow must agree lamp by lamp. The dimmer is compared with exactly 1
    // or 0, so a fade has to be over before the call; after a change of time the tests allow 6
    // seconds for that.
    static void expectLanterns(bool areLit) {
        for (const LightProperties* lamp : lanterns()) {
            EXPECT_EQ(lamp->get<Light>()->isEnabled(), areLit);
            EXPECT_EQ(lamp->dimmer, areLit ? 1 : 0);
            EXPECT_EQ(lamp->sound->isPlaying(), areLit);
            EXPECT_EQ(emissionOf(*lamp).r > 0, areLit);
        }
    }

    static std::vector<AgentProperties*> agentsOf(std::string_view group) {
        return Scenes::find(group)->getAllBelow<AgentProperties>();
    }
    static Renderer& bodyOf(const Component& owner) { return *owner.object().getBelow<Renderer>(); }
    static Color emissionOf(const Component& owner) { return bodyOf(owner).properties.get<Color>("_EmissionColor"); }
    static Transform& view() { return Camera::main()->transform(); }

    // Averages the luminance of 64 by 36, or 2304, pixels. The test that calls it starts the
    // graphics first.
    static float brightness() {
        const Bitmap picture = Camera::main()->capture({64, 36});
        float sum = 0;
        for (const Pixel& pixel : picture.pixels) sum += pixel.color().luminance();
        return sum / float(picture.pixels.size());
    }
};

TEST_F(Plaza, ADayMovesSunMoonAndSky) {
    driver->engine.startGraphics();
    const SunProperties& sky = the<SunProperties>();
    goTo(0.1f);
    EXPECT_LT(sky._sun->transform().forward().x, -0.5f) << "shadows fall to the west";
    goTo(0.4f);
    EXPECT_GT(sky._sun->transform().forward().x, 0.5f);
    EXPECT_TRUE(sky._sun->castsShadows && !sky._moon->isEnabled());
    const float byDay = brightness();

    goTo(0.57f);
    EXPECT_TRUE(!sky._sun->castsShadows && sky._moon->isEnabled() && sky._moon->castsShadows);
    EXPECT_LT(brightness(), byDay / 2);
    const Quat earlyMoon = sky._moon->transform().rotation();
    // The constructor's T stopped time; this second one lets it run, and ten seconds must turn the
    // moon by more than 20 degrees.
    driver->key(Key::T);
    driver->wait(10);
    EXPECT_GT(angleBetween(earlyMoon, sky._moon->transform().rotation()), 20);
}

TEST_F(Plaza, LampsComeOnOneByOneAndScrubbingLeavesNoneWrong) {
    expectLanterns(false);
    goTo(dusk + 0.03f);
    std::set<std::ptrdiff_t> counts;
    for (int step = 0; step < 60; ++step) {
        // Records how many lamps are on, in 60 samples over 6 seconds. Lamps that all came on
        // together would leave only two values in the set, none and all.
        counts.insert(std::ranges::count_if(lanterns(), [](const LightProperties* lamp) { return lamp->dimmer > 0; }));
        driver->wait(0.1f);
    }
    EXPECT_GT(counts.size(), lanterns().size() / 2);
    expectLanterns(true);

    for (const bool endsAtNight : {false, true}) {
        for (const float pause : {0.1f, 2.f, 0.f, 0.7f, 3.f, 0.3f}) {
            // Each jump crosses dusk: the first starts at about 0.53 and goes to noon, the next to
            // night, and so on. Six jumps end on the side opposite to the final goTo, so that one
            // switches the lamps too. The short pauses let a jump come before the lamps have
            // settled.
            goTo(the<TimeOfDayManager>().time > dusk ? noon : night);
            driver->wait(pause);
        }
        goTo(endsAtNight ? night : noon);
        driver->wait(6);
        expectLanterns(endsAtNight);
    }
}

TEST_F(Plaza, TheSwitchesOverrideTheTimeOfDay) {
    pressWithAlt(Key::Digit5);
    for (const LightProperties* lamp : lanterns()) EXPECT_EQ(lamp->dimmer, 1) << "once a press, however long";
    pressWithAlt(Key::Digit5);
    driver->wait(6);
    expectLanterns(false);
    EXPECT_FALSE(the<CameraJump>().waitingForInput) << "with Alt, a digit is no viewpoint";

    for (const float bounce : {0.f, 1.f}) {
        driver->click("Bounce");
        EXPECT_EQ(lanterns()[0]->get<Light>()->bounce, bounce);
    }
    // Pressed before the jump to noon, so the check also shows that the shadows stay off when the
    // time changes.
    driver->key(Key::O);
    goTo(noon);
    EXPECT_EQ(the<SunProperties>()._sun->shadowStrength, 0);
    driver->key(Key::O);
    EXPECT_GT(the<SunProperties>()._sun->shadowStrength, 0);
}

TEST_F(Plaza, AgentsLightUpWalkRoundTheFountainRunHomeAndGoDark) {
    const std::vector<AgentProperties*> agents = agentsOf("WalkingGuardians");
    // Asleep means no glow, no sound and a body within 0.05 of where the agent started.
    const auto expectAsleepAtHome = [&] {
        for (const AgentProperties* agent : agents) {
            EXPECT_EQ(emissionOf(*agent).luminance(), 0);
            EXPECT_FALSE(agent->sound->isPlaying());
            EXPECT_LT(distance(bodyOf(*agent).transform().position(), agent->startLocation), 0.05f);
        }
    };
    expectAsleepAtHome();

    goTo(night);
    std::set<const AgentProperties*> farTravellers;
    std::set<float> probeLight;
    for (int step = 0; step < 400; ++step) {
        driver->wait(0.1f);
        for (const AgentProperties* agent : agents) {
            const Vec3 place = bodyOf(*agent).transform().position();
            // The distance is taken from the origin, so everything within 3 of it counts as the
            // fountain. The check runs at each of 400 steps, 40 seconds in all.
            ASSERT_GT(length(place), 3) << "in the fountain";
            ASSERT_TRUE(emissionOf(*agent).luminance() > 0 && agent->sound->isPlaying());
            if (distance(place, agent->startLocation) > 12) farTravellers.insert(agent);
        }
        // Rounding to steps of 0.05 keeps tiny changes from counting: 0.11 and 0.12 both give 2,
        // 0.13 gives 3. Index 4 needs at least five agents in the group.
        probeLight.insert(std::round(20 * bodyOf(*agents[4]).properties.get<Color>("_ProbeLight").r));
    }
    EXPECT_EQ(farTravellers.size(), agents.size());
    EXPECT_GT(probeLight.size(), 2u) << "the probes light it differently from place to place";

    goTo(0.79f);
    driver->wait(12);
    expectAsleepAtHome();
}

TEST_F(Plaza, ASwatchRecoloursLampsMaterialsAndAgents) {
    goTo(night);
    driver->wait(6);
    const auto isCool = [](Color color) { return color.g > color.r; };
    // Must hold before the click, or the checks after it would prove nothing.
    ASSERT_FALSE(isCool(lanterns()[0]->get<Light>()->color));
    driver->click("Lagoon");
    for (const LightProperties* lamp : lanterns())
        EXPECT_TRUE(isCool(lamp->get<Light>()->color) && isCool(emissionOf(*lamp)));
    for (const AgentProperties* agent : agentsOf("WalkingGuardians")) EXPECT_TRUE(isCool(emissionOf(*agent)));
    for (const AgentProperties* hidden : agentsOf("LitGuardians")) EXPECT_EQ(emissionOf(*hidden).luminance(), 0);

    pressWithAlt(Key::Digit3);
    EXPECT_FALSE(isCool(Scenes::find("FountainLight")->get<Renderer>()->properties.get<Color>("_EmissionColor")));
}

TEST_F(Plaza, TheDirectorTakesTheCameraFadesSwapsTheGuardiansAndHandsAllBack) {
    const Vec3 before = view().position();
    // Joins the names of all groups whose body is enabled. Two shown at once would give one long
    // name and none an empty one, and either would spoil the expected list of casts.
    const auto shownGroups = [] {
        std::string names;
        for (const GuardianStatic* group : Scenes::findComponents<GuardianStatic>())
            if (bodyOf(*group).isEnabled()) names += group->name();
        return names;
    };
    driver->key(Key::Return);
    EXPECT_GT(distance(view().position(), before), 5);
    EXPECT_FALSE(driver->sees("Viewpoints"));

    std::vector<std::string> casts;
    std::set<float> exposures;
    float farthestWalk = 0;
    const AgentProperties& walker = *agentsOf("WalkingGuardians")[0];
    // Runs whenever waitUntil polls and returns true once animationControl is off. A cast is added
    // only when it differs from the last, so the list holds the order of the swaps, not one entry
    // per poll.
    const auto watch = [&] {
        if (casts.empty() || casts.back() != shownGroups()) casts.push_back(shownGroups());
        exposures.insert(the<ToneMapper>().exposure);
        farthestWalk = std::max(farthestWalk, distance(bodyOf(walker).transform().position(), walker.startLocation));
        EXPECT_TRUE(bodyOf(walker).isEnabled() || !walker.sound->isPlaying()) << "hidden, yet heard";
        return !the<TimeOfDayManager>().animationControl;
    };
    ASSERT_TRUE(driver->waitUntil(watch, 60));
    EXPECT_EQ(casts, (std::vector<std::string>{"DarkGuardians", "LitGuardians", "WalkingGuardians"}));
    // A set is sorted, so its first and last entries are the lowest and highest exposure seen.
    EXPECT_TRUE(*exposures.begin() < 0.1f && *exposures.rbegin() > 20);
    EXPECT_GT(farthestWalk, 5);

    driver->wait(10);
    EXPECT_LT(distance(view().position(), before), 0.1f);
    EXPECT_EQ(the<ToneMapper>().exposure, 1);
    EXPECT_EQ(the<TimeOfDayManager>().time, the<TimeOfDayManager>().defaultTime);
    EXPECT_TRUE(walker.inDeepSleep && driver->sees("Viewpoints"));
    expectLanterns(false);
    // Walking and looking must answer again, which shows that the film has given up the camera.
    driver->key(Key::W, 1);
    EXPECT_GT(view().position().z, before.z + 2);
    driver->look({100, 0});
    EXPECT_GT(view().forward().x, 0.1f);
    driver->key(Key::P);
    EXPECT_FALSE(Input::isPointerCaptured());

    driver->key(Key::Return);
    driver->key(Key::Escape);
    EXPECT_EQ(Scenes::activeName(), "StartMenu") << "the scene can be left in mid-film";
}

TEST_F(Plaza, EveryDigitJumpsToAViewpointFromWhichTheVisitorWalksOn) {
    std::set<float> places;
    // Counts on the digit keys being consecutive, with 0 after 9; the ten places expected below
    // confirm it.
    for (int key = int(Key::Digit1); key <= int(Key::Digit0); ++key) {
        driver->key(Key(key));
        const Vec3 there = view().position();
        driver->wait(0.5f);
        EXPECT_EQ(view().position(), there) << "it hangs there until a move key";
        // Folds a place into one number: x 3 and z 2 give 203. Ten different numbers prove ten
        // different places.
        places.insert(there.x + 100 * there.z);
        driver->key(Key::W);
        driver->wait(2);
        EXPECT_NEAR(view().position().y, 1.7f, 0.1f) << key;
        EXPECT_NEAR(view().up().y, 1, 0.001f);
    }
    EXPECT_EQ(places.size(), 10u);

    for (const Key key : {Key::Digit5, Key::Return, Key::Return}) driver->key(key);
    EXPECT_NEAR(view().up().y, 1, 0.001f) << "the film ends a visit to a viewpoint";
    driver->key(Key::Digit5);
    driver->key(Key::Escape);
    EXPECT_EQ(Scenes::activeName(), "StartMenu");
}

TEST_F(Plaza, TheScreenshotKeyWritesALargePictureAndTheGameGoesOn) {
    driver->engine.startGraphics();
    // The picture is written to the working folder, so that is moved into scratch, where the test
    // can find and remove it.
    std::filesystem::current_path(scratch.path);
    const Path file = scratch.path / "nopeOnlyInEditor";
    the<HiResScreenShots>().resMult = 0.375f;
    driver->key(Key::F12);
    driver->wait(0.1f);
    EXPECT_TRUE(driver->sees("Saved as"));
    const std::string bytes = Files::read(file).value();
    // A PNG opens with 8 signature bytes, then 4 of length, 4 of chunk name, 4 of width and 4 of
    // height, which puts the bit depth at 24. Colour type 2 has no alpha channel.
    constexpr std::size_t bitDepth = 24, colourType = 25, rgb = 2;  // in the header chunk
    ASSERT_GT(bytes.size(), colourType);
    EXPECT_EQ(bytes[bitDepth], 8);
    EXPECT_EQ(bytes[colourType], rgb);
    const Bitmap picture = Bitmap::decode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}).value();
    EXPECT_GT(picture.width, Screen::width());
    EXPECT_GT(picture.get(picture.width / 8, picture.height * 9 / 10).b, 0.4f) << "sky, where the dark card would be";
    driver->wait(2.5f);
    EXPECT_TRUE(Clock::speed() == 1 && !driver->sees("Saved as"));

    std::filesystem::remove(file);
    // A folder with something in it now bears the picture's name, so no file can be written there
    // and the game has to say so. Size 0 must end in the same message.
    std::filesystem::create_directories(file / "in the way");
    for (const float size : {0.05f, 0.f}) {
        the<HiResScreenShots>().resMult = size;
        driver->key(Key::F12);
        driver->wait(0.1f);
        EXPECT_TRUE(driver->sees("could not be saved")) << size;
        // Outlasts the message, so the second round can't pass on the first one's text.
        driver->wait(2.5f);
    }
}

}  // namespace
}  // namespace taltrove
