#pragma once

#include <memory>

// Steps that the screens with lists of files have in common.
namespace taltrove {

class QdFile;

/// Makes a stored file the one that the next scene loads.
void makeCurrentFile(const std::shared_ptr<QdFile>& file);
/// Whether the file's terrain is a scene that can be opened; if not, the player is told.
bool checkTerrainOf(QdFile& file);
/// Shares the file, and tells the player when that fails.
void shareFile(QdFile& file);
/// Deletes the file, and tells the player when that fails.
void deleteFile(QdFile& file);

}  // namespace taltrove
