#pragma once

#include <optional>
#include <span>

#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace taltrove {

class Image;
struct Touch;

/// The builder's on-screen controls: two sticks, the buttons of the body and of the placement editor, and between the
/// sticks a zone in which fingers move the held object or the top camera. Its controls are found below it, by name.
class QdMobileControlEdit : public Component {
public:
    static inline Handle<QdMobileControlEdit> me1;
    static inline bool isActiveMblCntrl = true;  ///< The sticks and the body's buttons are in use.

    /// Only the first call does anything.
    void initControls();
    void calkScaleButton();
    void setActiveMobileControl(bool isActive);

    // Pictures that show a state
    void SetButtonMblGraviTake();
    void SetButtonMblSetForGrid();
    void SetButtonMblZoom();
    void SetMblZoomAtr();
    void SetMblFlyAtr();

    /// What the fingers in the zone do: drag along x and y, and pinch.
    Vec3 getFromTouchRect() const;
    bool isInTouchZone(const Touch& touch) const;

    // The placement editor's buttons
    void onButtonMblFire1();
    void onButtonMblFire1Up();
    void onButtonMblFire6();
    void onButtonMblSetOnTerrain();
    void onButtonMblCancel();
    void onButtonMblGraviTake();
    void onButtonMblSetTakeModeOff();
    void onButtonMblSetForGrid();

    // The buttons of the body and the views
    void onButtonMblZoom();
    void onButtonMblFly();
    void onButtonMblJumpDown();
    void onButtonCroush();
    void onButtonStanding();
    void onButtonRun();
    void onButtonWalk();
    void onButtonMblViewZoomAdd();
    void onButtonMblViewZoomSub();

private:
    struct Control {
        Handle<Image> QdMobileControlEdit::*field;
        const char* childName;
    };
    static std::span<const Control> controls();

    void onWake() override;
    void onStart() override { initControls(); }
    void onFrame() override;
    void onLateFrame() override { showButtons(); }  // late, when the editor has had its turn

    void loadSprites();
    void readFlyKey();
    void followFingers() const;
    void showButtons();
    bool isZoomSettled() const;

    Handle<Image> MblJostickMove, MblJostickRotale;
    Handle<Image> MblJumpButton, MblCrouchButton, MblStandingButton, MblFly, MblZoom;
    Handle<Image> MblFire1, MblFire6, MblSetOnTerrain, MblCancel;
    Handle<Image> MblGraviTake, MblSetTakeModeOff, MblSetForGrid;
    Handle<Image> MblViewZoomAdd, MblViewZoomSub;

    SpritePtr MblGraviTakeImg, MblGraviTakeImgSel, MblGraviTakeImgDel;
    SpritePtr MblSetForGridImg, MblSetForGridImgSel, MblZoomImg, MblZoomImgSel, MblFlyImg, MblFlyImgSel;
    SpritePtr MblJostickMoveSprite, MblJostickClimbSprite;

    IVec2 laidOutFor{0};
    Rect touchRect;  ///< In screen points.
    std::optional<float> startZoomTime;
    bool isStart = false;
    bool lastIsNeadClimb = false;
    bool isFlyKeyInChord = false;  ///< The fly key is down as a part of the chord for crouching.
};

}  // namespace taltrove
