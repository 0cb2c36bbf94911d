/*
 * Runs the form for a new location and passes its choices to the next scene through QdGlbOptions.
 * onStart loads the stored choices into the fields, puts them on the widgets and calls both change
 * handlers, so that the right panels show from the start. reSetForm carries the fields to the
 * widgets, and getForm brings the sliders and the toggle back. OK checks the name, reads the form,
 * saves it, fills QdGlbOptions and loads the terrain's scene; Cancel saves nothing and goes back.
 */
#include "editor/QdFormNewEditor.h"

#include "core/QdGlbOptions.h"
#include "core/QdMsg.h"
#include "core/QdSceenRetSteck.h"
#include "engine/host/Settings.h"
#include "engine/input/Input.h"
#include "location/QdFile.h"
#include "location/QdTerrainIO.h"
#include "menus/Captions.h"

namespace taltrove {
namespace {

using Form = QdFormNewEditor;

constexpr const char* terrainKey = "NF_curTerrainName";
constexpr const char* methodKey = "NF_GenTrn_MakeMetod";
constexpr const char* grainKey = "NF_GenTrn_diamond_square_GRAIN";
constexpr const char* flatKey = "NF_GenTrn_diamond_square_FLAT";
// loadParam and saveParam both walk this table, so a new float setting needs one row here and is
// read under the same key that stored it.
constexpr std::pair<const char*, float Form::*> storedFloats[] = {
    {"NF_GenTrn_Circle_wallsHeight", &Form::GenTrn_Circle_wallsHeight},
    {"NF_GenTrn_Circle_holeRadius", &Form::GenTrn_Circle_holeRadius},
    {"NF_GenTrn_Circle_wallsWidth", &Form::GenTrn_Circle_wallsWidth},
    {"NF_GenTrn_Noise_power", &Form::GenTrn_Noise_power},
    {"NF_GenTrn_Noise_scale", &Form::GenTrn_Noise_scale},
    {"NF_GenTrn_diamond_square_R", &Form::GenTrn_diamond_square_R},
};

void setSlider(Slider& slider, float minimum, float maximum, float value) {
    // The range goes first, so that the value meets the new limits and not those of the former
    // terrain.
    slider.setRange(minimum, maximum);
    slider.setValue(value);
}

}  // namespace

void QdFormNewEditor::onStart() {
    QdGlbOptions::Init();
    setCaptions();
    loadParam();
    // Needs the loaded fields, and fills the dropdowns that the two handlers below read.
    setForm();
    onTerrainChg();
    onMakeMethodChg();
}

void QdFormNewEditor::onFrame() {
    if (Input::wasPressed(Key::Escape)) onButtomCancle();
}

void QdFormNewEditor::setCaptions() {
    // Despite its name, this text shows the type of game.
    setCaption(UserNameText, QdLocale::getTitleTypeOfGame(QdGlbOptions::curGameType));
    setCaption(Text_PlaceholderName, IDsInfo::FORM_PlaceholderName);
    setCaption(Text_LabelName, IDsInfo::FORM_LabelName);
    setCaption(Text_BtnOk, IDsUIButton::OK);
    setCaption(Text_BtnCancel, IDsUIButton::CANCEL);
    setCaption(TXT__curTerrain, IDsInfo::FORM_NEW_TER_curTerrain);
    setCaption(TXT__makeMethod, IDsInfo::FORM_NEW_TER_makeMethod);
    setCaption(TXT_wallHeight, IDsInfo::FORM_NEW_TER_wallHeight);
    setCaption(TXT_wallWidth, IDsInfo::FORM_NEW_TER_wallWidth);
    setCaption(TXT_wallRadius, IDsInfo::FORM_NEW_TER_wallRadius);
    setCaption(TXT_Noise_power, IDsInfo::FORM_NEW_TER_Noise_power);
    setCaption(TXT_Noise_scale, IDsInfo::FORM_NEW_TER_Noise_scale);
    setCaption(TXT__SquareGen_GRAIN, IDsInfo::FORM_NEW_TER_SquareGen_GRAIN);
    setCaption(TXT__SquareGen_R, IDsInfo::FORM_NEW_TER_SquareGen_R);
    setCaption(TXT__isFlat, IDsInfo::FORM_NEW_TER_isFlat);
}

void QdFormNewEditor::loadParam() {
    curTerrainName = Settings::getString(terrainKey, curTerrainName);
    // Stored as a number, so reordering the enum would change what saved settings mean.
    GenTrn_MakeMetod = QdTerreinMakeMetod(Settings::getInt(methodKey, int(GenTrn_MakeMetod)));
    GenTrn_diamond_square_GRAIN = Settings::getInt(grainKey, GenTrn_diamond_square_GRAIN);
    GenTrn_diamond_square_FLAT = QdGlbOptions::GetBool(flatKey, GenTrn_diamond_square_FLAT);
    for (const auto& [key, field] : storedFloats) this->*field = Settings::getFloat(key, this->*field);
}

void QdFormNewEditor::saveParam() const {
    Settings::setString(terrainKey, curTerrainName);
    Settings::setInt(methodKey, int(GenTrn_MakeMetod));
    Settings::setInt(grainKey, GenTrn_diamond_square_GRAIN);
    QdGlbOptions::SetBool(flatKey, GenTrn_diamond_square_FLAT);
    for (const auto& [key, field] : storedFloats) Settings::setFloat(key, this->*field);
    Settings::save();
}

void QdFormNewEditor::setForm() {
    FieldName->setText(QdLocale::getInfoString(IDsInfo::INF_DFTNAME));
    // The options must be there before reSetForm picks one by its index.
    DDW_curTerrain->setOptions(QdLocale::getTerrainNames());
    DDW_makeMethod->setOptions(QdLocale::getTerreinMakeMetods());
    reSetForm();
}

void QdFormNewEditor::reSetForm() {
    DDW_curTerrain->setIndex(QdTerrainIO::getTerraiIndex(curTerrainName));
    // Read back from the dropdown, so that the height, the size and isTerrainGen belong to the
    // terrain it shows.
    const int terrain = DDW_curTerrain->index();
    isTerrainGen = QdTerrainIO::isTerrainGen(terrain);
    curTerrainHeight = QdTerrainIO::getTerrainHeight(terrain);
    curTerrainSize = QdTerrainIO::getTerrainSize(terrain);
    DDW_makeMethod->setIndex(int(GenTrn_MakeMetod));

    // The slider shows units while the field holds a fraction: 0.05 of a height of 600 is 30, and
    // getForm turns 30 back into 0.05. Both must use the same curTerrainHeight.
    setSlider(*Sld_wallHeight, 1, 100, GenTrn_Circle_wallsHeight * curTerrainHeight);
    setSlider(*Sld_wallWidth, 5, 50, GenTrn_Circle_wallsWidth);
    // The upper limit follows the terrain: a size of 1200 allows radii from 25 to 1190.
    setSlider(*Sld_wallRadius, 25, curTerrainSize - 10, GenTrn_Circle_holeRadius);
    setSlider(*Sld_Noise_power, 0, 2.5f, GenTrn_Noise_power);
    setSlider(*Sld_Noise_scale, 0.001f, 10, GenTrn_Noise_scale);
    setSlider(*Sld_SquareGen_GRAIN, 4, 20, float(GenTrn_diamond_square_GRAIN));
    setSlider(*Sld_SquareGen_R, 0, 0.5f, GenTrn_diamond_square_R);
    TG_isFlat->setOn(GenTrn_diamond_square_FLAT);
}

void QdFormNewEditor::getForm() {
    GenTrn_Circle_wallsHeight = Sld_wallHeight->value() / curTerrainHeight;
    GenTrn_Circle_wallsWidth = Sld_wallWidth->value();
    GenTrn_Circle_holeRadius = Sld_wallRadius->value();
    GenTrn_Noise_power = Sld_Noise_power->value();
    GenTrn_Noise_scale = Sld_Noise_scale->value();
    // The slider works in floats but the grain is whole, so 7.6 becomes 8.
    GenTrn_diamond_square_GRAIN = roundToInt(Sld_SquareGen_GRAIN->value());
    GenTrn_diamond_square_R = Sld_SquareGen_R->value();
    GenTrn_diamond_square_FLAT = TG_isFlat->isOn();
}

bool QdFormNewEditor::ValidatorOk() const {
    const std::string refusal = QdFile::refusalOf(FieldName->text());
    // An empty refusal means that the name is accepted; otherwise it is the text for the player.
    if (!refusal.empty()) QdMsg::msgBox(refusal);
    return refusal.empty();
}

void QdFormNewEditor::onTerrainChg() {
    // Set before reSetForm, which looks the terrain up by this name and would otherwise put the
    // dropdown back on the former one.
    curTerrainName = QdTerrainIO::getTerrainName(DDW_curTerrain->index());
    reSetForm();
    setShown(AutoGenPanel, isTerrainGen);
}

void QdFormNewEditor::onMakeMethodChg() {
    // The dropdown's index is the enum's value, so getTerreinMakeMetods has to list the names in
    // the order of the enum. At most one of the three panels shows; a method without a panel, such
    // as plane, hides them all.
    GenTrn_MakeMetod = QdTerreinMakeMetod(DDW_makeMethod->index());
    setShown(CircleGenPanel, GenTrn_MakeMetod == QdTerreinMakeMetod::circle);
    setShown(NoiseGenPanel, GenTrn_MakeMetod == QdTerreinMakeMetod::PerlinNoise);
    setShown(SquareGen_Panel, GenTrn_MakeMetod == QdTerreinMakeMetod::diamond_square);
}

void QdFormNewEditor::onButtomOk() {
    // Comes first, so that a refused name leaves the stored settings and QdGlbOptions as they
    // were.
    if (!ValidatorOk()) return;
    getForm();
    saveParam();
    QdGlbOptions::curTerrainName = curTerrainName;
    QdGlbOptions::isNewTerrain = true;
    QdGlbOptions::isTemplateEdit = QdGlbOptions::isLabirintEdit = false;
    QdGlbOptions::curSaveName = FieldName->text();
    QdGlbOptions::curTeams.setDefault();
    if (QdGlbOptions::curSaveFile) QdGlbOptions::curSaveFile->isSave = false;
    publishGroundParameters();
    // Without a return entry: leaving the location leads past this form.
    QdSceenRetSteck::LoadScene(curTerrainName, false);
}

void QdFormNewEditor::publishGroundParameters() const {
    QdGlbOptions::GenTrn_Circle_wallsHeight = GenTrn_Circle_wallsHeight;
    QdGlbOptions::GenTrn_Circle_holeRadius = GenTrn_Circle_holeRadius;
    // The crater reaches to the outer side of the wall: a hole of 40 and a wall of 20 give 60.
    QdGlbOptions::GenTrn_Circle_craterRadius = GenTrn_Circle_holeRadius + GenTrn_Circle_wallsWidth;
    QdGlbOptions::GenTrn_Noise_scale = GenTrn_Noise_scale;
    QdGlbOptions::GenTrn_Noise_power = GenTrn_Noise_power;
    QdGlbOptions::GenTrn_diamond_square_GRAIN = GenTrn_diamond_square_GRAIN;
    QdGlbOptions::GenTrn_diamond_square_FLAT = GenTrn_diamond_square_FLAT;
    QdGlbOptions::GenTrn_diamond_square_R = GenTrn_diamond_square_R;
    // For a terrain that isn't generated, QdGlbOptions keeps the method it had.
    if (isTerrainGen) QdGlbOptions::GenTrn_MakeMetod = GenTrn_MakeMetod;
}

void QdFormNewEditor::onButtomCancle() {
    QdSceenRetSteck::LoadReturn();
}

}  // namespace taltrove
