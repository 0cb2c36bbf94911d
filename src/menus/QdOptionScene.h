/*
 * Declares the settings screen: public handles to its widgets, setters that bring the widgets in
 * line with the options, and handlers that carry a change the other way.
 */
#pragma once

#include "menus/MenuScreen.h"

namespace taltrove {

/// The settings screen. Changes hold at once, and are stored when the screen is left.
class QdOptionScene : public MenuScreen {
public:
    Handle<Button> BtnAudMt;
    Handle<Slider> SldrAudioVol;
    Handle<Toggle> ToggleRepeatSet, ToggleRepeatSetInGrid, ToggleRepeatSetTemplate, ToggleRepeatMaterial,
        ToggleUseMobileJoystick;
    Handle<Text> TextToggleRepeatSet, TextToggleRepeatSetInGrid, TextToggleRepeatSetTemplate, TextToggleRepeatMaterial,
        TextToggleUseMobileJoystick;
    Handle<Text> TextBack;

    void SetAudioMute();
    void SetAudioVolSlider();
    void setTitels();

    // The back key takes this path too, so both ways out go through saveAndGoBack.
    void onButtomExit() { saveAndGoBack(); }
    void onButtonAudioMute();
    void onSldrAudioVol();
    void onToggleAutoRepeatSet();
    void onToggleAutoRepeatSetInGrid();
    void onToggleAutoRepeatSetTemplate();
    void onToggleAutoRepeatMaterial();
    void onToggleUseOneHand();

private:
    void onStart() override;
    void onFrame() override;
};

}  // namespace taltrove
