/*
 * Shared steps for screens that list files: choosing the file to load through the global options,
 * and running checks, sharing and deletion with a message box on failure.
 */
#include "menus/FileActions.h"

#include "core/QdGlbOptions.h"
#include "core/QdMsg.h"
#include "location/QdFiles.h"
#include "texts/Notices.h"

namespace taltrove {

void makeCurrentFile(const std::shared_ptr<QdFile>& file) {
    QdGlbOptions::isNewTerrain = false;
    QdGlbOptions::curSaveFile = file;
    QdGlbOptions::curSaveName = file->name;
}

bool checkTerrainOf(QdFile& file) {
    if (!file.hasKnownTerrain()) QdMsg::msgBox(readFailureAbout(file.getFullFileName(), FileRefusal::unknownTerrain));
    return file.hasKnownTerrain();
}

void shareFile(QdFile& file) {
    // Share reports through its text: an empty result means success.
    if (const std::string error = file.Share(); !error.empty()) QdMsg::msgBox(error);
}

void deleteFile(QdFile& file) {
    if (!QdFiles::Delete(file)) QdMsg::msgBox(noticeAbout(Notice::NotDeleted, file.getFullFileName()));
}

}  // namespace taltrove
