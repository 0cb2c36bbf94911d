#pragma once

#include "engine/render/pipeline/DrawSample.h"

namespace taltrove {

/// A software rasteriser needs a tenth of a second to compile each kind of draw, on the drawing thread, unless it finds
/// the code in its cache on disk. This fills that cache on the other cores, by making sample draws in contexts of their
/// own. The renderer depends on nothing that it does.
class Precompiler {
public:
    /// Until this is called, with the game's context current, requests are ignored.
    static void enable();
    /// Drops what has not been begun, and ignores further requests.
    static void disable();

    /// False if it is ignored, as a kind of draw is that has been asked for before.
    static bool request(DrawSample sample);
    static bool isBusy();
    static void waitUntilDone();
};

}  // namespace taltrove
