/*
 * Builds the start menu as two parts of one canvas: a column of buttons with a fixed width, and
 * beside it a view of the backdrop scene. The menu component is created first, because the buttons
 * are bound to its methods as they are made. The entries start with empty captions, and their
 * labels, with some of the buttons, are handed to the component through its public fields. Only
 * the group headings get their text here, from the locale.
 */
#include "content/scenes/MenuScenes.h"
#include "content/scenes/MenuStage.h"
#include "content/scenes/StartBackdrop.h"
#include "menus/QdStartMenu.h"

namespace taltrove::content {
namespace {

constexpr float panelWidth = 500;

void addGroupHeading(Widget& panel, IDsInfo name) {
    Widget& line = kit::row(panel, {.width = fill, .margin = {2, 14, 0, 0}});
    kit::label(line, QdLocale::getInfoString(name), kit::Role::Note, {}).style.face = Typeface::Medium;
    kit::divider(line);
}

/// A button whose symbol and caption start at its left edge.
Button& addEntry(Widget& parent, const char* symbol, Action onClick, float height, kit::Tone tone = kit::Tone::Normal) {
    Button& entry = kit::withIcon(symbol, kit::button(parent, "", std::move(onClick), tone, {fill, height}));
    entry.justify = 0;
    entry.gap = theme::gap;
    entry.padding.right = 10;
    entry.label->style.align = anchor::left;
    // Recolours the symbol, which must already be attached for this search below the button to
    // find it. A Primary entry keeps the colours of its tone, and an image without a sprite is
    // skipped.
    for (Image* image : entry.object().getAllBelow<Image>())
        if (image->sprite && tone == kit::Tone::Normal) image->sprite->color = theme::accent;
    return entry;
}

void addPlayGroup(QdStartMenu& menu, Widget& panel) {
    constexpr float height = 72, textSize = 26;
    addGroupHeading(panel, IDsInfo::INF_MODE_GAME);
    // Only the label of this entry is kept, whereas the next one is also stored as a button.
    menu.TextOnePlaerLvl =
        addEntry(panel, "emoji_events", action(menu, &QdStartMenu::onButtonOnePlayerLVL), height, kit::Tone::Primary)
            .label;
    menu.BtnOnePlaer = addEntry(panel, "explore", action(menu, &QdStartMenu::onButtonOnePlayer), height);
    menu.TextOnePlaer = menu.BtnOnePlaer->label;
    menu.TextOnePlaerLvl->style.size = menu.TextOnePlaer->style.size = textSize;
}

void addBuildGroup(QdStartMenu& menu, Widget& panel) {
    constexpr float height = 72;
    addGroupHeading(panel, IDsInfo::INF_MODE_EDIT);
    Widget& upper = kit::row(panel, kit::wide, panel.gap);
    menu.BtnEditor = addEntry(upper, "landscape", action(menu, &QdStartMenu::onButtonEditors), height);
    menu.TextEditor = menu.BtnEditor->label;
    menu.TextEditorLvl = addEntry(upper, "flag", action(menu, &QdStartMenu::onButtonEditorLVL), height).label;
    Widget& lower = kit::row(panel, kit::wide, panel.gap);
    menu.TextEditorTempl = addEntry(lower, "widgets", action(menu, &QdStartMenu::onButtonEditorsTempl), height).label;
    menu.TextEditorLabirint = addEntry(lower, "route", action(menu, &QdStartMenu::onButtonEditorsLabir), height).label;
    // The list holds copies of the handles, not of the labels, so the size set through them
    // reaches the real captions.
    for (const auto& caption : {menu.TextEditor, menu.TextEditorLvl, menu.TextEditorTempl, menu.TextEditorLabirint})
        caption->style.size = 20;
}

void addFooter(QdStartMenu& menu, Widget& panel) {
    Widget& footer = kit::row(panel, kit::wide, 0);
    // Takes the handler as a pointer to a method, so that the three footer buttons share one
    // recipe. The returned reference outlives the lambda because the button belongs to the footer.
    const auto add = [&](const char* symbol, void (QdStartMenu::*handler)()) -> Button& {
        Button& button = kit::button(footer, "", action(menu, handler), kit::Tone::Quiet, {.height = 52});
        kit::withIcon(symbol, button).padding = {10, 2};
        button.gap = 8;
        button.label->style.size = 20;
        return button;
    };
    menu.BtnOption = add("settings", &QdStartMenu::onButtonOptions);
    menu.TextOption = menu.BtnOption->label;
    // The spacers on both sides of the help button take up the free width, which pushes options to
    // the left edge and exit to the right.
    kit::spacer(footer);
    menu.BtnHelp = add("help_outline", &QdStartMenu::onButtonHelp);
    menu.TextHelp = menu.BtnHelp->label;
    kit::spacer(footer);
    menu.TextExit = add("logout", &QdStartMenu::onButtonExit).label;
}

}  // namespace

void buildStartMenu() {
    addMenuServices();
    QdStartMenu& menu = SceneObject::create("QdStartMenu").add<QdStartMenu>();
    Canvas& canvas = kit::canvas(SceneObject::create("MenuCanvas"));
    addClickSound(canvas.object());
    menu.MenuCanvas = canvas;
    // Puts the panel and the backdrop side by side, in the order in which they are added below.
    canvas.flow = Flow::Row;

    Widget& panel = kit::column(canvas, {panelWidth, fill}, 12);
    panel.surface.color = theme::backdrop;
    panel.padding = {36, 24};
    kit::spacer(panel);
    logo(panel, 76, action(menu, &QdStartMenu::onButtonTitle));
    kit::spacer(panel).place.weight = 0.5f;
    addPlayGroup(menu, panel);
    addBuildGroup(menu, panel);
    kit::spacer(panel);
    addFooter(menu, panel);

    Widget& window = kit::widget(canvas, "Backdrop", kit::filled);
    addStartBackdrop(window);
    // A child of the backdrop, so it sits in the corner of the view and not of the panel.
    kit::spriteButton(window, "BtnFeedBack", kit::discIcon("chat_bubble"), action(menu, &QdStartMenu::onButtonFeedBack),
                      {.width = 56, .height = 56, .anchor = anchor::bottomRight, .margin = 24});
}

}  // namespace taltrove::content
