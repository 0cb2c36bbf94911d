#pragma once

#include <array>
#include <memory>

#include "engine/scene/Component.h"
#include "texts/TextIds.h"

namespace taltrove {

class QdRule;
class Slider;
class Text;
class Toggle;

/// The form of the five limits of a rule. In the editor, closing it always stores them; as a scene of its own it has
/// Ok and Cancel. Switches act on the rule at once, sliders when it is stored.
class QdRuleEditorUI : public Component {
public:
    /// The widgets of one limit, and the field of the rule that they edit.
    struct Limit {
        Handle<Toggle>& toggle;
        Handle<Text>& label;
        Handle<SceneObject>& panel;  ///< Holds the slider and its value; shown while the limit is on.
        Handle<Slider>& slider;
        Handle<Text>& value;
        IDsInfo caption;
        bool QdRule::*isOn;
        int QdRule::*count;  ///< None for the time, which is a float.
        float minimum, maximum;
    };

    static inline std::shared_ptr<QdRule> CurRule;  ///< The rule being edited.

    Handle<Text> Text_LabelName, Text_BtnOk, Text_BtnCancel;
    Handle<SceneObject> Btn_Ok;
    Handle<Toggle> TG_isLimitScope, TG_isLimitTime, TG_isLimitShot, TG_isEntranceTicket, TG_isLimitTargets;
    Handle<Text> Label_isLimitScope, Label_isLimitTime, Label_isLimitShot, Label_isEntranceTicket, Label_isLimitTargets;
    Handle<SceneObject> LimitScopePanel, LimitTimePanel, LimitShotPanel, EntranceTicketPanel, LimitTargetsPanel;
    Handle<Slider> Sld_LimitScope, Sld_LimitTime, Sld_LimitShot, Sld_EntranceTicket, Sld_LimitTargets;
    Handle<Text> TXT_LimitScope, TXT_LimitTime, TXT_LimitShot, TXT_EntranceTicket, TXT_LimitTargets;

    Limit scoreLimit();
    Limit timeLimit();
    Limit shotLimit();
    Limit ticket();
    Limit targetLimit();

    void loadParam();
    void saveParam() const;
    void setForm();
    void getForm();
    void ExitPanel();

    void onButtomOk();
    void onButtomCancle();

    void onIsLimitScopeChg() { followSwitch(scoreLimit()); }
    void onIsLimitTimeChg() { followSwitch(timeLimit()); }
    void onIsLimitShotChg() { followSwitch(shotLimit()); }
    void onIsEntranceTicketChg() { followSwitch(ticket()); }
    void onIsLimitTargetsChg() { followSwitch(targetLimit()); }

    void onLimitScopeChg();
    void onLimitTimeChg();
    void onLimitShotChg();
    void onEntranceTicketChg();
    void onLimitTargetsChg();

private:
    void onStart() override;
    void onFrame() override;

    std::array<Limit, 5> limits() { return {scoreLimit(), timeLimit(), shotLimit(), ticket(), targetLimit()}; }
    static void followSwitch(const Limit& limit);
};

}  // namespace taltrove
