#include "content/Content.h"

#include "content/scenes/LocationScene.h"
#include "content/scenes/MenuScenes.h"

namespace taltrove::content {

void defineAll() {
    defineLocationScenes();
    defineMenuScenes();
}

}  // namespace taltrove::content
