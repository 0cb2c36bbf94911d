/*
 * Builds the editor's palette, with a toolbar above a list of categories and a grid of items, and
 * a single-category grid for other screens. Both use the same grid builder, so a change to the
 * tile shows in both. Each takes its items from a fresh copy of the library. Lists are given one
 * sample row or tile, whose parts are identified by their object names and not by handles, so the
 * names matter as much as the layout.
 */
#include "content/editor/Palette.h"

#include "content/editor/Library.h"
#include "content/kit/Icons.h"
#include "content/kit/Widgets.h"
#include "core/QdLocale.h"
#include "editor/QDCategoryListAdapter.h"
#include "editor/QdEditorCategoryItems.h"
#include "editor/QdEditorGUI.h"
#include "editor/QdEditorItems.h"
#include "editor/QdEditorItemsListAdapter.h"
#include "texts/Words.h"

namespace taltrove::content {
namespace {

constexpr float categoryListWidth = 264;
constexpr float categoryHeight = 56;
constexpr Vec2 tileSize{164, 184};
constexpr float badgeHeight = 38;

// Floating parts are placed against a corner or the centre of their parent, outside its column or
// row, so they overlap the tile without pushing its picture and title aside.
Place floatingAt(Vec2 corner, float width, float height) {
    return {.width = width, .height = height, .anchor = corner, .margin = 6, .isFloating = true};
}

/// The uses that are left, and the button for buying more, in the tile's upper corners.
void addPriceTags(Button& tile) {
    Text& uses = kit::named("QDEditorNumText", kit::label(tile, "", kit::Role::Strong));
    uses.place = floatingAt(anchor::topLeft, fit, badgeHeight);
    uses.padding = {12, 0};
    uses.surface = {theme::well, theme::controlRadius};

    Button& add = kit::named("QDEditorAddButton", kit::button(tile, "", {}, kit::Tone::Primary));
    // The width fits the content, so the button grows with the price written on it.
    add.place = floatingAt(anchor::topRight, fit, badgeHeight);
    add.tooltip = wordFor(Word::AddUses);
    kit::withIcon("add", add);
    add.padding = {4, 0, 9, 0};
    add.gap = 0;
    kit::named("QDEditorCostText", *add.label).style.size = theme::smallText;
}

QdEditorItemsListAdapter& itemGrid(Widget& parent) {
    auto& list = kit::widget<QdEditorItemsListAdapter>(parent, "Items", kit::filled);
    list.minCellWidth = tileSize.x;
    Text& notice = kit::label(list, QdLocale::getInfoString(IDsInfo::INF_LISTEMPTY), kit::Role::Note, kit::filled);
    notice.style.align = anchor::centre;
    // Hidden at first; the list holds the handle and can show the notice when it has nothing to
    // offer.
    notice.show(false);
    list.emptyNotice = notice;

    // The one tile that describes them all. Its width comes from minCellWidth, its height from
    // this call.
    Button& tile = kit::listRow(list, tileSize.y);
    tile.flow = Flow::Column;
    tile.gap = 2;
    tile.padding = {8, 10, 8, 4};
    kit::image(tile, "QDEditorIconImage", nullptr, kit::filled);
    Text& title = kit::named("QDEditorTitleText", kit::label(tile, "", kit::Role::Body, {.width = fill, .height = 48}));
    title.style.size = theme::smallText;
    title.style.align = anchor::centre;
    kit::selectionMark(tile, "QDEditorItemSelectImage");
    addPriceTags(tile);

    // Added last and floating over the centre, with an almost opaque ground (0.92) that keeps the
    // text readable over the icon.
    Text& loading = kit::named("QDEditorLoadingText", kit::label(tile, "", kit::Role::Note));
    loading.place = floatingAt(anchor::centre, fill, fit);
    loading.padding = 6;
    loading.surface = {theme::faded(theme::well, 0.92f), theme::controlRadius};
    loading.style.color = theme::accent;
    loading.style.align = anchor::centre;
    return list;
}

QDCategoryListAdapter& categoryList(Widget& parent) {
    auto& list = kit::widget<QDCategoryListAdapter>(parent, "Categories", {.width = categoryListWidth, .height = fill});
    Button& row = kit::listRow(list, categoryHeight);
    list.gap = 6;
    row.padding = {8, 2};
    kit::image(row, "BackGroungImage", nullptr, {42, 42});
    // The label can hold more than one line; those after the first are toned down.
    kit::named("QDEditorCategoryText", kit::label(row, "", kit::Role::Strong, kit::filled)).mutesLaterLines = true;
    kit::selectionMark(row, "QDEditorCategorySelectImage");
    return list;
}

void addToolbar(Widget& parent, QdEditorGUI& editor) {
    Widget& bar = kit::row(parent, kit::wide, 10);
    // Returns the button, so that a caller can keep it or add a tooltip. The lambda captures by
    // reference and is used only within this function.
    const auto tool = [&](const char* symbol, std::string caption, Action onClick, kit::Tone tone = {}) -> Button& {
        return kit::withIcon(symbol, kit::button(bar, caption, onClick, tone, {.height = theme::controlHeight}));
    };
    tool("arrow_back", QdLocale::getGUIButtonString(IDsGUIButton::EditorExit),
         action(editor, &QdEditorGUI::onExitEditorBtn));
    // Divides the bar: the exit stays at the left and the buttons that follow move to the right.
    kit::spacer(bar).place.height = 1;

    editor.RepeatBtn = tool("replay", QdLocale::getUIButtonString(IDsUIButton::REPEAT),
                            action(editor, &QdEditorGUI::onRepeatBtn), kit::Tone::Primary);
    editor.RepeatBtn->tooltip = QdLocale::getGUIButtonString(IDsGUIButton::RepeatSetObj);
    tool("pan_tool", wordFor(Word::TakeMode), action(editor, &QdEditorGUI::onTakeModeBtnOn));
    tool("gavel", QdLocale::getUIButtonString(IDsUIButton::RULES), action(editor, &QdEditorGUI::onRulesBtn));
    tool("groups", wordFor(Word::Teams), action(editor, &QdEditorGUI::setTeams, true)).tooltip =
        QdLocale::getGUIButtonString(IDsGUIButton::EditorQdiTeams);
}

}  // namespace

Canvas& makePalette(QdEditorGUI& editor) {
    Canvas& canvas = kit::canvas(SceneObject::create("Palette"));
    canvas.surface.color = theme::faded(theme::scrim, 0.5f);
    canvas.takesPointer = true;
    canvas.padding = 16;

    Widget& card = kit::card(canvas, kit::filled);
    card.padding = 16;
    card.surface.color = theme::faded(theme::panel, 0.94f);
    addToolbar(card, editor);
    kit::divider(card);

    Widget& lists = kit::row(card, kit::filled, 16);
    QDCategoryListAdapter& categories = categoryList(lists);
    // The category list needs both links: the library to read from, and the grid in which a
    // category's items appear.
    categories.CategoryItems = addLibrary();
    categories.EditorItemsListAdapter = itemGrid(lists);
    return canvas;
}

// The category must be one that the library contains, because the list found in the loop is used
// right after it. If a category occurs in several folders, the last one wins.
QdEditorItemsListAdapter& addItemList(Widget& parent, Qd_CategoryType category) {
    QdEditorItemsListAdapter& list = itemGrid(parent);
    // addLibrary is called once, before the loop, and returns a reference to a component in the
    // scene, so the entries stay alive after this statement.
    for (const QdEditorCategoryItem& offered : addLibrary().CategoryItems)
        if (offered.CategoryType == category) list.EditorItems = offered.EditorItems;
    // The editor offers the teams' flag among the people, but nobody can play as one.
    std::erase_if(list.EditorItems->EditorItems, [](const auto& item) { return item->PrefabName == "flag_team"; });
    return list;
}

}  // namespace taltrove::content
