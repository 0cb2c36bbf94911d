/*
 * Builds the dialog in which the teams are set up, one row per team under a row of headings. The
 * form component comes first, since the lists bind to it and are stored in its TeamList by index.
 * Headings and rows use the same column widths, which is what lines them up. The dialog creates
 * the widgets and fills in the options for colours and bots; the alliance and experience lists get
 * none here.
 */
#include "content/editor/EditorForms.h"
#include "content/kit/Widgets.h"
#include "core/QdLocale.h"
#include "location/QdTeamsUI.h"
#include "texts/Words.h"

namespace taltrove::content {
namespace {

constexpr int mostBots = 10;
constexpr Place numberColumn{.width = 36}, narrowColumn{.width = 110}, wideColumn{.width = fill};

// Counts from 1, so the entry at index 0 reads "1": a selected index is one less than the number
// shown.
std::vector<std::string> numbersUpTo(int last) {
    std::vector<std::string> numbers;
    for (int n = 1; n <= last; ++n) numbers.push_back(std::to_string(n));
    return numbers;
}

/// In the order of the teams' materials.
std::vector<std::string> colourNames() {
    using enum Word;
    return {wordFor(Red), wordFor(Blue), wordFor(Green), wordFor(Yellow), wordFor(Violet), wordFor(Orange)};
}

void addHeadings(Widget& parent) {
    Widget& row = kit::row(parent);
    // An empty heading above the team numbers; without it the other headings would slide one
    // column to the left.
    kit::label(row, "", kit::Role::Note, numberColumn);
    kit::label(row, wordFor(Word::Alliance), kit::Role::Note, wideColumn);
    kit::label(row, wordFor(Word::Experience), kit::Role::Note, wideColumn);
    kit::label(row, wordFor(Word::Colour), kit::Role::Note, wideColumn);
    kit::label(row, wordFor(Word::Bots), kit::Role::Note, narrowColumn);
}

// The index runs from 0, while the row and its object names count from 1: index 0 shows "1" and
// holds "Alliance1", "Experience1", "Colour1" and "Bots1".
void addTeam(Widget& parent, QdTeamsUI& form, int index) {
    const std::string number = std::to_string(index + 1);
    Widget& row = kit::row(parent);
    // Each list has a cell of its own, which keeps the columns while the list is hidden.
    const auto list = [&](const char* name, const Place& column) -> Dropdown& {
        return kit::dropdown(kit::widget(row, "Cell", column), name + number);
    };
    kit::label(row, number, kit::Role::Heading, numberColumn).style.color = theme::accent;

    // TeamList must already have a place for this index, as the row is written into it and not
    // appended.
    QdTeamUI& team = form.TeamList[index];
    team.Alianc = list("Alliance", wideColumn);
    // The callback carries the index, so one handler serves all the rows.
    team.Alianc->onChange = action(form, &QdTeamsUI::onAlianceChange, index);
    team.exp = list("Experience", wideColumn);
    team.avt = list("Colour", wideColumn);
    team.avt->setOptions(colourNames());
    team.Bots = list("Bots", narrowColumn);
    team.Bots->setOptions(numbersUpTo(mostBots));
}

}  // namespace

Canvas& makeTeamDialog() {
    SceneObject& host = SceneObject::create("TeamDialog");
    QdTeamsUI& form = host.add<QdTeamsUI>();
    const kit::Dialog dialog = kit::dialog(host, 980);
    form.TeamCanvas = dialog.canvas;
    form.Title = dialog.title;
    dialog.title.text = wordFor(Word::Teams);

    dialog.body.gap = 8;
    addHeadings(dialog.body);
    // The number of rows follows QdTeams::count, and the headings must be added before them to
    // stand on top.
    for (int index = 0; index < QdTeams::count; ++index) addTeam(dialog.body, form, index);

    kit::button(dialog.buttons, QdLocale::getUIButtonString(IDsUIButton::CANCEL),
                action(form, &QdTeamsUI::onBtnCancel));
    kit::button(dialog.buttons, QdLocale::getUIButtonString(IDsUIButton::OK), action(form, &QdTeamsUI::onBtnOk),
                kit::Tone::Primary);
    return dialog.canvas;
}

}  // namespace taltrove::content
