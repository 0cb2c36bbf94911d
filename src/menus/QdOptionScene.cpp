/*
 * Copies the stored options into the widgets when the screen starts, and writes each widget's
 * value back to QdGlbOptions when its handler runs. Sound differs from the plain toggles: changes
 * to mute or volume also call applyAudioSettings, so that they are heard at once.
 */
#include "menus/QdOptionScene.h"

#include "core/QdGlbOptions.h"
#include "engine/scene/Resources.h"

namespace taltrove {

void QdOptionScene::onStart() {
    QdGlbOptions::Init();
    SetAudioMute();
    SetAudioVolSlider();
    ToggleRepeatSet->setOn(QdGlbOptions::isAutoRepeatSet);
    ToggleUseMobileJoystick->setOn(QdGlbOptions::isUseMobileJoystick);
    ToggleRepeatSetTemplate->setOn(QdGlbOptions::isAutoRepeatSetTemplate);
    ToggleRepeatSetInGrid->setOn(QdGlbOptions::isAutoRepeatSetInGrid);
    ToggleRepeatMaterial->setOn(QdGlbOptions::isAutoRepeatMaterial);
    setTitels();
}

void QdOptionScene::onFrame() {
    if (isBackPressed()) onButtomExit();
}

// Draws the icon from isAudioPlay and applies the sound settings, so the flag must be changed
// before the call.
void QdOptionScene::SetAudioMute() {
    BtnAudMt->sprite = Resources::load<Sprite>(QdGlbOptions::isAudioPlay ? "QdEditor/Btn_AudioMute_true"
                                                                         : "QdEditor/Btn_AudioMute_false");
    QdGlbOptions::applyAudioSettings();
}

void QdOptionScene::SetAudioVolSlider() {
    // Taken before the slider is touched, since onSldrAudioVol overwrites AudioVol with whatever
    // the slider holds.
    const float volume = QdGlbOptions::AudioVol;
    SldrAudioVol->setRange(0, 1);
    SldrAudioVol->setValue(volume);
    // Called by hand so that the volume is applied even if setting the value raises no change
    // event.
    onSldrAudioVol();
}

void QdOptionScene::setTitels() {
    setCaption(TextToggleRepeatSet, IDsUIButton::EDITOPTIONAUTOREPEATSET);
    setCaption(TextToggleRepeatSetInGrid, IDsUIButton::EDITOPTIONAUTOREPEATSETINGRID);
    setCaption(TextToggleRepeatSetTemplate, IDsUIButton::EDITOPTIONAUTOREPEATSETTEMPLATE);
    setCaption(TextToggleRepeatMaterial, IDsUIButton::EDITOPTIONAUTOREPEATMAT);
    setCaption(TextToggleUseMobileJoystick, IDsUIButton::CONTROLONEHAND);
    setCaption(TextBack, IDsUIButton::BACK);
}

void QdOptionScene::onButtonAudioMute() {
    QdGlbOptions::isAudioPlay = !QdGlbOptions::isAudioPlay;
    SetAudioMute();
    // Comes last, when the new mute state has already been applied.
    PlayButton(false);
}

void QdOptionScene::onSldrAudioVol() {
    QdGlbOptions::AudioVol = SldrAudioVol->value();
    QdGlbOptions::applyAudioSettings();
}

void QdOptionScene::onToggleAutoRepeatSet() {
    QdGlbOptions::isAutoRepeatSet = ToggleRepeatSet->isOn();
}

void QdOptionScene::onToggleAutoRepeatSetInGrid() {
    QdGlbOptions::isAutoRepeatSetInGrid = ToggleRepeatSetInGrid->isOn();
}

void QdOptionScene::onToggleAutoRepeatSetTemplate() {
    QdGlbOptions::isAutoRepeatSetTemplate = ToggleRepeatSetTemplate->isOn();
}

void QdOptionScene::onToggleAutoRepeatMaterial() {
    QdGlbOptions::isAutoRepeatMaterial = ToggleRepeatMaterial->isOn();
}

// Despite the different name, this is the handler for the joystick toggle, whose caption is
// CONTROLONEHAND.
void QdOptionScene::onToggleUseOneHand() {
    QdGlbOptions::isUseMobileJoystick = ToggleUseMobileJoystick->isOn();
}

}  // namespace taltrove
