#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "location/QdTeams.h"

namespace taltrove {

class Canvas;
class Dropdown;
class Text;

/// The row of one team in the team dialog.
struct QdTeamUI {
    Handle<Dropdown> Alianc;  ///< Its first choice is "does not play".
    Handle<Dropdown> avt;
    Handle<Dropdown> exp;
    Handle<Dropdown> Bots;
};

/// The editor's team dialog.
class QdTeamsUI : public Component {
public:
    Handle<Canvas> TeamCanvas;
    Handle<Text> Title;
    std::array<QdTeamUI, QdTeams::count> TeamList;

    void setTeams();
    void getTeams() const;
    /// Hides the details of the teams that do not play.
    void setActive();

    void onAlianceChange(int /*row*/) { setActive(); }
    void onBtnOk();
    void onBtnCancel();

private:
    void onStart() override;
    void onEnable() override;
};

}  // namespace taltrove
