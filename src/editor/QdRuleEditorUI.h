#pragma once

#include <array>
#include <memory>

#include "engine/scene/Component.h"

namespace taltrove {

class QdRule;
class Slider;
class Text;
class Toggle;

/// The form of the five limits of a rule. In the editor, closing it always stores them; as a scene of its own it has
/// Ok and Cancel. Switches act on the rule at once, sliders when it is stored.
class QdRuleEditorUI : public Component {
public:
    enum Limit { LimitScope, LimitTime, LimitShot, EntranceTicket, LimitTargets, limitCount };

    /// The widgets of one limit.
    struct LimitRow {
        Handle<Toggle> toggle;
        Handle<Text> label;
        Handle<SceneObject> panel;  ///< Holds the slider and its value; shown while the limit is on.
        Handle<Slider> slider;
        Handle<Text> value;
    };

    static inline std::shared_ptr<QdRule> CurRule;  ///< The rule being edited.

    Handle<Text> Text_LabelName;
    Handle<Text> Text_BtnOk;
    Handle<Text> Text_BtnCancel;
    Handle<SceneObject> Btn_Ok;
    std::array<LimitRow, limitCount> rows;

    void loadParam();
    void saveParam() const;
    void setForm();
    void getForm() const;
    void ExitPanel();

    void onButtomOk();
    void onButtomCancle();
    void onSwitchChg(Limit limit);
    void onValueChg(Limit limit);

private:
    void onStart() override;
    void onFrame() override;
};

}  // namespace taltrove
