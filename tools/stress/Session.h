#pragma once

#include <string>
#include <string_view>

#include "app/Game.h"
#include "core/QdGlbOptions.h"
#include "drive/Driver.h"

namespace taltrove::stress {

/// The running game, with short cuts to its scenes.
class Session {
public:
    using GameType = QdGlbOptions::QdGameType;

    explicit Session(const Options& options);

    /// Opens the scene, and plays its first frame.
    void open(const std::string& scene);
    void openNew(const std::string& terrain, GameType gameType);
    void openFile(std::shared_ptr<QdFile> file, GameType gameType);

    Game game;
    Driver driver;
};

/// Writes a file as a stranger's program would: in place, and unseen by `Disk`. False when that fails.
bool plant(const Path& file, std::string_view content);

}  // namespace taltrove::stress
