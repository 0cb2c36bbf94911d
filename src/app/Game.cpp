#include "app/Game.h"

#include <fmt/format.h>

#include <cstdlib>

#include "content/Content.h"
#include "content/GameIcon.h"
#include "core/QdLocale.h"
#include "engine/host/Host.h"
#include "engine/host/Log.h"
#include "engine/host/Settings.h"
#include "engine/host/SingleCopy.h"
#include "engine/math/Random.h"
#include "engine/scene/Scenes.h"
#include "texts/StartNotices.h"

namespace taltrove {
namespace {

constexpr int windowIconPixels = 64;

/// All that needs no window, so that a mistyped scene is refused before one flashes up.
Engine::Setup prepare(const Options& options) {
    Log::setVerbose(options.isVerbose);
    content::defineAll();
    if (!Scenes::exists(options.scene)) throw StartFailure{fmt::format("there is no scene \"{}\"", options.scene)};

    if (!options.dataFolder.empty()) Host::setDataFolder(options.dataFolder);
    if (SingleCopy::claim(Host::dataFolder(), std::nullopt).claim != SingleCopy::Claim::taken)
        throw StartFailure{
            fmt::format("another copy of the game uses the data folder {}", Host::dataFolder().native())};
    Settings::open(Host::dataFolder() / "settings.json");
    // After the files that an earlier copy left waiting, and before those of later starts: in the order they came.
    // By its whole path, as the queue is kept for the next copy, which may start in another folder.
    if (options.file) {
        std::error_code error;
        const Path whole = std::filesystem::absolute(*options.file, error);
        SingleCopy::queue().add(error || options.file->starts_with("file:") ? *options.file : whole.native());
    }
    Random::shared() = Random{options.seed};
    return {"Taltrove", options.size, options.isFullscreen, !options.hasWindow,
            options.hasWindow ? content::gameIcon(windowIconPixels) : Bitmap{}};
}

}  // namespace

std::optional<int> claimDataFolder(const Options& options, std::string_view program) {
    if (!options.dataFolder.empty()) Host::setDataFolder(options.dataFolder);
    const Path& folder = Host::dataFolder();
    const SingleCopy::Outcome outcome = SingleCopy::claim(folder, options.file);
    switch (outcome.claim) {
        case SingleCopy::Claim::taken: return std::nullopt;
        case SingleCopy::Claim::handedOver: return EXIT_SUCCESS;
        case SingleCopy::Claim::busy:
        case SingleCopy::Claim::unanswered:
        case SingleCopy::Claim::failed: break;
    }
    // Said where a player who started from the launcher sees it too.
    QdLocale::setLanguage();
    const std::string notice = startNotice(outcome, folder, options.file);
    fmt::print(stderr, "{}: {}\n", program, notice);
    if (program == "taltrove") Host::showNotice(QdLocale::getInfoString(IDsInfo::APP_NAME), notice);
    return EXIT_FAILURE;
}

Game::Game(const Options& options) : engine(prepare(options)) {
    Scenes::load(options.scene);
    engine.finishLoading();
}

}  // namespace taltrove
