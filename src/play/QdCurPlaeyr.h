#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace taltrove {

class Material;
class MeshRenderer;
class QdPCSlots;
class Texture;
class vok_zel_CharecterControllerAttribute;
class vok_zel_CharecterControllerMobile;
class vok_zel_CharecterDo;
class vok_zel_CharecterType;

namespace vok::zel {
class vok_zel_FirstPersonController;
}

/// The state of a humanoid or of the builder: its parts, team, health and score.
class QdCurPlaeyr : public Component {
public:
    bool isDeviseOnHand = false;

    // Its own object and the components on it; none where the body lacks one.
    Handle<SceneObject> gObl;
    Handle<QdPCSlots> m_Slots;
    Handle<vok_zel_CharecterDo> ChDo;
    Handle<vok_zel_CharecterType> ChType;
    Handle<vok_zel_CharecterControllerMobile> ChMobile;
    Handle<vok_zel_CharecterControllerAttribute> ChAtr;
    Handle<vok::zel::vok_zel_FirstPersonController> ChFPC;

    bool isOpenSlots = false;
    bool isBootMeOnPlay = false;  ///< This is the character that the player plays.

    float maxHealth = 0;
    float baseHealth = 0;
    float health = 0;
    float currentHealth = 0;  ///< As the bar shows it.
    Handle<MeshRenderer> healthBar;
    std::array<std::shared_ptr<Texture>, 3> healthTextures;  ///< Healthy, hurt, badly hurt.
    std::shared_ptr<Material> healthMat;

    int teamNum = 1;
    int curScope = 0;  ///< The score.
    int lastAddScope = 0;
    float lastTimeAddScope = 0;
    bool isFlyMode = false;
    Handle<MeshRenderer> commandBar;  ///< Shows the team's colour.
    Handle<MeshRenderer> meBar;       ///< Marks the player's own character, in the same colour.

    /// A team that does not exist changes nothing.
    void setTeam(int n);
    void setTeamNext();
    void setTeamPrev();
    std::string getCurTeamTitle() const;

    void addScope(int points);
    /// Whether this is the current player.
    bool isBotMe() const;
    void resetHealth();
    /// Puts the character a little above the ground under it.
    void SetOnTerrain();

    std::string ToSaveString() const;
    void SetFromSaveString(const std::string& saveStr);

private:
    void onWake() override;
    void onStart() override;
    void onFrame() override;
    void onGui() override;

    void showHealth();
    void paintHealthBar(int image, float offset);
};

}  // namespace taltrove
