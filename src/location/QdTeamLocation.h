#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace taltrove {

/// A spawn point: it belongs to one playing team and shows that team's colour.
class QdTeamLocation : public Component {
public:
    int teamNum = 0;  ///< 0 until it has a team.
    float SpavnRadius = 5;
    Handle<SceneObject> commandBar;  ///< Its renderer takes the team's material.

    void setTeam(int n);
    void setTeamNext();
    void setTeamPrev();
    std::string getCurTeamTitle() const;
    void NextSpavnRadius();
    void PrevSpavnRadius();

    std::string ToSaveString() const;
    void SetFromSaveString(std::string_view text);

private:
    void onStart() override;
};

}  // namespace taltrove
