/*
 * Moves control settings between the stored values, the static fields of QdGlbOptions and the
 * sliders of a panel. Opening the panel reads the stored values and sets the sliders; OK takes the
 * opposite way, and both OK and Cancel close through onBtnCancel. The game mode decides which
 * sliders are visible and which field a slider stands for.
 */
#include "menus/QDOptionControlUI.h"

#include "character/vok_zel_CharecterDo.h"
#include "core/QdGlbOptions.h"
#include "editor/QdEditorGUI.h"
#include "engine/host/Settings.h"
#include "engine/input/Input.h"
#include "menus/Captions.h"
#include "play/QdCurPlaeyr.h"
#include "play/QdMenuManager.h"

namespace taltrove {
namespace {

using Options = QdGlbOptions;

// LoadOptions and onBtnOk both walk this table, so one entry here makes a setting both read and
// stored. A renamed key no longer finds the value stored under the old one.
constexpr std::pair<const char*, float*> storedValues[] = {
    {"rotateSpeed", &Options::rotateSpeed},
    {"tachSencety", &Options::tachSencety},
    {"CameraViewStepMove", &Options::CameraViewStepMove},
    {"CameraViewStepZoom", &Options::CameraViewStepZoom},
    {"UpObjTachStepMove", &Options::UpObjTachStepMove},
    {"CameraStepMove", &Options::CameraStepMove},
    {"JosticSenserLeftInEditor", &Options::JosticSenserLeftInEditor},
    {"JosticSenserRightInEditor", &Options::JosticSenserRightInEditor},
    {"JosticSenserLeftInGame", &Options::JosticSenserLeftInGame},
    {"verticalAngleStepInGame", &Options::verticalAngleStepInGame},
};

/// Drags are divided by it.
void keepTouchDivisorPositive() {
    // A value of 0.25 becomes 1, while 8 stays 8.
    Options::tachSencety = std::max(Options::tachSencety, 1.0f);
}

void showLineOf(const Handle<Slider>& slider, bool isShown) {
    if (slider) setShown(Handle<SceneObject>(slider->object().parent()), isShown);
}

}  // namespace

void QDOptionControlUI::LoadOptions() {
    for (const auto& [key, value] : storedValues) *value = Settings::getFloat(key, *value);
    keepTouchDivisorPositive();
}

void QDOptionControlUI::onWake() {
    me1 = this;
    setShown(PNL_OptionControl, false);
}

void QDOptionControlUI::onStart() {
    setCaption(TXT_Title, IDsInfo::INF_DLG_TITLE_CONTROL_OPTIONS);
    setCaption(TXT_CameraStepMove, IDsUIButton::TXT_CameraStepMove);
    setCaption(TXT_CameraViewStepMove, IDsUIButton::TXT_CameraViewStepMove);
    setCaption(TXT_CameraViewStepZoom, IDsUIButton::TXT_CameraViewStepZoom);
    setCaption(TXT_rotateSpeed, IDsUIButton::TXT_rotateSpeed);
    setCaption(TXT_tachSencety, IDsUIButton::TXT_tachSencety);
    setCaption(TXT_UpObjTachStepMove, IDsUIButton::TXT_UpObjTachStepMove);
    setCaption(TXT_JosticSenserLeft, IDsUIButton::TXT_LeftJosticSence);
    setCaption(TXT_JosticSenserRight, IDsUIButton::TXT_RightJosticSence);
    setCaption(TXT_verticalAngleStepInGame, IDsUIButton::TXT_verticalAngleStepInGame);

    const bool isEditing = Options::isEditorGame();
    for (const auto& slider : {SLD_verticalAngleStepInGame, SLD_rotateSpeed, SLD_CameraStepMove})
        showLineOf(slider, !isEditing);
    for (const auto& slider : {SLD_JosticSenserRight, SLD_UpObjTachStepMove}) showLineOf(slider, isEditing);
}

void QDOptionControlUI::onFrame() {
    // The check for an open panel matters, because onBtnCancel also switches the panel of
    // QdMenuManager.
    if (PNL_OptionControl && PNL_OptionControl->isActive() && Input::wasPressed(Key::Escape)) onBtnCancel();
}

std::vector<QDOptionControlUI::Tuning> QDOptionControlUI::tunings() const {
    const bool isEditing = Options::isEditorGame();
    // Each entry refers to the option itself, so writing to it changes QdGlbOptions. The left
    // stick has one slider but two options, and the mode picks which one is bound. The last entry
    // swaps both slider and option: the right stick while editing, the vertical angle step in
    // play.
    return {
        {SLD_rotateSpeed, Options::rotateSpeed},
        {SLD_tachSencety, Options::tachSencety},
        {SLD_CameraViewStepMove, Options::CameraViewStepMove},
        {SLD_CameraViewStepZoom, Options::CameraViewStepZoom},
        {SLD_UpObjTachStepMove, Options::UpObjTachStepMove},
        {SLD_CameraStepMove, Options::CameraStepMove},
        {SLD_JosticSenserLeft, isEditing ? Options::JosticSenserLeftInEditor : Options::JosticSenserLeftInGame},
        isEditing ? Tuning{SLD_JosticSenserRight, Options::JosticSenserRightInEditor}
                  : Tuning{SLD_verticalAngleStepInGame, Options::verticalAngleStepInGame},
    };
}

void QDOptionControlUI::show() {
    setShown(PNL_OptionControl, true);
    // Stored values replace those in memory first, so defaults that were set but not confirmed do
    // not reappear over them.
    LoadOptions();
    setValues();
}

void QDOptionControlUI::setValues() {
    for (const Tuning& tuning : tunings())
        if (tuning.slider) tuning.slider->setValue(tuning.value);
}

void QDOptionControlUI::onBtnOk() {
    // Hidden sliders are read back too. That keeps their options unchanged as long as setValues
    // has filled them before.
    for (const Tuning& tuning : tunings())
        if (tuning.slider) tuning.value = tuning.slider->value();
    // Must come after the sliders are read and before storing, so that the stored divisor is at
    // least 1 as well.
    keepTouchDivisorPositive();
    for (const auto& [key, value] : storedValues) Settings::setFloat(key, *value);
    // The character has a rotateSpeed of its own, so the new value is handed to it here.
    if (Options::CurPlayer && Options::CurPlayer->ChDo) Options::CurPlayer->ChDo->rotateSpeed = Options::rotateSpeed;
    onBtnCancel();
}

void QDOptionControlUI::onBtnCancel() {
    QdEditorGUI::isGUIButtonPress = true;
    setShown(PNL_OptionControl, false);
    if (QdMenuManager::me1) QdMenuManager::me1->ShowPanel(QdMenuManager::ShowMainPanelType::None, true);
}

void QDOptionControlUI::onBtnSetDefault() {
    QdEditorGUI::isGUIButtonPress = true;
    // Changes the options in memory and the sliders; storing them waits for onBtnOk.
    Options::SetDefaultControlOptions();
    setValues();
}

}  // namespace taltrove
