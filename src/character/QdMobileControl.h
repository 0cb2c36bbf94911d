#pragma once

#include "character/vok_zel_MobileControl.h"
#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace taltrove {

struct Touch;

/// The touch overlay of play: two sticks, the buttons, and a zone between the sticks to look around and pinch in.
/// Its controls are its children, found by name. All of them act on the current player.
class QdMobileControl : public Component, public vok_zel_MobileControl {
public:
    static inline Handle<QdMobileControl> me1;

    static inline Handle<SceneObject> MblJostickRotale, MblJostickMove;
    static inline Handle<SceneObject> MblJumpButton, MblWalkButton, MblRunButton, MblCrouchButton, MblStandingButton;
    static inline Handle<SceneObject> MblFire2, MblFire4, MblFire6;
    static inline Handle<SceneObject> MblZoom, MblChgType, MblReLoad, MblViewZoomAdd, MblViewZoomSub;

    static inline SpritePtr MblZoomImg, MblZoomImgSel;
    static inline SpritePtr MblChgTypeImgCinima, MblChgTypeImgTried, MblChgTypeImgFirst;
    SpritePtr MblJostickMoveSprite, MblJostickClimbSprite;

    static inline bool isUseDevReload = false;
    static inline bool isUseEditor = false;

    Rect touchRect;  ///< In screen points.
    bool isStart = false;
    bool lastIsNeadClimb = false;

    /// Only the first call acts.
    void initControls();
    /// Fits the controls and the touch zone to the screen.
    void calkScaleButton();
    /// Shows whether the sight is zoomed, and slows the look stick to match.
    void SetButtonMblZoom();
    /// Shows on the view button the view that comes next.
    static void setChgType();
    static void setUseEditor(bool isEditor);
    static void setUseReLoad(bool canReload);
    bool isInTouchZone(const Touch& touch) const;

    void onDragJoyctik1(Vec2 AxisVal) override;
    void onDragJoyctik2(Vec2 AxisVal) override;
    void onUpJoyctik1() override;
    void onUpJoyctik2() override;
    void onDownJoyctik1(Vec2 rawPos) override;
    void onDownJoyctik2(Vec2 rawPos) override;

    void onButtonRun();
    void onButtonWalk();
    void onButtonCroush();
    void onButtonStanding();
    void onButtonMblFire2();
    void onButtonMblFire4();
    void onButtonMblFire6();
    void onButtonMblReLoad();
    void onButtonMblJumpDown();
    void onButtonMblJumpUp() {}
    void onButtonMblZoom();
    void onButtonMblChgType();
    void onButtonMblViewZoomAdd();
    void onButtonMblViewZoomSub();

private:
    void onWake() override;
    void onStart() override;
    void onFrame() override;

    void followTouchZone();
    void showFittingButtons();
    void endPlayerFrame();
};

}  // namespace taltrove
