// The panel beside the held object, and the metrics that it shares with the scene's other panels.

#include <fmt/format.h>

#include "core/QdSceeneSizer.h"
#include "editor/ButtonPicture.h"
#include "editor/QdEditorGUI.h"
#include "engine/host/Screen.h"
#include "location/QdItem.h"
#include "location/QdItems.h"
#include "location/QdPreset.h"
#include "location/QdTeamLocation.h"
#include "play/QdCurPlaeyr.h"
#include "play/QdMenuManager.h"

namespace taltrove {
namespace {

using Editor = QdEditorGUI;

/// Lays rows of controls along the right edge, from the middle of the screen upwards.
class PanelRows {
public:
    // Keeps references, so the contents and the style must outlive the rows. That holds for rows
    // built and used within a single drawing pass.
    PanelRows(const GuiContent& previous, const GuiContent& next, const GuiStyle& titleStyle)
        : previous(previous), next(next), titleStyle(titleStyle) {}

    /// A button in the first row; columns count from the right.
    bool tool(int column, const char* picture, IDsGUIButton tip) const {
        // With DownRightX 800, buttons 64 wide and gaps of 10, column 0 starts at 736 and column 1
        // at 662.
        const float x = rightmost() - float(column) * (Editor::WidthButtonSt + Editor::InterButtonX);
        return button(x, buttonContent(picture, tip));
    }

    /// A new row with a title between two arrows; returns the step that was clicked, or 0.
    int stepper(const std::string& title) {
        // Moves up, as y grows downwards. Tools therefore have to be drawn before the first
        // stepper, or they would land on its row.
        y -= Editor::HightButtonSt + Editor::InterButtonY;
        // With the same numbers and a title 150 wide, the title starts at 576 and the left arrow
        // at 502.
        const float titleX = rightmost() - Editor::InterButtonX - Editor::MatLabelWidth;
        Gui::box({titleX, y, Editor::MatLabelWidth, Editor::HightButtonSt}, title, titleStyle);
        // Both arrows are evaluated before the result is formed, so both are drawn in every pass.
        // The difference gives 1 for next, -1 for previous and 0 for neither.
        const bool isNext = button(rightmost(), next);
        const bool isPrevious = button(titleX - Editor::InterButtonX - Editor::WidthButtonSt, previous);
        return int(isNext) - int(isPrevious);
    }

private:
    static float rightmost() { return Editor::DownRightX - Editor::WidthButtonSt; }

    bool button(float x, const GuiContent& content) const {
        if (!Gui::button({x, y, Editor::WidthButtonSt, Editor::HightButtonSt}, content, Editor::GuiStCommon))
            return false;
        Editor::isGUIButtonPress = true;
        return true;
    }

