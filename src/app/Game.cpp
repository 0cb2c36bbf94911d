#include "app/Game.h"

#include <fmt/format.h>

#include <cstdlib>

#include "content/Content.h"
#include "content/GameIcon.h"
#include "engine/host/Host.h"
#include "engine/host/Log.h"
#include "engine/host/Settings.h"
#include "engine/host/SingleCopy.h"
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
    if (SingleCopy::claim(Host::dataFolder(), std::nullopt) != SingleCopy::Claim::taken)
        throw StartFailure{
            fmt::format("another copy of the game uses the data folder {}", Host::dataFolder().native())};
    Settings::open(Host::dataFolder() / "settings.json");
    if (options.file) Host::handOver(*options.file);  // first in the queue: later starts come after it
    Random::shared() = Random{options.seed};
    return {"Taltrove", options.size, options.isFullscreen, !options.hasWindow,
            options.hasWindow ? content::gameIcon(windowIconPixels) : Bitmap{}};
}

}  // namespace

std::optional<int> claimDataFolder(const Options& options, std::string_view program) {
    if (!options.dataFolder.empty()) Host::setDataFolder(options.dataFolder);
    const Path& folder = Host::dataFolder();
    const SingleCopy::Claim claim = SingleCopy::claim(folder, options.file);
    const std::string because = SingleCopy::reason().empty() ? "" : ": " + SingleCopy::reason();
    switch (claim) {
        case SingleCopy::Claim::taken: return std::nullopt;
        case SingleCopy::Claim::handedOver: return EXIT_SUCCESS;
        case SingleCopy::Claim::busy:
            if (options.file)
                fmt::print(stderr, "{}: the copy of the game that uses {} did not take {}{}\n", program,
                           folder.native(), *options.file, because);
            else
                fmt::print(stderr, "{}: another copy of the game already uses the data folder {}{}\n", program,
                           folder.native(), because);
            return EXIT_FAILURE;
        case SingleCopy::Claim::failed:
            fmt::print(stderr, "{}: the data folder {} cannot be locked for this copy alone{}\n", program,
                       folder.native(), because);
            return EXIT_FAILURE;
    }
    return EXIT_FAILURE;
}

Game::Game(const Options& options) : engine(prepare(options)) {
    Scenes::load(options.scene);
    engine.finishLoading();
}

}  // namespace taltrove
