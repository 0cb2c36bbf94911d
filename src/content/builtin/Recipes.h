#pragma once

#include <memory>
#include <span>

#include "content/builtin/kit/Blueprint.h"

namespace taltrove {
class QdFile;
}

namespace taltrove::builtin {

struct Recipe {
    std::string_view name;  ///< Of its file, without terrain and extension.
    void (*describe)(Blueprint&);
};
using Recipes = std::span<const Recipe>;

/// What the recipe of a packaged level, location or template says; null if it has none.
std::unique_ptr<Blueprint> blueprintOf(const QdFile& file);

Recipes templates();
Recipes firstSteps();
Recipes excursions();
Recipes steadyHands();
Recipes marksmanship();
Recipes turretLevels();
Recipes popUpLevels();
Recipes carouselLevels();
Recipes locations();

}  // namespace taltrove::builtin
