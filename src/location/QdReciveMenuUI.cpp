#include "location/QdReciveMenuUI.h"

#include "core/QdGlbOptions.h"
#include "core/QdLocale.h"
#include "core/QdSceenRetSteck.h"
#include "engine/host/Files.h"
#include "engine/host/Host.h"
#include "engine/host/Text.h"
#include "engine/input/Input.h"
#include "engine/ui/Widgets.h"
#include "location/QdFiles.h"
#include "location/QdTerrainIO.h"

namespace taltrove {
namespace {

constexpr int leavingClickTime = 500;  // milliseconds

void setText(const Handle<Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}

void show(const Handle<Widget>& widget, bool isShown) {
    if (widget) widget->show(isShown);
}

}  // namespace

void QdReciveMenuUI::onStart() {
    QdGlbOptions::Init();
    show(BtnUpdateVersion, false);
    show(TextError, false);
    setText(TXT_UpdateVersion, QdLocale::getUIButtonString(IDsUIButton::UPDATE));
    setText(TextExit, QdLocale::getUIButtonString(IDsUIButton::EXIT));
    setText(TXT_Header, QdLocale::getInfoString(IDsInfo::INF_HEADERFILERECIVE));

    errCode = examineFile();
    if (errCode != ErrorCodes::Ok) return setError(errCode, ReciveUri);
    setText(TextInfo, ReciveQdFile->getInfo());
    setText(TXT_SetToFrends, QdLocale::getFilesCatgoryTypeName(ReciveFilesType, QdFileSubCateogory::Friend));
    setText(TXT_SetToFamiliar, QdLocale::getFilesCatgoryTypeName(ReciveFilesType, QdFileSubCateogory::Familiar));
}

void QdReciveMenuUI::onFrame() {
    if (Input::wasPressed(Key::Escape)) onButtonExit();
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
    return file.version > QdGlbOptions::version ? ErrorCodes::oldVersion : ErrorCodes::Ok;
}

void QdReciveMenuUI::setError(ErrorCodes ErrorCode, const std::string& path) {
    errCode = ErrorCode;
    setText(TextError, text::replaced(getErrorText(ErrorCode), "{0}", path));
    show(TextError, true);
    setText(TextInfo, "");
    show(TextInfo, false);
    show(BtnSetToFrends, false);
    show(BtnSetToFamiliar, false);
    show(BtnUpdateVersion, ErrorCode == ErrorCodes::oldVersion);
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
    playClick(leavingClickTime);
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
    playClick(leavingClickTime);
    QdSceenRetSteck::LoadReturn();
}

void QdReciveMenuUI::onButtonTitle() {
    playClick(0);
    Host::open(QdGlbOptions::UrlHome);
}

void QdReciveMenuUI::onUpdateVersion() {
    playClick(0);
    QdGlbOptions::goToOsShop();
    QdSceenRetSteck::LoadReturn();
}

void QdReciveMenuUI::playClick(int sleepTime) {
    if (MenuCanvas) QdGlbOptions::PlayButton(&MenuCanvas->object(), sleepTime);
}

}  // namespace taltrove
