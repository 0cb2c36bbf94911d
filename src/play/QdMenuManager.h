#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/QdMsg.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Gui.h"
#include "location/FileOutcome.h"

namespace taltrove {

class Camera;
class Canvas;
class QdActiveRain;
class QdCalendarGUI;
class QdEditorGUI;
class QdGameOver;
class QdPlayerInfoUI;
class QdSaveDlg;
struct RayHit;

/// The controller of a location scene: starts it for building or playing, casts the aim ray, draws the menu strip, and
/// switches the player's controls around the panels that cover the scene.
class QdMenuManager : public Component {
public:
    enum class ShowMainPanelType { None, OptionControl, SaveDialog, ExitDialog, GameOver };
    /// What a click on a placed object does in take mode.
    enum class GraviTakeEnum { None, Take, Delete };

    static constexpr int order = stepOrder::sceneController;

    static inline Handle<QdMenuManager> me1;

    // Its siblings, found when it wakes
    static inline Handle<QdCalendarGUI> calendar;
    static inline Handle<QdActiveRain> ActiveRain;
    static inline Handle<QdEditorGUI> QdEditor;

    // The dialogs, which register themselves
    static inline Handle<QdSaveDlg> SaveDlg;
    static inline Handle<QdGameOver> GameOverDlg;

    // The cameras, found when it starts
    static inline Handle<Camera> MainFPCCam;
    static inline Handle<Camera> MiniMapCam;
    static inline Handle<Camera> MainViewCam;
    static inline Handle<SceneObject> CurPlayerCam;

    static inline GraviTakeEnum GraviTakeType = GraviTakeEnum::Take;
    static inline bool isZoom = false;
    static inline bool isSetForGrid = true;
    static inline bool isMainViewCamAct = false;  ///< The top view is shown.
    static inline bool isMainMenu = false;        ///< The strip is expanded.
    static inline bool isMainMenuButton = true;   ///< No panel covers the strip.
    /// The file could not be loaded: there is no game, ticket or save in this scene, only the way back.
    static inline bool isLoadFailed = false;
    /// Edit mode has been entered since the location was opened or last saved.
    static inline bool hasUnsavedEdits = false;
    static inline float curXPos = 0;  ///< The strip's left edge.
    static inline GuiStyle GuiStCommon;

    // Set by the scene
    Handle<SceneObject> PlayerFPC;  ///< The builder's body.
    Handle<QdPlayerInfoUI> PlayerInfo;
    Handle<Canvas> MobileControlCanv;
    Handle<Canvas> MobileControlCanvEdit;
    std::shared_ptr<GuiSkin> CommonSkin;

    std::string InfoStr;  ///< The info line: what is aimed at, or a tool tip.
    bool isShowOptionControlDlg = false;

    // Controls and panels
    void setActiveControl(bool isActive);
    void setActiveMobileControl(bool isActive);
    void ShowPanel(ShowMainPanelType panelType, bool isShowMainMenu);
    static void MissingVersionCallBack(QdMsg::TypeButtonAnswer answer);
    static void PlayPressButton() {}

    // Aiming
    /// What the aim points at, beyond the player's own body and the device in hand. None for the held object.
    std::optional<RayHit> GetHitRay();
    std::optional<RayHit> GetHitRay(Vec2 screenPoint);
    /// The aim as a screen point.
    Vec3 GetAimPosition() const;
    /// In a GUI pass: moves the aim to that GUI point, or to the middle of the screen, and draws its mark.
    void setAim(float aimX, float aimY);
    void setAim();

    // The strip and the views
    void onButtonEditMode();
    void onButtonViewAbove();
    void SetAudioMute();
    void calkScaleButton();
    static void setMainCameraZoom();
    static bool isChangeScreen();

private:
    void onWake() override;
    void onStart() override;
    void onFrame() override;
    void onGui() override;

    void findCameras();
    void openLocation();
    void refuseLocation(FileRefusal why);
    bool askBeforeClosing();
    void readViewKeys();
    void showFootprint();
    void describeTarget(const RayHit& hit);
    void loadImages();
    void drawStripButtons();

    static inline int ScreenWidth = 0;
    static inline int ScreenHeight = 0;

    SpritePtr TxtrButtonMainMenuExpand, TxtrButtonMainMenuColaps, TxtrButtonEditor, TxtrButtonSave, TxtrButtonExit;
    SpritePtr TxtrButtonCalendar, TxtrButtonCalendarSel, TxtrButtonView, TxtrButtonViewSel, TxtrButtonSetInCenter;
    GuiContent GuiCntButtonAudioMute, GuiCntButtonAudioMuteTrue, GuiCntButtonAudioMuteFalse;
    GuiContent GuiCntButtonOptionControl, GuiCntButtonAim;

    Vec2 lastAimPosition{0, 0};  ///< A GUI point.
    float UpDownTime = 0;
    bool areControlsOn = true;
};

}  // namespace taltrove
