#pragma once

#include "engine/scene/Component.h"

namespace taltrove {

/// Shows a use button while the object under the aim can be used.
class QdUseControlUI : public Component {
public:
    static inline Handle<SceneObject> MblUse1;
    static inline Handle<QdUseControlUI> me1;

    void calkScaleButton();
    void onButtonMblUse1();

private:
    void onWake() override;
    void onStart() override;
    void onFrame() override;
};

}  // namespace taltrove
