/*
 * Makes itself reachable through a static handle on waking, then at start generates the ground if
 * a new terrain is wanted.
 */
#include "location/QdTerrainBehaviour.h"

#include "core/QdGlbOptions.h"
#include "editor/QdEditorGUI.h"
#include "engine/terrain/Terrain.h"
#include "location/QdTerrainInfo.h"

namespace taltrove {

void QdTerrainBehaviour::onWake() {
    me1 = this;
}

void QdTerrainBehaviour::onStart() {
    // The flag is static and outlives a scene, so the last scene's value must be cleared.
    isGenTerrain = false;
    if (!QdGlbOptions::isNewTerrain) return;
    MakeTerrain();
    // Set even when MakeTerrain returned early without generating.
    QdGlbOptions::isNewGame = true;
}

void QdTerrainBehaviour::onLateFrame() {
    QdEditorGUI::isGUIButtonPress = false;
}

void QdTerrainBehaviour::MakeTerrain() {
    const Terrain* terrain = get<Terrain>();
    if (!isMakeTerrain || !terrain || !terrain->data) return;
    QdTerrainInfo generator(*terrain->data, QdGlbOptions::GenTrn_MakeMetod);
    generator.MakeTerrain();
    terrain->data->setHeights(generator.heightmap);
    generator.MakeAlfaTexture();
    isGenTerrain = true;
}

}  // namespace taltrove
