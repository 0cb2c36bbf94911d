#pragma once

#include "menus/MenuScreen.h"

namespace taltrove {

/// The page about the game, which only leads to its home page and back.
class FeedbackScreen : public MenuScreen {
public:
    void onButtonBack() { saveAndGoBack(); }

private:
    void onFrame() override {
        if (isBackPressed()) onButtonBack();
    }
};

}  // namespace taltrove
