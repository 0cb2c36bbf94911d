/*
 * Applies a season to the terrains on its first day and runs its splash picture. seasonsGame
 * enables the picture; SplashUpdat, started anew in each physics step, then fades it through alpha
 * and Lerping, which the runs share, and disables it at the end.
 */
#include "engine/scene/Clock.h"
#include "engine/scene/Scenes.h"
#include "engine/terrain/Terrain.h"
#include "engine/ui/Image.h"
#include "sky/QdSkyProject.h"

namespace taltrove {
namespace {

constexpr sky::Season allSeasons[] = {sky::Season::Spring, sky::Season::Summer, sky::Season::Auttumn,
                                      sky::Season::Winter};

void dress(TerrainData& terrain, sky::Season season) {
    constexpr std::size_t seasonalGrassKinds = 5, alwaysTwoToned = 2;
    const sky::SeasonLook& look = QdSkyProject::seasons[season];

    for (std::size_t k = 0; k < std::min(terrain.grassKinds.size(), seasonalGrassKinds); ++k) {
        // Outside spring only grass kind 2 gets a dry colour of its own; the others treated here
        // take the healthy one for both.
        const bool hasDryShade = season == sky::Season::Spring || k == alwaysTwoToned;
        terrain.grassKinds[k].healthyColor = look.grassColorHealthy.withAlpha(1);
        terrain.grassKinds[k].dryColor = (hasDryShade ? look.grassColorDry : look.grassColorHealthy).withAlpha(1);
    }
    for (std::size_t k = 0; k < std::min(terrain.layers.size(), look.textures.size()); ++k)
        if (look.textures[k]) terrain.layers[k].texture = look.textures[k];
    for (std::size_t k = 0; k < std::min(terrain.treeKinds.size(), look.trees.size()); ++k)
        if (look.trees[k]) terrain.treeKinds[k].model = look.trees[k];
}

}  // namespace

void QdSkyProject::seasonsGame() {
    if (!seasons.seasonsInGame) return;
    for (const seasonsTime season : allSeasons) {
        if (timeGame.month != seasons[season].month || timeGame.days != seasons[season].day) continue;
        // Later calls on the same day end here. The field belongs to the object, so a new scene's
        // terrain is dressed again.
        if (std::exchange(appliedSeason, season) == season) continue;

        currentSeason = season;
        if (const auto splash = splashScreen.splashTextures[season]; splash && splashScreen.splashScreenInGame)
            splash->setEnabled(true);
        // The land around the active terrain is a terrain too, and a seam would show.
        for (const Terrain* terrain : Scenes::findComponents<Terrain>())
            if (terrain->data) dress(*terrain->data, season);
    }
}

Routine QdSkyProject::SplashUpdat() {
    if (!splashScreen.splashScreenInGame) co_return;
    for (const seasonsTime season : allSeasons) {
        const Handle<Image> image = splashScreen.splashTextures[season];
        if (!image || !image->isEnabled()) continue;

        if (Lerping) fadeSplash(*image, 1, splashScreen.fadeInTime);
        // Half the way to 1 is enough for the picture to count as shown, and the wait begins.
        if (alpha >= 0.5f) {
            co_await waitSeconds(splashScreen.waitTime);
            Lerping = false;
        }
        // The picture may have gone during the wait.
        if (Lerping || !image) continue;
        // Steps that cover a share of the way only draw near their target, so it lies below 0:
        // with a share of 0.02, an alpha of 0.01 becomes -0.0002 and ends the splash.
        fadeSplash(*image, -0.5f, splashScreen.fadeOutTime);
        if (alpha > 0) continue;
        image->setEnabled(false);
        Lerping = true;
        alpha = 0;
    }
}

// A run is started in each physics step, so that is its share of time, wherever in a frame it resumes.
void QdSkyProject::fadeSplash(Image& image, float target, float rate) {
    alpha = blend(alpha, target, rate * Clock::physicsStep);
    image.tint = Color::grey(0.4f, clamp01(alpha));
}

}  // namespace taltrove
