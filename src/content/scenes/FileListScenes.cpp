/*
 * Three menu screens are built here: the choice of a file, the choice of a save, and the saved
 * games. Each builder creates a screen component on its own object, lays out widgets, and stores
 * handles to them in the screen's fields. Many captions start empty, since the screens hold the
 * handles to the texts. The first two screens share a page with a delete dialog and a list whose
 * row is built in two halves, so that extra content can go in between.
 */
#include "content/scenes/MenuScenes.h"
#include "content/scenes/MenuStage.h"
#include "core/QdGlbOptions.h"
#include "core/QdSceeneSizer.h"
#include "location/QdFile.h"
#include "menus/QDCategoryListFiles.h"
#include "menus/QdFilesCategoryItems.h"
#include "menus/QdFilesSelectUI.h"
#include "menus/QdListFilesAdaptor.h"
#include "menus/QdListSavesAdaptor.h"
#include "menus/QdMenuSelectGame.h"
#include "menus/QdSaveSelectUI.h"
#include "play/QdRuleInfoStr.h"

namespace taltrove::content {
namespace {

constexpr float sidebarWidth = 280;
constexpr float fileRowHeight = 76;
constexpr Place headerButton{.height = theme::controlHeight};

// Gives the symbol for a type of file. The colour comes from the owner, so a badge tells both at
// once.
constexpr std::pair<QdFilesType, const char*> fileSymbols[] = {{QdFilesType::Locations, "landscape"},
                                                               {QdFilesType::LocationsLVL, "flag"},
                                                               {QdFilesType::Template, "widgets"},
                                                               {QdFilesType::LibirintPreset, "route"}};

struct Owner {
    QdFileSubCateogory category;
    const char* symbol;
    Color color;
};
// The order here is also the order of the owners within a file type in the category table.
constexpr Owner owners[] = {{QdFileSubCateogory::Dft, "verified", theme::accent},
                            {QdFileSubCateogory::User, "person", Color::hex(0x62b6f7)},
                            {QdFileSubCateogory::Friend, "favorite", Color::hex(0xf58a9b)},
                            {QdFileSubCateogory::Familiar, "groups", theme::success}};

// Crosses the file types with the owners, 4 by 4, into 16 items. The type is the outer loop, so
// the first four items are Locations for Dft, User, Friend and Familiar. An item gets two
// pictures: the owner's symbol, and a badge with the type's symbol in the owner's colour.
QdFilesCategoryItems& addCategoryTable() {
    auto& table = SceneObject::create("Categories").add<QdFilesCategoryItems>();
    for (const auto& [type, fileSymbol] : fileSymbols)
        for (const Owner& owner : owners)
            table.CategoryItems.push_back(std::make_shared<QdFilesCategoryItem>(QdFilesCategoryItem{
                type, owner.category, kit::icon(owner.symbol, owner.color), kit::badgeIcon(fileSymbol, owner.color)}));
    return table;
}

/// Takes the whole body of the page, as a row.
Canvas& listsCanvas(const kit::Page& page) {
    Canvas& canvas = kit::widget<Canvas>(page.body, "Lists", kit::filled);
    canvas.flow = Flow::Row;
    canvas.gap = 20;
    return canvas;
}

template <class List>
List& addList(Widget& parent, const char* name, float width) {
    // The card takes the width and the list fills the card. The caller gets the list, so the card
    // can be reached from it only as its parent.
    Widget& card = kit::card(parent, {width, fill});
    card.padding = 14;
    return kit::widget<List>(card, name, kit::filled);
}

QDCategoryListFiles& addCategoryList(Widget& parent) {
    auto& list = addList<QDCategoryListFiles>(parent, "CategoryList", sidebarWidth);
    Button& row = kit::listRow(list, 68);
    // Without a colour of its own the row lets the card show through, which leaves the selection
    // mark to set a chosen row apart.
    row.surface.color = theme::none;
    row.padding.left = 18;
    kit::selectionMark(row, "QDEditorCategorySelectImage");
    // The picture and the text below are created empty and are not stored in a field of the list.
    // Their names are what tells them apart.
    kit::image(row, "BackGroungImage", nullptr, {32, 32});
    kit::named("QDEditorCategoryText", kit::label(row, "", kit::Role::Strong));
    return list;
}

void addEmptyNotice(ListView& list) {
    // Floating, so that the notice takes no place in the flow of rows.
    Widget& notice = kit::column(list, {.isFloating = true}, 8);
    kit::image(notice, "Icon", kit::icon("folder_open", theme::track), {96, 96});
    Text& text = kit::label(notice, QdLocale::getInfoString(IDsInfo::INF_LISTEMPTY), kit::Role::Body, {});
    text.style.color = theme::mutedText;
    // Hidden from the start, and handed to the list, which has the handle for showing it.
    notice.show(false);
    list.emptyNotice = notice;
}

/// The start of a row of files: icon, name and loading text.
Button& beginFileRow(ListView& list) {
    addEmptyNotice(list);
    Button& row = kit::listRow(list, fileRowHeight);
    kit::selectionMark(row, "QDEditorItemSelectImage");
    kit::image(row, "QDEditorIconImage", nullptr, {52, 52});
    // The title fills the width that is left, which pushes whatever is added after it to the right
    // end of the row.
    kit::named("QDEditorTitleText", kit::label(row, "", kit::Role::Strong, kit::filled)).mutesLaterLines = true;
    kit::named("QDEditorLoadingText", kit::label(row, "", kit::Role::Note, {})).style.color = theme::accent;
    return row;
}

// Closes a row opened by beginFileRow. Widgets that belong between the name and the buttons must
// be added before this call, as addFileList does with its rule panel.
void endFileRow(Button& row) {
    constexpr Place place{52, 52};
    Widget& buttons = kit::row(row, {}, 0);
    // Both buttons are made with an empty action, so nothing in this function decides what a click
    // does.
    kit::iconButton(buttons, "QDFilesShareButton", "share", {}, kit::Tone::Quiet, place).tooltip =
        QdLocale::getUIButtonString(IDsUIButton::FEADBACK);
    kit::iconButton(buttons, "QDEditorDelButton", "delete", {}, kit::Tone::Quiet, place).tooltip =
        QdLocale::getUIButtonString(IDsUIButton::DEL);
}

QdRuleInfoStr& addRulePanel(Widget& parent, const Place& place) {
    Image& panel = kit::image(parent, "RulesPanel", nullptr, place);
    panel.flow = Flow::Row;
    panel.gap = 4;
    // The component sits on the panel's own object, and its handles are filled below, pair by
    // pair.
    auto& limits = panel.object().add<QdRuleInfoStr>();
    // Takes the handles by reference, so one call creates an icon with its value and stores both
    // in the component. The order of the calls is the order from left to right.
    const auto add = [&](const char* symbol, Handle<SceneObject>& icon, Handle<Text>& value) {
        icon = kit::image(panel, symbol, kit::icon(symbol, theme::mutedText), {22, 22}).object();
        value = kit::label(panel, "", kit::Role::Note, {.margin = {0, 0, 10, 0}});
        value->style.color = theme::text;
        // A value stays on one line, because a wrapped one would break the even height of the row.
        value->style.wraps = false;
    };
    add("star", limits.Img_Scope, limits.TXT_LimScope);
    add("timer", limits.Img_Time, limits.TXT_LimTime);
    add("local_fire_department", limits.Img_bullet, limits.TXT_LimBullet);
    add("track_changes", limits.Img_target, limits.TXT_LimTarget);
    add("confirmation_number", limits.Img_Tiket, limits.TXT_SumTiket);
    return limits;
}

QdListFilesAdaptor& addFileList(Widget& parent) {
    auto& list = addList<QdListFilesAdaptor>(parent, "FileList", fill);
    Button& row = beginFileRow(list);
    addRulePanel(row, {});
    endFileRow(row);

    // A veil over the whole row, with the lock where the icon is.
    Image& veil = kit::image(row, "QDEditorNotUseImage", nullptr, {.width = fill, .height = fill, .isFloating = true});
    veil.surface = {theme::faded(theme::panel, 0.6f), theme::controlRadius};
    const SpritePtr lock = kit::badgeIcon("lock", theme::mutedText);
    lock->plate = theme::well;
    // The size and the left padding repeat those of the file's icon in beginFileRow. Change them
    // together, or the lock no longer covers the icon.
    kit::image(veil, "Lock", lock, {52, 52, anchor::left, {row.padding.left, 0}});
    return list;
}

QdDelFileDlg& addDeleteDialog() {
    const kit::Dialog dialog = kit::dialog(SceneObject::create("DelFileDlg"), 600);
    auto& question = dialog.canvas.object().add<QdDelFileDlg>();
    // The dialog comes with its title already in the card, so the icon, added later, has to be
    // moved to the front to stand above it.
    kit::image(dialog.card, "Icon", kit::badgeIcon("delete", theme::danger), {72, 72}).transform().makeFirstSibling();
    dialog.title.style.align = anchor::centre;
    // The question fits in the title, so the dialog's body is hidden and leaves no empty space.
    dialog.body.show(false);
    question.TXT_TitleDlg = dialog.title;
    question.TXT_BtnNameCancel = kit::button(dialog.buttons, "", action(question, &QdDelFileDlg::onBtnCancel)).label;
    question.TXT_BtnNameOk =
        kit::button(dialog.buttons, "", action(question, &QdDelFileDlg::onBtnOk), kit::Tone::Danger).label;
    // Closed last, once the question has all its handles.
    dialog.canvas.show(false);
    return question;
}

/// The stage, the page and the delete dialog, which both screens with lists have.
template <class Screen>
kit::Page addListPage(Screen& screen) {
    // A Screen must have onButtomExit, MenuCanvas, TXT_Titile and DelFileDlg. It is a template
    // parameter, so a type without one of them fails to compile.
    menuStage();
    const kit::Page page = menuPage();
    page.back.onClick = action(screen, &Screen::onButtomExit);
    screen.MenuCanvas = page.canvas;
    screen.TXT_Titile = page.title;
    screen.DelFileDlg = addDeleteDialog();
    return page;
}

Button& addHeaderButton(const kit::Page& page, const char* symbol, Action onClick) {
    return kit::withIcon(symbol, kit::button(page.actions, "", std::move(onClick), kit::Tone::Primary, headerButton));
}

void addGameSidebar(QdSaveSelectUI& screen, Widget& parent) {
    Widget& side = kit::card(parent, {380, fill});
    screen.TXT_Comment = kit::label(side, "", kit::Role::Heading);
    screen.TXT_Comment->mutesLaterLines = true;
    // There may be no base location, or one without a rule. The file is tested before its rule is
    // read, and in either case the panel is left out altogether.
    if (const auto& location = QdGlbOptions::baseLocationFile; location && location->curRule)
        addRulePanel(side, kit::wide).setRule(location->curRule);
    // Takes up the free height, so that the buttons below stand at the bottom of the card.
    kit::spacer(side);

    // Returns just the label, since the screen keeps handles to the captions of these three
    // buttons and not to the buttons.
    const auto add = [&](const char* symbol, void (QdSaveSelectUI::*handler)()) {
        Button& button = kit::withIcon(symbol, kit::button(side, "", action(screen, handler)));
        button.justify = 0;
        button.gap = theme::gap;
        return button.label;
    };
    screen.TXT_Avatars = add("face", &QdSaveSelectUI::onButtomAvatar);
    screen.TXT_Slots = add("backpack", &QdSaveSelectUI::onButtomSlots);
    screen.TXT_Rules = add("gavel", &QdSaveSelectUI::onButtomRule);
    kit::divider(side);
    screen.Btn_NewButton = kit::withIcon(
        "play_arrow",
        kit::button(side, "", action(screen, &QdSaveSelectUI::onButtomNew), kit::Tone::Primary, {fill, 76}));
    screen.TXT_NewButton = screen.Btn_NewButton->label;
    screen.TXT_NewButton->style.size = theme::headingText;
}

}  // namespace

void buildFileSelection() {
    auto& screen = SceneObject::create("QdFilesSelectUI").add<QdFilesSelectUI>();
    const kit::Page page = addListPage(screen);
    screen.TXT_Comment = page.subtitle;
    screen.Btn_NextLvl = addHeaderButton(page, "play_arrow", action(screen, &QdFilesSelectUI::onButtomNextLevel));
    screen.TXT_NextLvlButton = screen.Btn_NextLvl->label;
    screen.Btn_NewButton = addHeaderButton(page, "add", action(screen, &QdFilesSelectUI::onButtomNew));
    screen.TXT_NewButton = screen.Btn_NewButton->label;

    // Must be set before the lists are added, because they are placed inside it. It is a row, so
    // the categories, added first, stand on the left.
    screen.selectFileDlg = listsCanvas(page);
    QDCategoryListFiles& categories = addCategoryList(*screen.selectFileDlg);
    // The category list is tied to its table of items and to the list of files here. The file list
    // is created last, in the same call that links it.
    categories.CategoryItems = addCategoryTable();
    categories.ListFilesAdaptor = addFileList(*screen.selectFileDlg);
}

void buildSaveSelection() {
    auto& screen = SceneObject::create("QdSaveSelectUI").add<QdSaveSelectUI>();
    const kit::Page page = addListPage(screen);
    screen.TXT_Loads = kit::label(page.actions, "", kit::Role::Strong, {});

    screen.selectSaveDlg = listsCanvas(page);
    addGameSidebar(screen, *screen.selectSaveDlg);
    screen.SaveAdaptor = addList<QdListSavesAdaptor>(*screen.selectSaveDlg, "SaveList", fill);
    // The two halves back to back: a save's row has no rule panel and no lock.
    endFileRow(beginFileRow(*screen.SaveAdaptor));
    screen.DftItemSprite = kit::badgeIcon("save");
}

void buildSavedGames() {
    menuStage();
    auto& screen = SceneObject::create("QdMenuSelectGame").add<QdMenuSelectGame>();
    // One skin is shared by the screen and by the QdSceeneSizer below, so a change made through
    // one of them is seen by the other.
    screen.ErrSkin = std::make_shared<GuiSkin>();
    screen.ErrSkin->label.text.align = anchor::left;
    screen.ErrSkin->label.padding = {12, 0};
    screen.ErrSkin->box.surface.color = theme::control;
    screen.object().add<QdSceeneSizer>().ErrSkin = screen.ErrSkin;

    // This screen does not go through addListPage, as it has no delete dialog and also keeps the
    // label of the back button.
    const kit::Page page = menuPage();
    page.back.onClick = action(screen, &QdMenuSelectGame::onButtomExit);
    screen.MenuCanvas = page.canvas;
    screen.TextStartMenu = page.back.label;
    screen.UserNameText = page.title;
    screen.BtnNewGame = addHeaderButton(page, "play_arrow", action(screen, &QdMenuSelectGame::onButtomNewGame));
    screen.TextNewGame = screen.BtnNewGame->label;

    // The list is drawn over the right three fifths of the window, from a fifth of its height down.
    Widget& panel =
        kit::card(page.body, {.width = fill, .anchor = anchor::top, .margin = {0, 32, 0, 0}, .weight = 0.37f});
    // The weights 0.37 and 0.63 add up to 1: the card gets 37 percent of the free width and the
    // spacer keeps the rest clear for the list.
    kit::spacer(page.body).place.weight = 0.63f;
    panel.gap = 24;
    screen.TerrainPanel = panel.object();
    // The loop goes over the addresses of the handles, so that it fills the screen's own fields
    // and not copies of them.
    for (Handle<Text>* line : {&screen.LocationText, &screen.TerrainText, &screen.savePathText}) {
        *line = kit::label(panel, "", kit::Role::Strong);
        (*line)->mutesLaterLines = true;
    }
}

}  // namespace taltrove::content
