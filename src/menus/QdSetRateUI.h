#pragma once

#include "menus/MenuScreen.h"

namespace taltrove {

/// Asks the player to rate the game, and whether to ask again.
class QdSetRateUI : public MenuScreen {
public:
    Handle<Text> TXT_InfoText;
    Handle<Toggle> TGL_NotAskAgain;
    Handle<Text> TXT_ToggleNotAskAgain;

    void readForm();
    void onButtomOk();
    void onButtomExit();

private:
    void onStart() override;
    void onFrame() override;
};

}  // namespace taltrove
