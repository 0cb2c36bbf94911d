/*
 * Looks through the chapters in order for a recipe whose name equals the file's, and runs the
 * first match on a new blueprint for the file's terrain; the caller owns the result.
 */
#include "content/builtin/Recipes.h"

#include "location/QdFile.h"

namespace taltrove::builtin {

std::unique_ptr<Blueprint> blueprintOf(const QdFile& file) {
    const Recipes chapters[] = {templates(),    firstSteps(),  excursions(),     steadyHands(), marksmanship(),
                                turretLevels(), popUpLevels(), carouselLevels(), locations()};
    for (const Recipes recipes : chapters) {
        const auto recipe = std::ranges::find(recipes, file.name, &Recipe::name);
        if (recipe == recipes.end()) continue;
        auto blueprint = std::make_unique<Blueprint>(file.Terrain);
        recipe->describe(*blueprint);
        return blueprint;
    }
    return nullptr;
}

}  // namespace taltrove::builtin
