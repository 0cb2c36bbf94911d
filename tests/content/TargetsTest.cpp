/*
 * Sets up ranges of targets and lamps from the catalogue and tries each by shooting or using it.
 * Both tests go through the same order: `launch`, then put the objects on `range`, then `play`,
 * and only then look them up in the running game.
 */
#include "content/objects/Catalogue.h"
#include "engine/render/Light.h"
#include "play/QdItemDisruption.h"
#include "play/RangeTest.h"

namespace taltrove::content {
namespace {

class Targets : public RangeTest {};

TEST_F(Targets, EachBurstsWhenShotAndTheSmallOnesScore) {
    constexpr float distance = 14, spacing = 5;  // degrees
    launch();
    std::vector<std::string> keys = Catalogue::objectKeys();
    std::erase_if(keys, [](const std::string& key) {
        // The null check comes first, as not every object has this effect.
        const auto* effect = Templates::load(Catalogue::pathOf(key))->get<QdItemDisruption>();
        return !effect || !effect->isInfoRefere || effect->DisruptionType != QdItemDisruptionType::ExplodeObject;
    });
    // Keeps the test from passing on an empty or nearly empty list if the filter stops matching.
    ASSERT_GE(keys.size(), 30u);
    for (int i = 0; i < std::ssize(keys); ++i)
        range.put(keys[i], turnAbout(axis::up, spacing * float(i)) * Vec3(0, 0.5f, distance));
    play();
    driver->wait(3);

    for (const std::string& key : keys) {
        const Handle<SceneObject> target = driver->findObject(key);
        const int hitsBefore = referee().curHitTarget;
        driver->shoot(*target);
        // The handle turns false once its object is destroyed.
        EXPECT_FALSE(target) << key;
        EXPECT_EQ(referee().curHitTarget, hitsBefore + 1) << key;
        if (key.starts_with("QdCan") || key.starts_with("QdBottle")) {
            EXPECT_GT(player().lastAddScope, 0) << key;
        }
    }
}

class Lamps : public RangeTest {};

TEST_F(Lamps, EachIsSwitchedOffAndOnAgainByUse) {
    launch();
    const std::vector<std::string> keys =
        std::ranges::find(Catalogue::entries(), "QdiLightSys01", &CatalogueEntry::name)->variants;
    for (int i = 0; i < std::ssize(keys); ++i) range.put(keys[i], {3 * float(i), 0, 3});
    play();

    for (const std::string& key : keys) {
        const Light& light = find<Light>(key.c_str());
        driver->walkTo(light.transform().position() + 2.f * axis::back);
        // The lamps start lit, so the first use must put them out and the second light them again.
        for (const bool isOn : {false, true}) {
            use(key.c_str());
            EXPECT_EQ(light.isRunning(), isOn) << key;
        }
    }
}

}  // namespace
}  // namespace taltrove::content
