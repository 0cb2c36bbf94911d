#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Gui.h"

namespace taltrove {

class AudioSource;
class Button;
class Canvas;
class QdEditorItem;
class QdFile;
class QdFileLabirOptions;
class QdItem;
struct Material;
struct RayHit;

/// The placement editor of a location scene, enabled while in edit mode. It holds one object or group in front of the
/// builder, turns, scales and places it, and keeps the palette, the dialogs and the player's controls in step.
class QdEditorGUI : public Component {
public:
    static constexpr int order = stepOrder::placementEditor;

    static inline Handle<QdEditorGUI> me1;

    // What is in the hand
    static inline Handle<SceneObject> GobjForSet;
    static inline Handle<SceneObject> GColForSet;   ///< The collection of which it is a member, if any.
    static inline Vec3 frontSetObjVector{0, 0, 0};  ///< Where it was first held, relative to the builder.
    static inline std::string curObjTitle;
    static inline std::string curMatTitle;
    static constexpr float zoomSelectOgjStep = 0.5f;
    static constexpr float surfaceOffset = 0;

    // What was placed last
    static inline Handle<SceneObject> GobjForPrevSet;
    static inline Handle<SceneObject> GColForPrevSet;
    static inline std::shared_ptr<Material> PrevMaterial;
    static inline Vec3 PrevGObjScale{0, 0, 0};  ///< Zero for none.

    /// Set by every on-screen control, so that the same tap does not also act on the world.
    static inline bool isGUIButtonPress = false;

    // Templates and mazes on their way into the hand
    static inline std::shared_ptr<QdFile> selTemplFile;
    static inline bool isDoLoadLabir = false;   ///< A maze was chosen and is not yet in front of the builder.
    static inline bool isDoLabirMake = false;   ///< The generator is running.
    static inline bool isEndLabirMake = false;  ///< The generator has finished.
    std::shared_ptr<QdFileLabirOptions> selLiabFile;
    bool isDoLoadTemplate = false;

    // Which panel is wanted
    static inline bool isTeamDlgShow = false;
    bool isTakeMode = false;  ///< A click on a placed object takes or deletes it.
    bool isShowAddDlg = false;
    bool isShowRulesDlg = false;

    // Set by the scene
    Handle<SceneObject> SelPoligLineObj;  ///< The line that shows the snapping footprint.
    Handle<Canvas> EditorItemsDlg;        ///< The palette.
    Handle<Canvas> EditorAddItemsDlg;
    Handle<Canvas> EditorRulesDlg;  ///< Optional.
    Handle<Canvas> teamDialog;      ///< Optional.
    Handle<Button> RepeatBtn;
    Handle<AudioSource> placeSound;  ///< Optional.

    // The pixel metrics that all panels over a location share; y grows downwards
    static inline GuiStyle GuiStCommon;
    static inline float TopLeftX = 20, TopLeftY = 20;
    static inline float DownLeftX = 20, DownLeftY = 600;
    static inline float DownRightX = 800, DownRightY = 600;
    static inline float TopRightX = 800, TopRightY = 20;
    static inline float HightButtonSt = 64, WidthButtonSt = 64, WidthButton1_5 = 96;
    static inline float InterButtonX = 10, InterButtonY = 10;
    static inline float LableX = 500, LableY = 44, LableWidth = 500, LableHight = 44;
    static inline float screanD = 0;
    static inline float MatLabelWidth = 150;
    static inline float WeatherLabelWidth = 96, WeatherLabelHight = 24;
    static inline float WeatherTopLeftX = 0, WeatherTopLeftY = 0;
    static inline float CalendarTimeLabelWidth = 64, CalendarDateLabelWidth = 96;
    static inline float CalendarSliderWidth = 170, CalendarLabelHight = 24;

    /// Derives the metrics from the screen's size and density.
    static void calkScaleButton();

    // The palette's rows and buttons
    void onSelectPrefab(const std::shared_ptr<QdEditorItem>& editItem);
    void onLoadTemplateBtn(int i, std::shared_ptr<QdFile> curFile);
    /// Without a file, the setup chosen last is built again.
    void onLoadLabirBtn(int i, const std::shared_ptr<QdFile>& curFile);
    void onRepeatBtn();
    void onTakeModeBtnOn();
    void onRulesBtn();
    void onRulesBtnExit();
    void onExitEditorBtn();
    void setTeams(bool isActive);

    /// Takes one step back: out of a dialog, out of holding or take mode, or from the palette out of edit mode.
    void onCancelBtn();
    /// Shows the panel that is wanted, or gives the player the controls.
    void setShowPanel();

    // Taking into the hand
    void FPCGetPrefab(const std::shared_ptr<QdEditorItem>& editItem);
    /// Holds a copy of a template or of a placed object. A zero scale keeps its own.
    static void FPCInitPrefab(const SceneObject& original, Vec3 newScale = Vec3{0});
    static void FPCInitPrefab(const SceneObject& original, const Quat& rotation, Vec3 newScale);
    static void FPCInitTemplate(SceneObject* group);
    /// Loads the template and holds it, or tells the player why it cannot.
    static void holdTemplate(QdFile& file);
    /// In take mode: takes or deletes what the ray meets.
    static void FPCGetObjectByRay(const Ray& ray);
    /// Null while nothing is held.
    static QdItem* heldItem();

    // Adjusting what is held
    static void zoomSelectOgj(float zoomAxis);
    void GobjectScaleStep(bool isIncrease);
    void GobjectRotateY(float deltaY);

    // Placing. Without `isDrop` the object stays where it hangs; without `isSetPos` it goes straight down.
    /// Places the held object at the aim; with an empty hand, takes or deletes what is aimed at.
    static void FPCSetPrefabInAim(bool isDrop);
    static void FPCSetPrefabByRay(const Ray& ray, bool isSetPos, bool isDrop);
    /// With `isFall`, each member of a group finds the ground by itself.
    static void FPCSetPrefab(const std::optional<RayHit>& hit, bool isSetPos, bool isDrop, bool isFall);
    static void OnSetOnTerrain();
    static void OnFallOnTerrain();
    /// Seats a block face to face on the block that was hit. False, with nothing changed, when they don't snap.
    static bool setOnSelPlane(const RayHit& hit, SceneObject& held);
    static Transform* getHitParent(const std::optional<RayHit>& hit);
    static void DestroyEditObj();

private:
    /// What covers the scene, or that the player has the controls.
    enum class View { World, Palette, AddUses, Rules, Teams };

    void onWake() override;
    void onEnable() override;
    void onStart() override;
    void onFrame() override;
    void onGui() override;

    View wantedView() const;
    void showView(View view);
    void loadRequestedTemplate();
    void advanceMazeRequest();
    void adjustByKeys();
    void takeByTap();
    void drawObjectEditor();

    /// The entry whose uses an object spends: that of its collection, if it has one.
    static QdEditorItem* catalogueEntry(const SceneObject& object, const SceneObject* collection);
    static bool mayRepeat();
    static void repeatPrevious();

    std::optional<View> shownView;  ///< None until the panels have been switched since entering edit mode.
    bool isGobjPrev = false;        ///< Something was held when the last frame ended.
    float tapTravel = 0;            ///< Pixels that the finger on the world has moved; a tap moves hardly any.
    std::optional<float> onCancelBtnTime;
    GuiContent GuiCntButtonNextObj;
    GuiContent GuiCntButtonPrevObj;
};

}  // namespace taltrove
