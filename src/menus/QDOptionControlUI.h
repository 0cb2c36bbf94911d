#pragma once

#include "engine/ui/Widgets.h"

namespace taltrove {

/// A location's panel that tunes touch, sticks and cameras, and the keeper of those settings.
class QDOptionControlUI : public Component {
public:
    static inline Handle<QDOptionControlUI> me1;

    Handle<SceneObject> PNL_OptionControl;
    /// Each slider shares a parent with its caption, and the two are hidden with it.
    Handle<Slider> SLD_rotateSpeed, SLD_tachSencety, SLD_CameraViewStepMove, SLD_CameraViewStepZoom,
        SLD_UpObjTachStepMove, SLD_CameraStepMove, SLD_JosticSenserLeft, SLD_JosticSenserRight,
        SLD_verticalAngleStepInGame;
    Handle<Text> TXT_Title, TXT_rotateSpeed, TXT_tachSencety, TXT_CameraViewStepMove, TXT_CameraViewStepZoom,
        TXT_UpObjTachStepMove, TXT_CameraStepMove, TXT_JosticSenserLeft, TXT_JosticSenserRight,
        TXT_verticalAngleStepInGame;

    /// Reads the stored values into `QdGlbOptions`; one that is not stored stays as it is.
    static void LoadOptions();

    void show();
    void setValues();

    void onBtnOk();
    void onBtnCancel();
    void onBtnSetDefault();

private:
    struct Tuning {
        Handle<Slider> slider;
        float& value;
    };

    void onWake() override;
    void onStart() override;
    void onFrame() override;

    /// The sliders that hold a value in the present game mode, shown or not.
    std::vector<Tuning> tunings() const;
};

}  // namespace taltrove