    const GuiContent& previous;
    const GuiContent& next;
    const GuiStyle& titleStyle;
    float y = 0.45f * float(Screen::height());
};

void drawTurnAndScale(const PanelRows& rows, Editor& editor, const QdItem& item) {
    if (rows.tool(0, "RotateLeft", IDsGUIButton::RotateLeft)) editor.GobjectRotateY(-1);
    if (rows.tool(1, "RotateRight", IDsGUIButton::RotateRight)) editor.GobjectRotateY(1);
    if (!item.isScale) return;

    const Vec3 scale = item.transform().localScale();
    // Depth is not considered: an object scaled to (1, 2, 5) counts as size 2.
    const float size = std::max(scale.x, scale.y);
    // The limit is tested first, so the button is not even drawn once it is reached. The columns
    // are fixed, so the other buttons keep their places.
    if (size > item.MinScale && rows.tool(2, "SetSmal", IDsGUIButton::ScaleSmale)) editor.GobjectScaleStep(false);
    if (size < item.MaxScale && rows.tool(3, "SetLarge", IDsGUIButton::ScaleLarge)) editor.GobjectScaleStep(true);
}

// Serves the character as well as the spawn point; a type needs just the three team methods used
// here.
template <class TeamMember>
void drawTeam(PanelRows& rows, TeamMember& member) {
    const int step = rows.stepper(member.getCurTeamTitle());
    if (step > 0) member.setTeamNext();
    if (step < 0) member.setTeamPrev();
}

void drawSpawnRadius(PanelRows& rows, QdTeamLocation& spawnPoint) {
    const int step = rows.stepper(fmt::format("{:g}", spawnPoint.SpavnRadius));
    if (step > 0) spawnPoint.NextSpavnRadius();
    if (step < 0) spawnPoint.PrevSpavnRadius();
}

void drawVariant(PanelRows& rows, const QdItem& item, QdItems& collection) {
    const int step = rows.stepper(Editor::curObjTitle);
    if (step == 0) return;
    // Material and scale are noted while the old variant still exists, because DestroyEditObj
    // removes it before the collection selects the next one.
    Editor::PrevMaterial = item.getSelectMaterial();
    Editor::PrevGObjScale = item.transform().localScale();
    Editor::DestroyEditObj();
    collection.selectItem += step;
    collection.setSelectItem();
}

void drawPreset(PanelRows& rows, QdPreset& preset) {
    const int step = rows.stepper(preset.getPresetAnnotation());
    if (step == 0) return;
    const int number = step > 0 ? preset.getNextPresetNum() : preset.getPrevPresetNum();
    // The preset answers -1 when there is none to go to, and the current one then stays.
    if (number != -1) preset.usePreset(number);
}

}  // namespace

// The caller must have checked heldItem, which is dereferenced here. The row of tools comes first;
// above it follow just the rows that the held object has a use for, without gaps for the others.
void QdEditorGUI::drawObjectEditor() {
    if (!QdMenuManager::me1 || !QdMenuManager::me1->CommonSkin) return;
    QdItem& item = *heldItem();
    PanelRows rows{GuiCntButtonPrevObj, GuiCntButtonNextObj, QdMenuManager::me1->CommonSkin->box};

    drawTurnAndScale(rows, *this, item);
    if (item.isChgMaterial()) {
        // A step of 0 skips the call, so the title changes only on a click.
        if (const int step = rows.stepper(curMatTitle)) curMatTitle = item.setSelectMaterialAdd(step);
    }
    if (auto* character = item.get<QdCurPlaeyr>()) drawTeam(rows, *character);
    if (auto* spawnPoint = item.get<QdTeamLocation>()) {
        drawTeam(rows, *spawnPoint);
        drawSpawnRadius(rows, *spawnPoint);
    }
    if (auto* collection = GColForSet ? GColForSet->get<QdItems>() : nullptr) drawVariant(rows, item, *collection);
    if (auto* preset = item.get<QdPreset>()) drawPreset(rows, *preset);
}

// Call it again when the screen's size changes, since the metrics are plain stored numbers. The
// button size has to be set first, because gaps, labels and the calendar are derived from it.
void QdEditorGUI::calkScaleButton() {
    constexpr float margin = 20;
    const Vec2 screen{Screen::size()};
    screanD = length(screen);

    HightButtonSt = WidthButtonSt = QdSceeneSizer::standardButtonSize();
    WidthButton1_5 = 1.5f * WidthButtonSt;
    // A tenth of the button, but at least 8 pixels: a button of 64 gets 8 instead of 6.4, one of
    // 100 gets 10.
    InterButtonX = InterButtonY = std::max(HightButtonSt / 10, 8.0f);

    DownLeftY = DownRightY = screen.y - margin;
    DownRightX = TopRightX = screen.x - margin;

    LableHight = 0.5f * HightButtonSt;
    LableWidth = 0.7f * screen.x;
    // Centres the label: on a screen 1000 wide it is 700 wide and starts at 150.
    LableX = (screen.x - LableWidth) / 2;
    // Leaves room for a row of buttons below. With a height of 600, buttons of 64 and gaps of 8,
    // this is 600 - 32 - 64 - 32 = 472.
    LableY = screen.y - LableHight - HightButtonSt - 4 * InterButtonY;
    MatLabelWidth = 2 * InterButtonX + 3 * WidthButtonSt;

    WeatherLabelWidth = 2 * WidthButtonSt + InterButtonX;
    WeatherLabelHight = HightButtonSt / 2.5f;
    WeatherTopLeftX = screen.x - 3 * (WidthButtonSt + InterButtonX);
    WeatherTopLeftY = TopRightY + HightButtonSt + InterButtonY;

    CalendarTimeLabelWidth = WidthButtonSt;
    CalendarDateLabelWidth = WidthButton1_5;
    // With buttons of 64 and gaps of 8 this is 64 + 96 + 8 + 96 - 64 = 200.
    CalendarSliderWidth =
        CalendarTimeLabelWidth + CalendarDateLabelWidth + InterButtonX + WidthButton1_5 - WidthButtonSt;
    CalendarLabelHight = WeatherLabelHight;

    // Comes last, so that the sizer can already read the new metrics.
    if (QdSceeneSizer::me1) QdSceeneSizer::me1->calkScaleButton();
}

}  // namespace taltrove
