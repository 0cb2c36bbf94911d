#pragma once

#include "engine/scene/Component.h"

namespace taltrove {

class QdCurPlaeyr;
class Text;

/// The score display: the score, its last change, and the bullets and targets left where the rule limits them.
class QdPlayerInfoUI : public Component {
public:
    static inline Handle<QdPlayerInfoUI> me1;

    Handle<Text> TXT_curScope;
    Handle<Text> TXT_AddScope;
    Handle<Text> TXT_SubScope;
    Handle<Text> TXT_LimBullet;
    Handle<Text> TXT_LimTarget;
    Handle<SceneObject> Img_bullet;
    Handle<SceneObject> Img_target;

    /// Shows the counters that the current rule needs.
    void Init();

private:
    void onWake() override;
    void onStart() override;
    void onFrame() override;

    void showCounters();
    void showLastChange(const QdCurPlaeyr& player);
};

}  // namespace taltrove
