/*
 * Derives the list area and button sizes from the screen and publishes them as static fields. They
 * are computed at start and again in a frame where the screen size differs from the recorded one.
 */
#include "core/QdSceeneSizer.h"

#include <algorithm>
#include <cmath>

#include "engine/host/Screen.h"
#include "engine/ui/Gui.h"

namespace taltrove {

float QdSceeneSizer::standardButtonSize() {
    // A third of an inch within limits: 96 dpi gives 32, raised to 64; 240 gives 80; 480 gives
    // 160, cut to 128.
    return std::clamp(Screen::dotsPerInch() / 3, 64.f, 128.f);
}

bool QdSceeneSizer::isChangeScreen() {
    return Screen::size() != IVec2{ScreenWidth, ScreenHeight};
}

void QdSceeneSizer::calkScaleButton() {
    ScreenWidth = Screen::width();
    ScreenHeight = Screen::height();
    SViewWight = float(ScreenWidth) * 0.6f;
    SViewHight = float(ScreenHeight) * 0.8f;
    // On a 1000 by 500 screen the area is 600 by 400, with its corner at 400, 100.
    SViewLeftTopX = float(ScreenWidth) - SViewWight;
    SViewLeftTopY = float(ScreenHeight) - SViewHight;
    HightButtonSt = WidthButtonSt = standardButtonSize();
    SViewBtnInter = HightButtonSt * 1.1f;
    SViewScrolBarWight = SViewWight * 0.12f;

    // The static sizes are already set by now, so they hold without a skin too.
    if (!ErrSkin) return;
    ErrSkin->scrollBar.fixedWidth = SViewScrolBarWight;
    ErrSkin->scrollThumb.fixedWidth = SViewWight * 0.115f;
    ErrSkin->scrollThumb.fixedHeight = HightButtonSt * 1.5f;
    ErrSkin->label.text.size = std::trunc(HightButtonSt * 0.45f);
}

void QdSceeneSizer::onWake() {
    me1 = this;
}

void QdSceeneSizer::onStart() {
    calkScaleButton();
}

void QdSceeneSizer::onFrame() {
    if (isChangeScreen()) calkScaleButton();
}

}  // namespace taltrove
