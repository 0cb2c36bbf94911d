#pragma once

#include <string>
#include <vector>

#include "editor/Qd_CategoryType.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "location/QdFilesType.h"

namespace taltrove {

class QdEditorItems;

struct QdEditorCategoryItem {
    Qd_CategoryType CategoryType = Qd_CategoryType::Material;
    QdFileSubCateogory SubCategoryType = QdFileSubCateogory::Dft;
    SpritePtr CategorySprite;
    Handle<QdEditorItems> EditorItems;
    std::string title{};  ///< For templates and mazes, a second line says whose they are.

    void setLacaleTitle();
};

/// The categories of the editor's palette.
class QdEditorCategoryItems : public Component {
public:
    std::vector<QdEditorCategoryItem> CategoryItems;

    int getCount() const { return int(CategoryItems.size()); }

    /// The resource folder of a category's templates, with its closing "/"; empty when it has none.
    static std::string GetCategoryDir(Qd_CategoryType type);

private:
    void onStart() override;
};

}  // namespace taltrove
