#pragma once

#include <memory>
#include <string>

#include "location/FileOutcome.h"
#include "menus/MenuScreen.h"

namespace taltrove {

class QdFile;

/// The screen that checks a file handed over by another program and files it where the player says.
class QdReciveMenuUI : public MenuScreen {
public:
    enum class ErrorCodes {
        Ok = 0,
        NOFileName = -1,
        FileTypeNotSuport = -2,
        ErrorOpenFile = -3,
        oldVersion = -4,
        ErrorCopy = -5
    };

    static constexpr const char* sceneName = "ReciveMenu";

    static inline std::string ReciveUri;
    static inline QdFilesType ReciveFilesType = QdFilesType::None;
    static inline std::shared_ptr<QdFile> ReciveQdFile;
    static inline ErrorCodes errCode = ErrorCodes::Ok;
    /// The received file's content as it was read, once, to be examined; it is what gets filed.
    static inline std::string receivedContent;

    Handle<Button> BtnSetToFrends;
    Handle<Button> BtnSetToFamiliar;
    Handle<Button> BtnUpdateVersion;
    Handle<Text> TXT_Header;
    Handle<Text> TextInfo;
    Handle<Text> TextError;
    Handle<Text> TXT_SetToFrends;
    Handle<Text> TXT_SetToFamiliar;
    Handle<Text> TXT_UpdateVersion;
    Handle<Text> TextExit;

    /// Shows the error and, on the next line, why, when there is a reason to tell.
    void setError(ErrorCodes ErrorCode, const std::string& path, FileRefusal why = FileRefusal::none);
    static std::string getErrorText(ErrorCodes ErrorCode);

    void onButtonSetToFrends() { onButtonSetTo(QdFileSubCateogory::Friend); }
    void onButtonSetToFamiliar() { onButtonSetTo(QdFileSubCateogory::Familiar); }
    void onButtonSetTo(QdFileSubCateogory pSubCateogory);
    void onButtonExit();
    void onUpdateVersion();

private:
    void onStart() override;
    void onFrame() override;

    struct Verdict {
        ErrorCodes code;
        FileRefusal why = FileRefusal::none;
    };
    static Verdict examineFile();
};

}  // namespace taltrove
