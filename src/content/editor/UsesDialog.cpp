/*
 * Builds the dialog for buying more uses of an item: its icon and name, an amount to enter or
 * step, and the price, uses and balance that follow from it. Nothing is calculated here. The typed
 * amount and the step buttons report to the form, which holds handles to the figures it has to
 * update. The form sits on the outer object and the canvas on a child, so hiding the canvas leaves
 * the form active.
 */
#include "content/editor/Palette.h"
#include "content/kit/Icons.h"
#include "content/kit/Widgets.h"
#include "core/QdLocale.h"
#include "editor/QDAddItemDlgUI.h"
#include "texts/Words.h"

namespace taltrove::content {
namespace {

using Dialog = QDAddItemDlgUI;

Widget& figureRow(Widget& parent, Word caption) {
    const kit::FormRow line = kit::formRow(parent, wordFor(caption));
    // The caption takes the spare width, which pushes the figures to the right edge of each row.
    line.label.place.width = fill;
    return line.row;
}

Text& figure(Widget& row) {
    return kit::label(row, "", kit::Role::Strong, {});
}

/// "before > after"
void addChange(Widget& parent, Word caption, Handle<Text>& before, Handle<Text>& after) {
    // Both texts are handed back through the reference parameters; the old value is muted so that
    // the new one stands out.
    Widget& row = figureRow(parent, caption);
    before = kit::label(row, "", kit::Role::Body, {});
    before->style.color = theme::mutedText;
    kit::image(row, "Arrow", kit::icon("arrow_forward", theme::mutedText), {22, 22});
    after = figure(row);
}

/// A step button keeps its room while it is hidden, so that the field stays under the pointer.
SceneObject& stepButton(Widget& row, Dialog& form, const char* name, const char* symbol, int step) {
    Widget& room = kit::widget(row, "Room", kit::squarePlace);
    // Returns the button's object and not that of the room around it, so hiding what is returned
    // leaves the space in place.
    return kit::iconButton(room, name, symbol, action(form, &Dialog::onAddBtn, step)).object();
}

void addPurchase(Widget& parent, Dialog& form) {
    Widget& panel = kit::column(parent);
    form.PNL_AddItem = panel.object();

    Widget& amount = figureRow(panel, Word::AddUses);
    form.BTN_Sub1 = stepButton(amount, form, "BTN_Sub1", "remove", -1);
    form.IF_ItemAdd = kit::inputField(amount, "IF_ItemAdd", InputField::Accepts::Integer);
    form.IF_ItemAdd->place.width = 130;
    // Nine digits reach 999,999,999, which still fits a 32-bit int; ten could exceed its limit of
    // 2,147,483,647.
    form.IF_ItemAdd->maxLength = 9;
    form.IF_ItemAdd->onChange = action(form, &Dialog::onItemAddChg);
    // The row is laid out in the order of creation, so minus, field and plus have to be made in
    // this order.
    form.BTN_Add1 = stepButton(amount, form, "BTN_Add1", "add", 1);

    form.TXT_ItemCost = figure(figureRow(panel, Word::PriceOfOne));
    form.TXT_CurrencySum = figure(figureRow(panel, Word::Price));
    form.TXT_CurrencySum->style.color = theme::accent;
    kit::divider(panel);
    addChange(panel, Word::Uses, form.TXT_ItemNum, form.TXT_ItemNumNew);
    addChange(panel, Word::Balance, form.TXT_PlayerCurrencySum, form.TXT_PlayerCurrencySumNew);
}

}  // namespace

QDAddItemDlgUI& addUsesDialog() {
    Dialog& form = SceneObject::create("AddUses").add<Dialog>();
    form.CNV_ADDItem = form.object().addChild("CNV_ADDItem");
    // The child is switched off before the dialog is built into it, so the unfinished dialog is
    // not shown.
    form.CNV_ADDItem->setActive(false);
    const kit::Dialog dialog = kit::dialog(*form.CNV_ADDItem, 580);
    dialog.title.show(false);

    Widget& heading = kit::row(dialog.body, kit::wide, 20);
    form.PNL_InfoItem = heading.object();
    // There is no picture yet; the coloured surface below marks its place.
    form.IMG_ItemIcon = kit::image(heading, "IMG_ItemIcon", nullptr, {112, 112});
    form.IMG_ItemIcon->surface = {theme::control, theme::controlRadius};
    form.TXT_ItemName = kit::label(heading, "", kit::Role::Heading);
    addPurchase(dialog.body, form);

    kit::button(dialog.buttons, QdLocale::getUIButtonString(IDsUIButton::CANCEL), action(form, &Dialog::onBtnCancel));
    form.BTN_Ok = kit::button(dialog.buttons, QdLocale::getUIButtonString(IDsUIButton::OK),
                              action(form, &Dialog::onBtnOk), kit::Tone::Primary)
                      .object();
    return form;
}

}  // namespace taltrove::content
