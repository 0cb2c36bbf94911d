/*
 * Holds the catalogue of objects and the materials against the dictionaries, and checks each built
 * object and picture for soundness. The constructor of `CatalogueTest` defines all content, but a
 * template is built only when `load` first asks for it, which the first test counts. Two tests
 * look for duplicates by boiling a look down to a key in a map: the first owner of a look stays
 * there, and a second one fails by name.
 */
#include "content/objects/Catalogue.h"

#include <gmock/gmock.h>

#include "content/Content.h"
#include "content/materials/Materials.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"
#include "location/QdItem.h"
#include "location/QdItems.h"
#include "support/EngineTest.h"
#include "texts/Tables.h"

namespace taltrove::content {
namespace {

using testing::UnorderedElementsAreArray;

class CatalogueTest : public EngineTest {
protected:
    CatalogueTest() { defineAll(); }

    static SceneObject& load(const std::string& key) { return *Templates::load(Catalogue::pathOf(key)); }

    static std::set<std::string> keysOf(texts::Table<std::string_view> table) {
        std::set<std::string> keys;
        for (const auto& row : table) keys.emplace(row.key);
        return keys;
    }
};

TEST_F(CatalogueTest, OffersExactlyWhatTheDictionariesNameAndBuildsNothingUntilAsked) {
    std::set<std::string> offered{"Timber"};  // not in the palette, but players can take it out of built-in files
    for (const CatalogueEntry& entry : Catalogue::entries()) {
        offered.insert(entry.name);
        offered.insert(entry.variants.begin(), entry.variants.end());
    }
    // Comparing whole sets fails both for an object without a name in the dictionary and for a
    // name without an object.
    EXPECT_EQ(offered, keysOf(texts::objectNames()));
    // Unlike the sets above, this matcher also fails if `materialNames` gives the same name twice.
    EXPECT_THAT(materialNames(), UnorderedElementsAreArray(keysOf(texts::materialNames())));
    // Has to come before the first `load`, which builds a template.
    EXPECT_EQ(Templates::builtCount(), 0);

    const QdItems& spruces = *load("QdSpruce1Col").get<QdItems>();
    EXPECT_THAT(spruces.item, testing::ElementsAre("QdiTree/QdSpruce1", "QdiTree/QdSpruce2", "QdiTree/QdSpruce3"));
    // The palette entry names its three variants by path, and a count of 1 shows that loading it
    // built none of them.
    EXPECT_EQ(Templates::builtCount(), 1);
}

TEST_F(CatalogueTest, EveryObjectIsASoundItemWithALookOfItsOwn) {
    std::map<std::string, std::string> keysByLook;
    for (const std::string& key : Catalogue::objectKeys()) {
        SCOPED_TRACE(key);
        const SceneObject& object = load(key);
        EXPECT_EQ(object.get<QdItem>()->PrefabName, Catalogue::pathOf(key));
        EXPECT_TRUE(Resources::load<Sprite>(object.get<QdItem>()->ImageName));
        EXPECT_TRUE(object.get<Collider>());

        std::string look;
        for (const MeshRenderer* renderer : object.getAllBelow<MeshRenderer>(Search::IncludeInactive)) {
            const Mesh& mesh = *renderer->mesh();
            EXPECT_TRUE(std::ranges::all_of(mesh.positions, isFinite) && std::ranges::all_of(mesh.normals, isFinite));
            if (mesh.distantForm) {
                EXPECT_EQ(mesh.distantForm->subMeshCount(), mesh.subMeshCount());
            }
            const Vec3 size = mesh.bounds().size();
            std::uint32_t colours = 0;
            // An unsigned sum may wrap without harm, and the order of the vertices does not affect
            // it.
            for (const Color& color : mesh.colors) colours += color.packed();
            // Count, size and colours alone could agree by chance between objects of different
            // materials, so the addresses of the materials join the key.
            look += fmt::format("{} {} {} {} {}", mesh.triangleCount(), size.x, size.y, size.z, colours);
            for (const MaterialPtr& material : renderer->materials)
                look += fmt::format(" {}", fmt::ptr(material.get()));
        }
        // `try_emplace` leaves an existing entry alone and returns it. If B looks like A, the
        // result holds "A", and the comparison with "B" names both.
        EXPECT_EQ(keysByLook.try_emplace(look, key).first->second, key);
    }
}

TEST_F(CatalogueTest, BlocksMeasureWhatTheirKeysSay) {
    for (const std::string& path : load("QdiBrick02Col").get<QdItems>()->item) {
        const SceneObject& block = *Templates::load(path);
        const Vec3 size = block.get<MeshRenderer>()->bounds().size();
        // Rounding absorbs float error in the bounds: a block of 0.2 by 0.1 by 0.4 metres gives
        // 20x10x40, and its path must end so.
        const IVec3 centimetres(glm::round(size * 100.f));
        EXPECT_THAT(path, testing::EndsWith(fmt::format("{}x{}x{}", centimetres.x, centimetres.y, centimetres.z)));
        EXPECT_TRUE(isNear(block.get<BoxCollider>()->size(), size));
    }
}

// Sums the colour distances between two parallel lines of pixels, pair by pair. The picture's
// width serves as the length in both directions, so pictures are taken to be square.
float difference(const Bitmap& picture, IVec2 line, IVec2 otherLine, IVec2 along) {
    float sum = 0;
    for (int i = 0; i < picture.width; ++i) {
        const IVec2 a = line + along * i, b = otherLine + along * i;
        sum += distance(picture.get(a.x, a.y).rgba(), picture.get(b.x, b.y).rgba());
    }
    return sum;
}

/// Whether the step from the last row or column to the first is no greater than those inside the picture.
bool isSeamless(const Bitmap& picture, IVec2 across) {
    // Swapping the components turns the direction across the lines into the one along them: {1, 0}
    // compares columns, each followed down by {0, 1}.
    const IVec2 along(across.y, across.x);
    float greatest = 0;
    for (int i = 1; i < picture.width; ++i)
        greatest = std::max(greatest, difference(picture, across * (i - 1), across * i, along));
    // The step round the edge may exceed the greatest inner one by a fifth: with 10 inside, 12
    // passes and 13 fails. A plain picture passes with 0 on both sides.
    return difference(picture, across * (picture.width - 1), {0, 0}, along) <= 1.2f * greatest;
}

TEST_F(CatalogueTest, MaterialsAreDistinctAndTileWithoutSeams) {
    std::map<std::uint64_t, std::string> namesByLook;
    for (const std::string& name : materialNames()) {
        const Material& look = *material(name);
        EXPECT_EQ(look.name, name);
        std::uint64_t digest = look.color.packed();
        if (look.texture) {
            const Bitmap& picture = look.texture->bitmap();
            // Multiplying by 31 makes the order of the pixels count, so the same pixels in another
            // arrangement give another digest. The product wraps at 64 bits.
            for (const Pixel& pixel : picture.pixels) digest = digest * 31 + pixel.r + pixel.g + pixel.b;
            // Only textures that repeat ever show their last column beside their first.
            if (look.texture->sampling().repeats) {
                EXPECT_TRUE(isSeamless(picture, {1, 0}) && isSeamless(picture, {0, 1})) << name;
            }
        }
        EXPECT_EQ(namesByLook.try_emplace(digest, name).first->second, name);
    }
}

}  // namespace
}  // namespace taltrove::content
