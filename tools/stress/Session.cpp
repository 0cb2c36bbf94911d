/*
 * Starts the game together with a driver for it, and opens scenes directly instead of through the
 * menus. The ways to open a new or a stored terrain first set the global options, then share
 * `open`, which finishes loading before it plays a frame.
 */
#include "stress/Session.h"

#include <cstdio>

#include "core/QdSceenRetSteck.h"
#include "location/QdFile.h"
#include "menus/FileActions.h"

namespace taltrove::stress {

Session::Session(const Options& options) : game(options), driver(game.engine, options.framesPerSecond) {
    driver.settle();
}

void Session::open(const std::string& scene) {
    QdSceenRetSteck::LoadScene(scene, /*isAdd=*/false);
    game.engine.finishLoading();
    driver.frame();
}

void Session::openNew(const std::string& terrain, GameType gameType) {
    QdGlbOptions::curSaveFile = std::make_shared<QdFile>("", QdFilesType::Locations, QdFileSubCateogory::User);
    QdGlbOptions::isNewTerrain = true;
    QdGlbOptions::curGameType = gameType;
    open(terrain);
}

void Session::openFile(std::shared_ptr<QdFile> file, GameType gameType) {
    file->loadInfo();
    makeCurrentFile(file);
    QdGlbOptions::curGameType = gameType;
    open(file->Terrain);
}

bool plant(const Path& file, std::string_view content) {
    std::FILE* stream = std::fopen(file.c_str(), "wb");
    if (!stream) return false;
    // `fwrite` returns 0 for an empty block, so empty content must count as written without it.
    const bool isWritten = content.empty() || std::fwrite(content.data(), content.size(), 1, stream) == 1;
    // Closing comes first, so that the stream is released even after a failed write.
    return std::fclose(stream) == 0 && isWritten;
}

}  // namespace taltrove::stress
