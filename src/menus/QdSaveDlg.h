#pragma once

#include "engine/ui/Widgets.h"

namespace taltrove {

class QdFile;

/// A location's dialog for saving under a name, and its variant for leaving.
class QdSaveDlg : public Component {
public:
    static inline bool isSaveDlg = false;  ///< It is open.
    static inline bool isExitDlg = false;  ///< In the variant for leaving.

    Handle<Canvas> DlgCanvas;
    Handle<Text> TXT_TitleSaveName, TXT_BtnNameOk, TXT_BtnNameCancel, TXT_BtnNameReturn;
    Handle<Button> Btn_Return;
    Handle<InputField> FieldSaveName;
    Handle<Toggle> TGL_isLevel;
    Handle<Text> TXT_isLevel;
    Handle<Toggle> TGL_isCurRule;  ///< The current rule goes into the file.
    Handle<Text> TXT_isCurRule;
    Handle<InputField> FieldLevel;

    /// While it is open, the strip is hidden and the player's controls are off. Closed, it leaves the strip open only
    /// if the strip was open when it opened: one that the game opens by itself hands the player straight back to play.
    void setDlgActive(bool isActive, bool isExit, bool wasStripOpen = false);
    void setShowLevel();
    void setShowCurRule();

    void onChgIsLevel() { setShowLevel(); }
    void onBtnOk();
    void onBtnCancel();
    void onBtnReturn() { setDlgActive(false, false); }

private:
    void onWake() override;
    void onStart() override;
    void onFrame() override;

    bool wouldReplaceOtherWork(const std::string& name) const;
    void saveAndClose(const std::string& name);
    bool save(const std::string& name);
    /// Gives the file the level, type and category that the form asks for, and has its folder derived anew.
    void chooseFolder(QdFile& file) const;

    bool isShowRule = false;
    bool reopensStrip = false;
};

}  // namespace taltrove
