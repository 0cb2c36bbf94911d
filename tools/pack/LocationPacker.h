#pragma once

#include <string>

namespace taltrove {

class Engine;
class QdFile;

namespace builtin {
class Blueprint;
}

/// Builds the blueprint in the editor's scene, and returns what the game would save as that file.
std::string composeFile(Engine& engine, const builtin::Blueprint& blueprint, const QdFile& file);

}  // namespace taltrove
