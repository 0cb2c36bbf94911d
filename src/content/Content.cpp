/*
 * Calls the define function of each content group in a fixed order, scenes last; a new group is
 * joined in by adding its header and its call here.
 */
#include "content/Content.h"

#include "content/characters/Characters.h"
#include "content/editor/EditorContent.h"
#include "content/materials/Materials.h"
#include "content/objects/Objects.h"
#include "content/objects/PlayObjects.h"
#include "content/scenes/LocationScene.h"
#include "content/scenes/MenuScenes.h"
#include "content/showcase/Showcase.h"
#include "content/sky/Sky.h"

namespace taltrove::content {

void defineAll() {
    defineMaterials();
    defineObjects();
    definePlayObjects();
    defineCharacters();
    defineEditor();
    defineSky();
    defineShowcase();
    defineLocationScenes();
    defineMenuScenes();
}

}  // namespace taltrove::content
