/*
 * Draws a switch between a running and a hand-set clock, the time text, and a slider whose meaning
 * depends on that switch. `onGui` finds the shared `DayNightController`, and the controls write
 * straight into its speed and hour, which its next `onFrame` picks up. A press or a changed value
 * also sets `QdEditorGUI::isGUIButtonPress`.
 */
#include "sky/QdCalendarGUI.h"

#include <cmath>
#include <utility>

#include "core/QdLocale.h"
#include "editor/ButtonPicture.h"
#include "editor/QdEditorGUI.h"
#include "engine/ui/Gui.h"
#include "play/QdMenuManager.h"
#include "sky/DayNightController.h"

namespace taltrove {
namespace {

using Metrics = QdEditorGUI;

/// One row lower when the menu strip reaches the panel.
float panelTop() {
    const float width = Metrics::CalendarSliderWidth + Metrics::WidthButtonSt + 4 * Metrics::InterButtonX;
    return Metrics::TopLeftY + (QdMenuManager::curXPos > width ? 0 : Metrics::WidthButtonSt + Metrics::InterButtonX);
}

}  // namespace

void QdCalendarGUI::onStart() {
    GuiCntIsAutoTime = buttonContent("QdiT_AutoTime", IDsGUIButton::CalendarAutoTime);
    GuiCntIsAutoTimeSel = buttonContent("QdiT_AutoTimeSel", IDsGUIButton::CalendarAutoTimeSel);
}

void QdCalendarGUI::onGui() {
    DayNightController* clock = DayNightController::me1.get();
    if (!clock || !QdMenuManager::me1 || !QdMenuManager::isMainMenuButton) return;
    const GuiSkin& skin = *QdMenuManager::me1->CommonSkin;
    const float top = panelTop();
    drawSwitch(*clock, skin, top);
    drawSlider(*clock, skin, top + Metrics::HightButtonSt + Metrics::InterButtonY);
}

void QdCalendarGUI::drawSwitch(DayNightController& clock, const GuiSkin& skin, float top) {
    const Rect area{Metrics::TopLeftX, top, Metrics::WidthButtonSt, Metrics::HightButtonSt};
    if (Gui::button(area, isAutoTime ? GuiCntIsAutoTimeSel : GuiCntIsAutoTime, QdEditorGUI::GuiStCommon)) {
        QdEditorGUI::isGUIButtonPress = true;
        isAutoTime = !isAutoTime;
        // `isAutoTime` already holds the new state. Turning it off saves the speed and stops the
        // clock, so 0.1 becomes 0 and comes back as 0.1 when it is turned on again.
        if (isAutoTime)
            clock.daySpeedMultiplier = clock.daySpeedMultiplierSave;
        else
            clock.daySpeedMultiplierSave = std::exchange(clock.daySpeedMultiplier, 0.f);
    }
    Gui::box({area.max().x + Metrics::InterButtonX, area.center().y,
              Metrics::WidthButton1_5 + Metrics::InterButtonX * 2, Metrics::CalendarLabelHight},
             clock.timeString, skin.box);
}

void QdCalendarGUI::drawSlider(DayNightController& clock, const GuiSkin& skin, float top) const {
    // A copy, so that the alignment and size set here don't reach the shared skin.
    GuiStyle LabelDevStyle = skin.label;
    LabelDevStyle.text.align = anchor::left;
    LabelDevStyle.text.size = std::trunc(Metrics::CalendarLabelHight * 0.9f);
    const std::string caption =
        QdLocale::getGUIButtonString(isAutoTime ? IDsGUIButton::CalendarSpeed : IDsGUIButton::CalendarTime);
    const Rect label{Metrics::TopLeftX, top + Metrics::InterButtonY, Metrics::WidthButton1_5,
                     Metrics::CalendarLabelHight};
    Gui::label(label, caption, LabelDevStyle);

    const Rect track{label.max().x + Metrics::InterButtonX, label.y, Metrics::CalendarSliderWidth, label.height};
    // Refers to the clock's own field: the speed, from 0 to 1, in automatic mode, else the hour,
    // from 0 to 24. The clock turns 24 into 0 in its next frame.
    float& value = isAutoTime ? clock.daySpeedMultiplier : clock.currentTime;
    const float chosen = Gui::slider(track, value, 0, isAutoTime ? 1 : DayNightController::hoursPerDay, skin, caption);
    // `std::exchange` stores the new value and returns the old one, so the flag is set only when
    // the slider has changed it.
    if (std::exchange(value, chosen) != chosen) QdEditorGUI::isGUIButtonPress = true;
}

}  // namespace taltrove
