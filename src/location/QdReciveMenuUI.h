#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "location/QdFilesType.h"

namespace taltrove {

class Button;
class Canvas;
class QdFile;
class Text;

/// The screen that checks a file handed over by another program and files it where the player says.
class QdReciveMenuUI : public Component {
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

    Handle<Canvas> MenuCanvas;  ///< Its audio source plays the click.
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

    void setError(ErrorCodes ErrorCode, const std::string& path);
    static std::string getErrorText(ErrorCodes ErrorCode);

    void onButtonSetToFrends() { onButtonSetTo(QdFileSubCateogory::Friend); }
    void onButtonSetToFamiliar() { onButtonSetTo(QdFileSubCateogory::Familiar); }
    void onButtonSetTo(QdFileSubCateogory pSubCateogory);
    void onButtonExit();
    void onButtonTitle();
    void onUpdateVersion();

private:
    void onStart() override;
    void onFrame() override;

    static ErrorCodes examineFile();
    void playClick(int sleepTime);
};

}  // namespace taltrove
