#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"

namespace taltrove {

struct Material;
class QdEditorItem;
class QdItemGrid;
class QdItemUse;
struct RayHit;

/// Makes an object placeable: gives it its number and name, its editing parameters, its materials and its seat on the
/// ground, and answers the editor's take and delete clicks.
class QdItem : public Component {
public:
    static inline std::int64_t CounterItem = 0;  ///< The last running number handed out.

    // Identity
    std::string PrefabName;          ///< Resource path of its template; an object without one is not saved.
    std::int64_t numItem = 0;        ///< 0 until it has a number.
    std::int64_t numItemInSave = 0;  ///< Its index in the last save.
    int saveNumItem = -1;            ///< The same, once its record has been written.
    int ColectionIndx = -1;
    int selectItemInColection = 0;
    std::shared_ptr<QdEditorItem> EditorItem;  ///< The catalogue entry it was taken from.
    std::string ImageName;                     ///< Resource path of its icon.
    bool isTemplate = false;                   ///< The group of a loaded template.
    bool isLabirint = false;                   ///< The group of a generated maze.
    float DestroyTime = -1;                    ///< Game time of its end; -1 for none.

    // Editing
    float DeltaRotate = 22.5f;  ///< Degrees.
    bool isScale = true;
    float DeltaScale = 0.1f;
    float MinScale = 0.4f;
    float MaxScale = 1.5f;
    bool isScalePercent = true;  ///< A step multiplies rather than adds.
    float EditLocalX = -1;       ///< Where it is held, relative to its holder.
    float EditLocalY = 0;
    float EditLocalZ = 2;
    bool isNoCollider = false;                               ///< Its colliders are on only in the editor.
    bool isSetObjChild = false;                              ///< What is placed on it becomes its child.
    std::vector<Handle<SceneObject>> NavigationEditObjects;  ///< Shown only in the editor.
    int ClimbType = 0;

    // Ground placement
    Vec3 pivot{0, 0, 0};           ///< Added, scaled, to the point that it is placed at.
    float DeltaYTerrain = 2;       ///< Height above the ground while carried at a set height.
    bool isYPositionDown = false;  ///< Its origin is at its bottom.
    bool isYPositionDownOnGriad = false;
    float addYTerainSet = 0;  ///< How far it sinks.
    bool isAutoUpForSet = true;
    bool isTerainSetDistans = false;

    // Materials. The order of the list is part of the file format.
    std::vector<std::shared_ptr<Material>> MaterialList;
    int selectMaterial = 0;
    std::string curMatTitle;
    Handle<SceneObject> matObject;  ///< Whose renderer takes the material; itself when none is given.

    // Its preview in the slot dialog
    Vec3 SelectDlgPositin{-285, -120, -62};
    Vec3 SelectDlgRotation{0, 180, 0};
    Vec3 SelectDlgScale{150, 150, 150};

    // Found when it starts
    Handle<SceneObject> ItemObject;
    bool isUseGrid = false;
    Handle<QdItemGrid> qdItemGrid;
    Handle<QdItemUse> qdItemUse;

    /// The placed object that `part` is, or is a sub-part of; null for anything else.
    static QdItem* owning(SceneObject& part);

    // Numbers and names
    void resetNum();
    void setName();
    /// "<base>_ID<number>"; a name that is neither numbered nor a copy's stays as it is.
    std::string makeName(std::int64_t number) const;
    std::string getCommonName() const;
    std::string getPrefabName() const;
    std::string getTitle() const;

    /// In take mode: takes the object into the hand, or deletes it.
    void selectOrDestroyObj();

    // Materials; each setter wraps the index and returns the material's display name
    std::string setSelectMaterial();
    std::string setSelectMaterial(int index);
    std::string setSelectMaterialAdd(int step);
    /// Selects the listed material of the same name as `previous`, if there is one.
    std::string setMaterial(const std::shared_ptr<Material>& previous);
    std::shared_ptr<Material> getSelectMaterial() const;
    bool isChgMaterial() const { return !MaterialList.empty(); }
    QdItem* getChildChgMaterial();

    // Colliders
    void setActiveAllCollider(bool on);
    /// The form for being held: a box in place of a mesh or sphere, where it has both.
    void setBoxCollider();
    void setNoBoxCollider();

    // Bounds and ground placement
    std::optional<Bounds> getBounds() const;
    /// The lowest bottom among its placed children; the largest float when there is none.
    float getAllChildY() const;
    /// What lies below it, past the body of the character that carries it, if any.
    std::optional<RayHit> RaycastDown(const SceneObject* carrier = nullptr) const;
    void DownOnTerrain(const SceneObject* carrier = nullptr);
    void DownOnTerrain(Vec3 point);
    void setOnTerrain(Vec3 point);
    float getYPivotByCenter(bool onGrid) const;
    Vec3 getCentrPositin() const;
    void onQdiItemMove();
    void onQdiItemSetMove(float addX, float addY);

    // Parents
    /// What an object placed on this one hangs on; null for the terrain.
    Transform* getParentForSet();
    /// The saved path from it up to the placed object it hangs on, such as "/Lid/QdiChest01_ID7".
    std::string getParentFullName() const;

private:
    void onStart() override;

    void takeIntoHand();
    void useEditingColliders(bool isEditing);
    float halfHeight() const;
};

}  // namespace taltrove
