#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace taltrove {

struct GuiSkin;

/// Keeps the pixel sizes of the immediate-mode lists in step with the screen.
class QdSceeneSizer : public Component {
public:
    // The list area, which hugs the bottom right corner
    static inline float SViewWight = 0;
    static inline float SViewHight = 0;
    static inline float SViewLeftTopX = 0;
    static inline float SViewLeftTopY = 0;

    static inline float HightButtonSt = 64;
    static inline float WidthButtonSt = 64;
    static inline float SViewBtnInter = 0;  ///< From one row to the next.
    static inline float SViewScrolBarWight = 0;
    static inline Handle<QdSceeneSizer> me1;

    std::shared_ptr<GuiSkin> ErrSkin;

    /// The side of a standard button on this screen, in pixels.
    static float standardButtonSize();
    static bool isChangeScreen();
    void calkScaleButton();

private:
    void onWake() override;
    void onStart() override;
    void onFrame() override;

    static inline int ScreenWidth = 0;
    static inline int ScreenHeight = 0;
};

}  // namespace taltrove
