#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Assets.h"
#include "engine/scene/Component.h"
#include "location/QdFileLabirOptions.h"

namespace taltrove {

class Dropdown;
class InputField;
class QdFile;
class Text;

/// The maze form: creates or edits one maze setup, and saves it among the player's own.
class QdMenuEditorLabir : public Component {
public:
    // What the choices of the drop-down lists stand for
    static constexpr float sizeStep = QdFileLabirOptions::sizeStep;  ///< Scale and thickness: choice k is k + 1 steps.
    static constexpr int lowestWall = QdFileLabirOptions::lowestWall;
    static constexpr int narrowestWay = QdFileLabirOptions::narrowestWay;

    static inline std::shared_ptr<QdFile> loadQdFile;  ///< The setup to edit; null for a new one.
    static inline std::string curTerrainName;

    Handle<Text> UserNameText;
    Handle<Text> TextNewGame, TextStartMenu, Text_BtnOk, Text_BtnCancel;  ///< Each is optional.
    Handle<Text> Text_PlaceholderName, Text_PlaceholderLabirWidht, Text_PlaceholderLabirLeng;
    Handle<Text> Text_LabelName, Text_LabelLabirWidht, Text_LabelLabirLeng, Text_LabelLabirScale;
    Handle<Text> Text_LabelWallWidht, Text_LabelWallHieght, Text_LabelWayWidht, Text_LabelMatirial;
    Handle<InputField> FieldName, FieldLabirWidht, FieldLabirLeng;
    Handle<Dropdown> DropDwLabirScale, DropDwWallWidht, DropDwWallHieght, DropDwWayWidht;
    Handle<SceneObject> cubMaterial;  ///< Shows the chosen material.
    std::vector<MaterialPtr> MaterialList;

    int LabirMinWidth = 4, LabirMaxWidth = 40;
    int LabirMinLeng = 4, LabirMaxLeng = 40;

    std::shared_ptr<QdFileLabirOptions> curFileLabir;

    /// A file that holds no sound setup is refused with a message.
    void LoadFile(const std::shared_ptr<QdFile>& loadFile);
    void setForm();
    void getForm() const;
    /// Tells the player what is wrong, if anything is.
    bool ValidatorOk() const;
    void setSelectMaterial();

    void onButtomOk();
    void onButtomCancle();
    void onButtomNew();
    void onButtomNext() { stepMaterial(1); }
    void onButtomPrev() { stepMaterial(-1); }

private:
    void onStart() override;
    void onFrame() override;

    void setCaptions();
    void stepMaterial(int step);
};

}  // namespace taltrove
