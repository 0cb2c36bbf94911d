#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace taltrove {

class QdRule;
class Text;

/// Shows the limits of a rule in a list row, each as an icon and a value.
class QdRuleInfoStr : public Component {
public:
    std::shared_ptr<QdRule> curRule;
    Handle<SceneObject> Img_Scope;
    Handle<Text> TXT_LimScope;
    Handle<SceneObject> Img_Time;
    Handle<Text> TXT_LimTime;
    Handle<SceneObject> Img_bullet;
    Handle<Text> TXT_LimBullet;
    Handle<SceneObject> Img_Tiket;
    Handle<Text> TXT_SumTiket;
    Handle<SceneObject> Img_target;
    Handle<Text> TXT_LimTarget;

    /// Without a rule nothing is shown.
    void setRule(std::shared_ptr<QdRule> newRule);
};

}  // namespace taltrove
