#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Gui.h"

namespace taltrove {

class DayNightController;

/// The clock panel: shows the hour, stops and starts time, and sets the speed while time runs and the hour while it
/// stands. It is drawn while the component is enabled.
class QdCalendarGUI : public Component {
public:
    bool isAutoTime = true;

private:
    void onStart() override;
    void onGui() override;

    void drawSwitch(DayNightController& clock, const GuiSkin& skin, float top);
    void drawSlider(DayNightController& clock, const GuiSkin& skin, float top) const;

    GuiContent GuiCntIsAutoTime, GuiCntIsAutoTimeSel;
};

}  // namespace taltrove
