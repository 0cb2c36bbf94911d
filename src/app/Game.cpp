#include "app/Game.h"

#include "content/Content.h"
#include "content/GameIcon.h"
#include "engine/host/Host.h"
#include "engine/host/Log.h"
#include "engine/host/Settings.h"
#include "engine/math/Random.h"
#include "engine/scene/Scenes.h"

namespace taltrove {
namespace {

constexpr int windowIconPixels = 64;

/// All that needs no window, so that a mistyped scene is refused before one flashes up.
Engine::Setup prepare(const Options& options) {
    Log::setVerbose(options.isVerbose);
    content::defineAll();
    if (!Scenes::exists(options.scene)) throw StartFailure{fmt::format("there is no scene \"{}\"", options.scene)};

    if (!options.dataFolder.empty()) Host::setDataFolder(options.dataFolder);
    Settings::open(Host::dataFolder() / "settings.json");
    Host::handOver(options.file);
    Random::shared() = Random{options.seed};
    return {"Taltrove", options.size, options.isFullscreen, !options.hasWindow,
            options.hasWindow ? content::gameIcon(windowIconPixels) : Bitmap{}};
}

}  // namespace

Game::Game(const Options& options) : engine(prepare(options)) {
    Scenes::load(options.scene);
    engine.finishLoading();
}

}  // namespace taltrove
