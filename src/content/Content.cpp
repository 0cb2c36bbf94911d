#include "content/Content.h"

#include "content/scenes/LocationScene.h"

namespace taltrove::content {

void defineAll() {
    defineLocationScenes();
}

}  // namespace taltrove::content
