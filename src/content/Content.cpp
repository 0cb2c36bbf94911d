#include "content/Content.h"

#include "content/materials/Materials.h"
#include "content/objects/Objects.h"
#include "content/editor/EditorContent.h"
#include "content/scenes/LocationScene.h"
#include "content/scenes/MenuScenes.h"

namespace taltrove::content {

void defineAll() {
    defineMaterials();
    defineObjects();
    defineEditor();
    defineLocationScenes();
    defineMenuScenes();
}

}  // namespace taltrove::content
