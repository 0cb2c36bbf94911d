#pragma once

#include "engine/host/Files.h"

namespace taltrove {

/// A new, empty folder that goes with this object.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const Path path;
};

}  // namespace taltrove
