#pragma once

#include <memory>

#include "engine/ui/Text.h"

namespace taltrove {

class QdFile;

/// Asks whether to delete a file or a save, and then returns to the list that it came from.
class QdDelFileDlg : public Component {
public:
    static inline std::shared_ptr<QdFile> curFile;  ///< Set it before showing the dialog.

    Handle<Text> TXT_TitleDlg, TXT_BtnNameOk, TXT_BtnNameCancel;

    void onBtnOk();
    void onBtnCancel();

private:
    void onEnable() override;

    bool isReturnInSave = false;
};

}  // namespace taltrove
