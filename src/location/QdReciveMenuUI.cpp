#include "location/QdReciveMenuUI.h"

#include "core/QdGlbOptions.h"
#include "core/QdLocale.h"
#include "core/QdSceenRetSteck.h"
#include "engine/host/Files.h"
#include "engine/host/Text.h"
#include "location/QdFileLabirOptions.h"
#include "location/QdFiles.h"
#include "location/QdTerrainIO.h"
#include "texts/Notices.h"

namespace taltrove {
namespace {

/// The header that `loadInfo` just read is in the location store.
bool holdsKeysOfItsType(QdFile& file) {
    constexpr std::size_t longestSetup = 16'384;
    if (file.type == QdFilesType::LibirintPreset)
        return QdFileLabirOptions::hasSetupKeys(Files::read(file.getFullFileName(), longestSetup).value_or(""));
    return QdTerrainIO::hasLocationKeys();
}

}  // namespace

void QdReciveMenuUI::onStart() {
    QdGlbOptions::Init();
    setShown(BtnUpdateVersion, false);
    setShown(TextError, false);
    setCaption(TXT_UpdateVersion, IDsUIButton::UPDATE);
    setCaption(TextExit, IDsUIButton::EXIT);
    setCaption(TXT_Header, IDsInfo::INF_HEADERFILERECIVE);

    errCode = examineFile();
    if (errCode != ErrorCodes::Ok) return setError(errCode, ReciveUri);
    setCaption(TextInfo, ReciveQdFile->getInfo());
    setCaption(TXT_SetToFrends, QdLocale::getFilesCatgoryTypeName(ReciveFilesType, QdFileSubCateogory::Friend));
    setCaption(TXT_SetToFamiliar, QdLocale::getFilesCatgoryTypeName(ReciveFilesType, QdFileSubCateogory::Familiar));
}

void QdReciveMenuUI::onFrame() {
    if (isBackPressed()) onButtonExit();
}

QdReciveMenuUI::ErrorCodes QdReciveMenuUI::examineFile() {
    ReciveQdFile = nullptr;
    if (ReciveUri.empty()) return ErrorCodes::NOFileName;
    ReciveUri = QdFile::sripFilePath(ReciveUri);
    ReciveFilesType = QdFiles::getTypeFile(ReciveUri);
    if (ReciveFilesType == QdFilesType::None) return ErrorCodes::FileTypeNotSuport;

    std::error_code ignored;
    ReciveQdFile = std::make_shared<QdFile>(std::filesystem::absolute(ReciveUri, ignored), ReciveFilesType);
    QdFile& file = *ReciveQdFile;
    if (QdTerrainIO::correctTerrainName(file.Terrain).empty() || !QdFile::isValidName(file.name))
        return ErrorCodes::FileTypeNotSuport;

    if (Files::read(ReciveUri, 1).value_or("").empty()) return ErrorCodes::ErrorOpenFile;
    file.loadInfo();
    if (!file.isLoadInfo) return ErrorCodes::ErrorOpenFile;
    // Anything can bear a game file's name, also a link to a file of the system, which would then be shared.
    if (!holdsKeysOfItsType(file)) return ErrorCodes::FileTypeNotSuport;
    return file.version > QdGlbOptions::version ? ErrorCodes::oldVersion : ErrorCodes::Ok;
}

void QdReciveMenuUI::setError(ErrorCodes ErrorCode, const std::string& path) {
    errCode = ErrorCode;
    const bool isWriteFailure = ErrorCode == ErrorCodes::ErrorCopy;
    setCaption(TextError,
               isWriteFailure ? writeFailureAbout(path) : text::replaced(getErrorText(ErrorCode), "{0}", path));
    setShown(TextError, true);
    setCaption(TextInfo, "");
    setShown(TextInfo, false);
    setShown(BtnSetToFrends, false);
    setShown(BtnSetToFamiliar, false);
    setShown(BtnUpdateVersion, ErrorCode == ErrorCodes::oldVersion);
}

std::string QdReciveMenuUI::getErrorText(ErrorCodes ErrorCode) {
    switch (ErrorCode) {
        case ErrorCodes::NOFileName: return QdLocale::getInfoString(IDsInfo::ERR_NOFILENAME);
        case ErrorCodes::FileTypeNotSuport: return QdLocale::getInfoString(IDsInfo::ERR_NOTSUPORTFILETYPE);
        case ErrorCodes::ErrorOpenFile: return QdLocale::getInfoString(IDsInfo::ERR_OPENFILE);
        case ErrorCodes::oldVersion: return QdLocale::getInfoString(IDsInfo::ERR_FILE_VERSION);
        case ErrorCodes::ErrorCopy: return QdLocale::getInfoString(IDsInfo::ERR_COPY_FILE);
        default: return "";
    }
}

void QdReciveMenuUI::onButtonSetTo(QdFileSubCateogory pSubCateogory) {
    if (errCode != ErrorCodes::Ok || !ReciveQdFile) return;
    PlayButton(true);
    QdFile& file = *ReciveQdFile;
    file.SubType = pSubCateogory;
    if (file.type == QdFilesType::SaveGame)  // its location is not here, so it becomes one
        file.type = file.GameLevel >= 0 ? QdFilesType::LocationsLVL : QdFilesType::Locations;

    if (QdFiles::copy(file))
        QdSceenRetSteck::LoadReturn();
    else
        setError(ErrorCodes::ErrorCopy, file.getFullFileName());
}

void QdReciveMenuUI::onButtonExit() {
    PlayButton(true);
    QdSceenRetSteck::LoadReturn();
}

void QdReciveMenuUI::onUpdateVersion() {
    PlayButton(false);
    QdGlbOptions::goToOsShop();
    QdSceenRetSteck::LoadReturn();
}

}  // namespace taltrove
