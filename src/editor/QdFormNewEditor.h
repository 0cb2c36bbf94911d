#pragma once

#include <string>

#include "engine/ui/Widgets.h"
#include "location/QdTerreinMakeMetod.h"

namespace taltrove {

/// The form that starts a new location: its name, its terrain and, for a generated one, how the ground is made.
/// It opens with the choices of its last OK.
class QdFormNewEditor : public Component {
public:
    Handle<Text> Text_PlaceholderName, Text_LabelName, Text_BtnOk, Text_BtnCancel;
    Handle<InputField> FieldName;
    Handle<Dropdown> DDW_curTerrain, DDW_makeMethod;
    Handle<Text> TXT__curTerrain, TXT__makeMethod, UserNameText;
    Handle<Widget> AutoGenPanel;

    Handle<Widget> CircleGenPanel;
    Handle<Slider> Sld_wallHeight, Sld_wallWidth, Sld_wallRadius;
    Handle<Text> TXT_wallHeight, TXT_wallWidth, TXT_wallRadius;

    Handle<Widget> NoiseGenPanel;
    Handle<Slider> Sld_Noise_power, Sld_Noise_scale;
    Handle<Text> TXT_Noise_power, TXT_Noise_scale;

    Handle<Widget> SquareGen_Panel;
    Handle<Slider> Sld_SquareGen_GRAIN, Sld_SquareGen_R;
    Handle<Toggle> TG_isFlat;
    Handle<Text> TXT__SquareGen_GRAIN, TXT__SquareGen_R, TXT__isFlat;

    std::string curTerrainName = "Terrain01";
    float curTerrainHeight = 600;
    float curTerrainSize = 1200;
    QdTerreinMakeMetod GenTrn_MakeMetod = QdTerreinMakeMetod::plane;
    float GenTrn_Circle_wallsHeight = 0.05f;  ///< A fraction of the terrain's height.
    float GenTrn_Circle_holeRadius = 40;
    float GenTrn_Circle_wallsWidth = 20;
    float GenTrn_Noise_power = 3;
    float GenTrn_Noise_scale = 0.25f;
    int GenTrn_diamond_square_GRAIN = 8;
    bool GenTrn_diamond_square_FLAT = false;
    float GenTrn_diamond_square_R = 0.25f;
    bool isTerrainGen = false;

    void loadParam();
    void saveParam() const;
    void setForm();
    /// Puts the fields above on the widgets; `getForm` reads the sliders and the toggle back.
    void reSetForm();
    void getForm();
    /// Whether the name can be used; if not, the player is told.
    bool ValidatorOk() const;

    void onTerrainChg();
    void onMakeMethodChg();
    void onButtomOk();
    void onButtomCancle();

private:
    void onStart() override;
    void onFrame() override;

    void setCaptions();
    void publishGroundParameters() const;
};

}  // namespace taltrove
