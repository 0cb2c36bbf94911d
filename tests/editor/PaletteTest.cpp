/*
 * Places each item and variant of one category, in rings about the builder, and checks that its
 * lowest visible point lies on the terrain and that the location is the same after reopening. The
 * category is the test's parameter, so each one is built and reported by itself. nextSpot hands
 * out the places, and its counter later serves as the number of items that must exist.
 */
#include "content/objects/Catalogue.h"
#include "editor/Workshop.h"
#include "engine/host/Settings.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/terrain/Terrain.h"

namespace taltrove {
namespace {

using content::Catalogue;
using content::CatalogueEntry;

class Palette : public Workshop, public testing::WithParamInterface<Qd_CategoryType> {
protected:
    /// Spots on rings about the builder, taken from the outside in so that nothing hides the next.
    Vec3 nextSpot() {
        constexpr int spotsPerRing = 24;
        const int ring = spotsTaken / spotsPerRing;
        // The 24 spots of a ring are 15 degrees apart, and each ring is 3 m closer: spot 30 is in
        // ring 1, 13 m away at 450 degrees, which is 90. Spots from 120 on would be a mere 1 m
        // from the builder, which limits how many items a category can hold.
        const Vec3 offset =
            turnAbout(axis::up, 360.f / spotsPerRing * float(spotsTaken++)) * axis::forward * (16 - 3 * float(ring));
        return ground(offset.x, offset.z);
    }

    // The ordinary bounds of a skinned mesh may reach below its feet and make it seem sunk. Its
    // present pose is baked instead; that mesh is in local space and so needs the transform.
    static float lowestPointOf(const QdItem& item) {
        Bounds seen;
        for (const MeshRenderer* renderer : MeshRenderer::shownBy(item.object())) {
            const auto* skinned =
                dynamic_cast<const SkinnedMeshRenderer*>(renderer);  // whose bounds leave room to move
            seen.include(skinned ? skinned->bake()->bounds().transformed(renderer->transform().matrix())
                                 : renderer->bounds());
        }
        return seen.min.y;
    }

    int spotsTaken = 0;
};

TEST_P(Palette, EveryItemRestsOnTheGroundAndIsTheSameAfterReopening) {
    // These can be placed only while one owns them, so a stock is stored before building starts.
    for (const char* paid : {"QdTargetsDiamondCol", "MachineGun_00", "ksvk", "A03", "A05"})
        Settings::setInt(std::string(paid) + "~NumItem", 9);
    startBuilding();

    for (const CatalogueEntry& entry : Catalogue::entries()) {
        if (entry.category != GetParam()) continue;
        // An entry without variants goes through the loop once under its own name.
        for (const std::string& key : entry.variants.empty() ? std::vector{entry.name} : entry.variants) {
            SCOPED_TRACE(key);
            pickObject(entry.category, entry.name);
            chooseVariant(key);
            const QdItem& item = placeAt(nextSpot());
            // The ground is taken at the item's final position, which may differ a little from the
            // spot that was aimed at.
            EXPECT_NEAR(lowestPointOf(item), Terrain::active()->heightAt(item.transform().position()), 0.02f);
        }
    }
    saveAs("Everything");
    const auto built = describe(placed());
    // One item for each spot handed out: a placing that failed quietly would show here.
    EXPECT_EQ(std::ssize(built), spotsTaken);
    reopen();
    // Compared in order too, so reopening must keep the sequence of the items.
    EXPECT_EQ(describe(placed()), built);
}

INSTANTIATE_TEST_SUITE_P(Categories, Palette,
                         testing::Values(Qd_CategoryType::Material, Qd_CategoryType::Object, Qd_CategoryType::Weapon,
                                         Qd_CategoryType::Tree, Qd_CategoryType::Grass, Qd_CategoryType::People,
                                         Qd_CategoryType::Target, Qd_CategoryType::Bullet));

}  // namespace
}  // namespace taltrove
