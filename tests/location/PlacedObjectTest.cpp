/*
 * Checks how single objects behave once placed: how they are named and find their parents, come to
 * rest, change material and choose a team. Each test builds a small scene in code and calls the
 * components directly, with no location file and no menus. The teams are the exception to this, as
 * a spawn point shares them through QdGlbOptions.
 */
#include "core/QdGlbOptions.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "location/QdItem.h"
#include "location/QdItemChield.h"
#include "location/QdTeamLocation.h"
#include "location/QdTerrainBehaviour.h"
#include "support/EngineTest.h"

namespace taltrove {
namespace {

using PlacedObject = EngineTest;

TEST_F(PlacedObject, ItsPathAndItsAcceptingParentLeadThroughSubParts) {
    SceneObject& chest = SceneObject::create("Chest(Clone)");
    QdItem& root = chest.add<QdItem>();
    SceneObject& lid = chest.addChild("Lid");
    lid.add<QdItemChield>().isSetObjChild = true;
    SceneObject& clasp = lid.addChild("Clasp");
    clasp.add<QdItemChield>();
    QdItem& vase = clasp.addChild("Vase_ID9(Clone)").add<QdItem>();
    driver.frame();
    root.numItemInSave = 7;

    // The copy suffix and an old number, as in "Vase_ID9(Clone)", give way to a new number: 1 for
    // the chest, 2 for the vase.
    EXPECT_EQ(chest.name, "Chest_ID1");
    EXPECT_EQ(vase.name(), "Vase_ID2");
    // The path runs from the nearest parent outwards, and its last part carries numItemInSave, 7,
    // instead of the 1 in the chest's name.
    EXPECT_EQ(vase.getParentFullName(), "/Clasp/Lid/Chest_ID7");
    // Clasp is nearer but lacks isSetObjChild, so the search goes on to Lid.
    EXPECT_EQ(vase.getParentForSet(), &lid.transform());
    EXPECT_EQ(QdItem::owning(clasp), &root);
    EXPECT_EQ(QdItem::owning(vase.object()), &vase);
}

TEST_F(PlacedObject, ComesDownOnWhatLiesUnderItsOwnParts) {
    SceneObject::create("Floor", {0, 1, 0}).add<BoxCollider>().setSize({10, 2, 10});
    SceneObject& crate = SceneObject::create("Crate", {1, 9, 1});
    crate.add<BoxCollider>().setSize({1, 3, 1});
    crate.addChild("Foot", {0, -2, 0}).add<BoxCollider>();
    crate.add<QdItem>().addYTerainSet = 0.25f;
    crate.get<QdItem>()->DownOnTerrain();
    // The floor's top is at 2. The foot, 2 below the crate's origin, ends at 1.25, so it neither
    // stops the fall nor holds the crate up.
    EXPECT_TRUE(isNear(crate.transform().position(), {1, 3.25f, 1}));
}

TEST_F(PlacedObject, ItsMaterialsWrapAtBothEnds) {
    SceneObject& wall = SceneObject::create();
    MeshRenderer::addTo(wall, Mesh::box(), {});
    QdItem& item = wall.add<QdItem>();
    item.MaterialList = {Material::lit(colors::red), Material::lit(colors::green), Material::lit(colors::blue)};
    // From the first of three materials, a step back leads to index 2, and a step on from there to
    // index 0.
    item.setSelectMaterialAdd(-1);
    EXPECT_EQ(item.getSelectMaterial(), item.MaterialList[2]);
    item.setSelectMaterialAdd(1);
    EXPECT_EQ(item.getSelectMaterial(), item.MaterialList[0]);
}

TEST_F(PlacedObject, ASpawnPointStepsThroughThePlayingTeamsAndWithinItsRadii) {
    SceneObject::create().add<QdTerrainBehaviour>();
    QdTeamLocation& spawn = SceneObject::create().add<QdTeamLocation>();
    QdGlbOptions::curTeams.getTeam(5)->SetFromSaveString("5~0~3~2~9");
    EXPECT_EQ(QdGlbOptions::curTeams.getTeam(5)->ToSaveString(), "5~0~3~2~5~") << "an unclosed field is not read";

    spawn.SetFromSaveString("1~9.75~");
    // Back from team 1 wraps round to team 5, and the radius goes from 9.75 to 10.
    spawn.setTeamPrev();
    spawn.NextSpavnRadius();
    EXPECT_EQ(spawn.ToSaveString(), "5~10~");
    spawn.setTeamNext();
    EXPECT_EQ(spawn.teamNum, 1);

    // With no team left to play, the step must still come to an end, and the title is then "#".
    for (QdTeam& team : QdGlbOptions::curTeams.TeamList) team.Aianse = -1;
    spawn.setTeamNext();
    EXPECT_EQ(spawn.getCurTeamTitle(), "#");
}

}  // namespace
}  // namespace taltrove
