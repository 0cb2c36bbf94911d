/*
 * Holds the one Environment, which a callback registered on first use sets back to its defaults
 * whenever the scene changes.
 */
#include "engine/render/Environment.h"

#include "engine/scene/Scenes.h"

namespace taltrove {

void Ambient::setFrom(const Color& color) {
    sky = color;
    horizon = color * Color{0.93f, 0.87f, 0.8f};
    ground = color * Color{0.68f, 0.57f, 0.44f};
}

Environment& Environment::current() {
    static Environment environment = [] {
        Scenes::onEveryChange([] { current() = {}; });
        return Environment{};
    }();
    return environment;
}

}  // namespace taltrove
