/*
 * Registers four editor scenes, each with a builder that runs when the scene is opened. Opening
 * prepares the global options, sets up the stage and only then makes the form, whose canvas gets
 * the click sound. The location and template menus share one furnishing step and differ in their
 * component and in what is added afterwards. Those two tell the rest of the editor what is being
 * edited through static flags in QdGlbOptions.
 */
#include "content/editor/EditorForms.h"
#include "content/kit/Widgets.h"
#include "content/scenes/MenuStage.h"
#include "core/QdGlbOptions.h"
#include "core/QdSceeneSizer.h"
#include "editor/QdMenuEditor.h"
#include "editor/QdMenuEditorTempl.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Gui.h"

namespace taltrove::content {
namespace {

/// The list takes the right 60% of the window.
constexpr float sidePanelWeight = 0.37f;

std::shared_ptr<GuiSkin> listSkin() {
    auto skin = std::make_shared<GuiSkin>();
    skin->label.text.align = anchor::left;
    skin->label.padding.left = 12;
    skin->box.surface = {theme::control, 12};
    return skin;
}

struct MenuPanel {
    Canvas& canvas;
    Widget& column;
    Button& newButton;
};

// Works through the base class FileListMenu, so both menus can use it. Captions stay empty here;
// the menu receives handles to the title and the labels instead.
MenuPanel furnishMenu(FileListMenu& menu) {
    // The menu and its sizer are given the same skin.
    menu.ErrSkin = menu.object().add<QdSceeneSizer>().ErrSkin = listSkin();
    const kit::Page page = kit::page(menu.object());
    page.subtitle.show(false);
    page.back.onClick = action(menu, &FileListMenu::onButtomExit);
    page.body.padding.top = 32;
    menu.UserNameText = page.title;
    menu.TextStartMenu = page.back.label;

    Widget& column = kit::column(page.body, {.width = fill, .height = fill, .weight = sidePanelWeight}, 8);
    kit::spacer(page.body).place.weight = 1 - sidePanelWeight;
    menu.TerrainPanel = column.object();
    Button& start = kit::button(column, "", action(menu, &FileListMenu::onButtomTerrainNew), kit::Tone::Primary);
    menu.TextNewGame = kit::withIcon("add", start).label;
    return {page.canvas, column, start};
}

Canvas& makeLocationMenu() {
    // The flags are set before the component is created, so whatever it runs on creation already
    // sees them.
    QdGlbOptions::isTemplateEdit = QdGlbOptions::isLabirintEdit = false;
    QdMenuEditor& menu = SceneObject::create("LocationMenu").add<QdMenuEditor>();
    const MenuPanel panel = furnishMenu(menu);
    // The terrain number is the argument of the click and also the index into TerrainText and
    // SelTerrainImages, so both lists must grow once per pass.
    for (int terrain = 0; terrain < QdTerrainIO::terrainCount; ++terrain) {
        Button& button = kit::button(panel.column, "", action(menu, &QdMenuEditor::onButtomTerrain, terrain));
        button.label->place = kit::filled;
        button.label->style = {.size = theme::smallText};
        menu.TerrainText.push_back(button.label);
        menu.SelTerrainImages.push_back(kit::selectionMark(button, "Selected"));
    }
    // The shared step made this button first; without the move it would stand above the terrains.
    panel.newButton.transform().makeLastSibling();
    menu.BtnNewGame = panel.newButton;
    return panel.canvas;
}

Canvas& makeTemplateMenu() {
    QdGlbOptions::isTemplateEdit = true;
    return furnishMenu(SceneObject::create("TemplateMenu").add<QdMenuEditorTempl>()).canvas;
}

void defineScreen(std::string name, Canvas& (*make)()) {
    Scenes::define(std::move(name), [make] {
        QdGlbOptions::Init();
        // Opened by name, without the start menu before it.
        if (QdGlbOptions::curGameType == QdGlbOptions::QdGameType::None)
            QdGlbOptions::curGameType = QdGlbOptions::QdGameType::Editor;
        menuStage();
        addClickSound(make().object());
    });
}

}  // namespace

void defineEditorScenes() {
    defineScreen("QdRuleEditor", []() -> Canvas& { return makeRuleForm(/*isInEditor=*/false); });
    defineScreen("QdMenuEditorLabir", makeMazeForm);
    defineScreen("QdMenuEditor", makeLocationMenu);
    defineScreen("QdMenuEditorTempl", makeTemplateMenu);
}

}  // namespace taltrove::content
