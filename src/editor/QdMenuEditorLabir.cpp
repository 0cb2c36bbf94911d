/*
 * Moves one maze setup between a file, the form's widgets and `curFileLabir`, which holds the
 * setup being edited. The start makes a fresh setup and shows it, then replaces it if a file was
 * handed over in `loadQdFile`. Text fields and lists reach the setup only when Ok has checked the
 * form, while the material buttons change it at once. Both Ok and Cancel leave through
 * `QdSceenRetSteck`.
 */
#include "editor/QdMenuEditorLabir.h"

#include "core/QdGlbOptions.h"
#include "core/QdLocale.h"
#include "core/QdMsg.h"
#include "core/QdSceenRetSteck.h"
#include "engine/host/Text.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Widgets.h"
#include "location/QdFileLabirOptions.h"
#include "location/QdTerrainIO.h"
#include "menus/Captions.h"
#include "menus/QdListFilesAdaptor.h"
#include "texts/Notices.h"

namespace taltrove {
namespace {

bool refuse(std::string reason) {
    QdMsg::msgBox(std::move(reason));
    return false;
}

// Text that doesn't parse as a whole number fails too. Both bounds are allowed: with 4 and 40, "4"
// and "40" pass and "41" doesn't.
bool isWithin(const InputField& field, int least, int most) {
    const std::optional<int> number = text::toInt(field.text());
    return number && *number >= least && *number <= most;
}

// The inverse of `sizeOfChoice`: a size of 3 steps is choice 2. A size between two steps falls to
// the lower one, so 3.5 steps is choice 2 as well, and the floor of 1 keeps a size below one step
// at choice 0 instead of -1.
int choiceOfSize(float size) {
    return std::max(truncateToInt(size / QdMenuEditorLabir::sizeStep), 1) - 1;
}

float sizeOfChoice(const Dropdown& list) {
    return float(list.index() + 1) * QdMenuEditorLabir::sizeStep;
}

}  // namespace

void QdMenuEditorLabir::onStart() {
    curTerrainName = QdTerrainIO::mazeTerrain;
    setCaptions();
    curFileLabir = std::make_shared<QdFileLabirOptions>(curTerrainName);
    curFileLabir->name = QdLocale::getInfoString(IDsInfo::INF_LABIR_NEW);
    setForm();
    LoadFile(loadQdFile);
}

void QdMenuEditorLabir::setCaptions() {
    setCaption(TextNewGame, IDsUIButton::NEWGAME);
    setCaption(TextStartMenu, IDsUIButton::BACK);
    setCaption(Text_BtnOk, IDsUIButton::OK);
    setCaption(Text_BtnCancel, IDsUIButton::CANCEL);
    setCaption(Text_PlaceholderName, IDsInfo::FORM_PlaceholderName);
    setCaption(Text_PlaceholderLabirWidht, IDsInfo::FORM_PlaceholderLabirWidht);
    setCaption(Text_PlaceholderLabirLeng, IDsInfo::FORM_PlaceholderLabirLeng);
    setCaption(Text_LabelName, IDsInfo::FORM_LabelName);
    setCaption(Text_LabelLabirWidht, IDsInfo::FORM_LabelLabirWidht);
    setCaption(Text_LabelLabirLeng, IDsInfo::FORM_LabelLabirLeng);
    setCaption(Text_LabelLabirScale, IDsInfo::FORM_LabelLabirScale);
    setCaption(Text_LabelWallWidht, IDsInfo::FORM_LabelWallWidht);
    setCaption(Text_LabelWallHieght, IDsInfo::FORM_LabelWallHieght);
    setCaption(Text_LabelWayWidht, IDsInfo::FORM_LabelWayWidht);
    setCaption(Text_LabelMatirial, IDsInfo::FORM_LabelMatirial);
    UserNameText->text = QdLocale::getTitleTypeOfGame(QdGlbOptions::curGameType);
}

void QdMenuEditorLabir::onFrame() {
    if (Input::wasPressed(Key::Escape)) onButtomCancle();
}

void QdMenuEditorLabir::LoadFile(const std::shared_ptr<QdFile>& loadFile) {
    if (!loadFile) return;
    auto setup = QdFileLabirOptions::load(*loadFile);
    if (!setup) {
        // The setup held before stays in `curFileLabir` while the message is up, and the screen
        // closes once the player answers.
        return QdMsg::msgBox(readFailureAbout(loadFile->FileName, setup.outcome.refusal), QdMsg::TypeDialog::Ok,
                             [](QdMsg::TypeButtonAnswer) { QdSceenRetSteck::LoadReturn(); });
    }
    curFileLabir = std::move(setup.made);
    setForm();
}

void QdMenuEditorLabir::setForm() {
    const QdFileLabirOptions& setup = *curFileLabir;
    FieldName->setText(setup.name);
    FieldLabirWidht->setText(std::to_string(setup.LabirWidht));
    FieldLabirLeng->setText(std::to_string(setup.LabirLeng));
    DropDwLabirScale->setIndex(choiceOfSize(setup.LabirScale));
    DropDwWallWidht->setIndex(choiceOfSize(setup.WallWidht));
    DropDwWallHieght->setIndex(setup.WallHieght - lowestWall);
    DropDwWayWidht->setIndex(setup.WayWidht - narrowestWay);
    setSelectMaterial();
}

// Const covers only the pointer, so this can still write to the setup. `iMaterial` isn't read
// here, since the material buttons have already stored it. A number that can't be parsed keeps its
// old value.
void QdMenuEditorLabir::getForm() const {
    QdFileLabirOptions& setup = *curFileLabir;
    setup.name = FieldName->text();
    setup.LabirWidht = text::toInt(FieldLabirWidht->text()).value_or(setup.LabirWidht);
    setup.LabirLeng = text::toInt(FieldLabirLeng->text()).value_or(setup.LabirLeng);
    setup.LabirScale = sizeOfChoice(*DropDwLabirScale);
    setup.WallWidht = sizeOfChoice(*DropDwWallWidht);
    setup.WallHieght = DropDwWallHieght->index() + lowestWall;
    setup.WayWidht = DropDwWayWidht->index() + narrowestWay;
}

// Stops at the first field that fails, so that the player gets one message at a time.
bool QdMenuEditorLabir::ValidatorOk() const {
    if (const std::string refusal = QdFile::refusalOf(FieldName->text()); !refusal.empty()) return refuse(refusal);
    if (!isWithin(*FieldLabirWidht, LabirMinWidth, LabirMaxWidth))
        return refuse(QdLocale::format(IDsInfo::ERR_NOTVALIDWIDHT, LabirMinWidth, LabirMaxWidth));
    if (!isWithin(*FieldLabirLeng, LabirMinLeng, LabirMaxLeng))
        return refuse(QdLocale::format(IDsInfo::ERR_NOTVALIDHIEGHT, LabirMinLeng, LabirMaxLeng));
    return true;
}

void QdMenuEditorLabir::onButtomOk() {
    if (!curFileLabir || !ValidatorOk()) return;
    getForm();
    // A failed save leaves the form open with the player's values, for another try. The file list
    // is told to reload only after a save that worked.
    if (const FileOutcome saved = curFileLabir->Save(); !saved)
        return QdMsg::msgBox(writeFailureAbout(curFileLabir->getFullFileName(), saved.refusal));
    QdListFilesAdaptor::isNeadReload = true;
    QdSceenRetSteck::LoadReturn();
}

void QdMenuEditorLabir::onButtomCancle() {
    QdSceenRetSteck::LoadReturn();
}

void QdMenuEditorLabir::onButtomNew() {
    curFileLabir = std::make_shared<QdFileLabirOptions>(curTerrainName);
    setForm();
}

void QdMenuEditorLabir::stepMaterial(int step) {
    if (!curFileLabir) return;
    curFileLabir->iMaterial += step;
    setSelectMaterial();
}

void QdMenuEditorLabir::setSelectMaterial() {
    if (!curFileLabir || MaterialList.empty()) return;
    int& index = curFileLabir->iMaterial;
    const int count = int(MaterialList.size());
    // Wraps round at both ends and writes the result back to the setup: with 5 materials, a step
    // on from 4 gives 5 and so 0, and a step back from 0 gives -1 and so 4. An index from a file
    // that is too high also becomes 0.
    index = index < 0 ? count - 1 : index >= count ? 0 : index;
    if (auto* preview = cubMaterial ? cubMaterial->get<Renderer>() : nullptr) preview->setMaterial(MaterialList[index]);
}

}  // namespace taltrove
