#pragma once

#include <gmock/gmock.h>

#include "core/QdGlbOptions.h"
#include "editor/QdEditorGUI.h"
#include "editor/Qd_CategoryType.h"
#include "location/QdFile.h"
#include "location/QdItem.h"
#include "support/GameTest.h"

namespace taltrove {

/// The game with the hands of somebody who builds: everything goes through mouse and keyboard.
class Workshop : public GameTest {
protected:
    /// A new location, with the builder standing on the ground.
    void startBuilding(const std::string& terrain = "Terrain01");

    /// From wherever the editor is; what is held is put away.
    void openPalette();
    void leaveEditor();
    /// Takes the row with that caption into the hand.
    void pick(std::string_view category, std::string_view row);
    void pickObject(Qd_CategoryType category, std::string_view key);
    void pickBlock() { pickObject(Qd_CategoryType::Material, "QdiBrick02Col"); }
    /// Where the arrow of a row of the held object's panel is; the row above the turn buttons is 1.
    static Vec2 nextArrow(int row);
    /// Steps through the variants to the one with this key.
    void chooseVariant(std::string_view key);

    void aimAt(Vec3 point);
    void clickOn(Vec3 point);
    /// Returns the object that was placed.
    QdItem& placeAt(Vec3 point);

    void saveAs(const std::string& name);
    /// Opens the file that was saved last, read anew from its folder.
    void reopen();

    static Transform& builder();
    /// The ground at that distance to the right of and ahead of where the builder started.
    Vec3 ground(float right, float ahead) const;
    /// All that stands in the location, without what is held.
    static std::vector<QdItem*> placed(std::string_view key = {});

    Vec3 origin{0};
};

/// What a file must keep of an object. Poses compare to the millimetre.
struct Likeness {
    std::string prefab;
    int material;
    Mat4 pose;

    bool operator==(const Likeness& other) const;
    friend std::ostream& operator<<(std::ostream& out, const Likeness& item) { return out << item.prefab; }
};

std::vector<Likeness> describe(const std::vector<QdItem*>& items);

}  // namespace taltrove
