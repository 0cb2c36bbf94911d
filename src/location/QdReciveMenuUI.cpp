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

/// A received file can be large, and what it held is not kept once it is filed or left.
void forget(std::string& content) {
    content.clear();
    content.shrink_to_fit();
}

/// Why the game would not open the file, by the checks of opening it, on the content at hand; `terrain` is the one
/// that it would be opened on.
FileRefusal refusalOfContent(const QdFile& file, std::string_view content, std::string_view terrain) {
    if (file.type == QdFilesType::LibirintPreset) return QdFileLabirOptions::examine(content).outcome.refusal;
    return QdTerrainIO::examine(content, terrain).refusal;
}

}  // namespace

void QdReciveMenuUI::onStart() {
    QdGlbOptions::Init();
    setShown(BtnUpdateVersion, false);
    setShown(TextError, false);
    setCaption(TXT_UpdateVersion, IDsUIButton::UPDATE);
    setCaption(TextExit, IDsUIButton::EXIT);
    setCaption(TXT_Header, IDsInfo::INF_HEADERFILERECIVE);

    const Verdict verdict = examineFile();
    if (verdict.code != ErrorCodes::Ok) return setError(verdict.code, ReciveUri, verdict.why);
    errCode = ErrorCodes::Ok;
    setCaption(TextInfo, ReciveQdFile->getInfo());
    setCaption(TXT_SetToFrends, QdLocale::getFilesCatgoryTypeName(ReciveFilesType, QdFileSubCateogory::Friend));
    setCaption(TXT_SetToFamiliar, QdLocale::getFilesCatgoryTypeName(ReciveFilesType, QdFileSubCateogory::Familiar));
}

void QdReciveMenuUI::onFrame() {
    if (isBackPressed()) onButtonExit();
}

QdReciveMenuUI::Verdict QdReciveMenuUI::examineFile() {
    ReciveQdFile = nullptr;
    forget(receivedContent);
    if (ReciveUri.empty()) return {ErrorCodes::NOFileName};
    ReciveUri = QdFile::sripFilePath(ReciveUri);
    ReciveFilesType = QdFiles::getTypeFile(ReciveUri);
    if (ReciveFilesType == QdFilesType::None) return {ErrorCodes::FileTypeNotSuport};

    std::error_code ignored;
    ReciveQdFile = std::make_shared<QdFile>(std::filesystem::absolute(ReciveUri, ignored), ReciveFilesType);
    QdFile& file = *ReciveQdFile;
    if (QdTerrainIO::correctTerrainName(file.Terrain).empty())
        return {ErrorCodes::FileTypeNotSuport, FileRefusal::unknownTerrain};
    if (const FileRefusal refusal = QdFile::refusalOfName(file.name); refusal != FileRefusal::none)
        return {ErrorCodes::FileTypeNotSuport, refusal};

    // Read once: another program may change the file meanwhile, and what is examined must be what is filed.
    FileContent content = Files::readWhole(ReciveUri, QdFile::largestFile);
    if (!content) return {ErrorCodes::ErrorOpenFile, FileOutcome(content.failure).refusal};
    if (content.bytes.empty()) return {ErrorCodes::ErrorOpenFile, FileRefusal::notAGameFile};
    file.loadInfo(content.bytes);
    if (!file.isLoadInfo) return {ErrorCodes::ErrorOpenFile, FileRefusal::notAGameFile};
    if (file.version > QdGlbOptions::version) return {ErrorCodes::oldVersion};
    // It is filed under this terrain, the header's when that names one, and opened on it.
    const std::string terrain = QdTerrainIO::correctTerrainName(file.Terrain);
    if (file.type != QdFilesType::LibirintPreset && !QdTerrainIO::isLocationScene(terrain))
        return {ErrorCodes::FileTypeNotSuport, FileRefusal::unknownTerrain};
    // Anything can bear a game file's name, also a link to a file of the system, which would then be shared.
    const FileRefusal refusal = refusalOfContent(file, content.bytes, terrain);
    QdTerrainIO::saveText.assign({});  // the text is filed, not loaded, and may be large
    switch (refusal) {
        case FileRefusal::none: break;
        case FileRefusal::tooNew: return {ErrorCodes::oldVersion};
        case FileRefusal::notAGameFile: return {ErrorCodes::FileTypeNotSuport, refusal};
        default: return {ErrorCodes::ErrorOpenFile, refusal};
    }
    receivedContent = std::move(content.bytes);
    return {ErrorCodes::Ok};
}

void QdReciveMenuUI::setError(ErrorCodes ErrorCode, const std::string& path, FileRefusal why) {
    errCode = ErrorCode;
    setCaption(TextError, withReason(text::replaced(getErrorText(ErrorCode), "{0}", path), why));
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

    if (const FileOutcome filed = QdFiles::copy(file, receivedContent)) {
        forget(receivedContent);
        QdSceenRetSteck::LoadReturn();
    } else {
        setError(ErrorCodes::ErrorCopy, file.getFullFileName(), filed.refusal);
    }
}

void QdReciveMenuUI::onButtonExit() {
    PlayButton(true);
    forget(receivedContent);
    QdSceenRetSteck::LoadReturn();
}

void QdReciveMenuUI::onUpdateVersion() {
    PlayButton(false);
    QdGlbOptions::goToOsShop();
    QdSceenRetSteck::LoadReturn();
}

}  // namespace taltrove
