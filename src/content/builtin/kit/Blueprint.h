#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/builtin/kit/Plot.h"

namespace taltrove::builtin {

/// One object of a blueprint, in the world's coordinates.
struct Piece {
    thing::Key key;
    Vec3 position;
    Quat rotation;
    Vec3 scale;
    look::Name look;
    int carousel;  ///< The earlier piece that carries it round, or -1.
    Bounds bounds;
    std::vector<std::function<void(SceneObject&)>> adjustments = {};
};

/// What the referee asks for; a limit of 0 is off. With a score, the score alone decides.
struct Goal {
    int targets = 0;
    int score = 0;
    int shots = 0;  ///< In the player's own guns.
    float seconds = 0;
    int ticket = 0;
};

/// One way to win, which the campaign's test follows. After its last step the player stays and shoots.
class Walkthrough {
public:
    enum class Action { Walk, Jump, Climb, Use, Shoot, ShootAllInSight, Crouch, Stand, RaiseSights };
    struct Step {
        Action action;
        Vec3 point{0};
    };

    /// In a straight line.
    Walkthrough& walk(const Plot& to) { return then(Action::Walk, to.position()); }
    /// With a run-up from where the player stands, leaping at the brink or before the obstacle.
    Walkthrough& jump(const Plot& to) { return then(Action::Jump, to.position()); }
    /// From its foot, up the ladder that leads there.
    Walkthrough& climb(const Plot& to) { return then(Action::Climb, to.position()); }
    /// Opens, switches or picks up what is there, from within 2 m.
    Walkthrough& use(const Plot& what) { return then(Action::Use, what.position()); }
    Walkthrough& use(const Placed& what) { return use(what.middle()); }
    Walkthrough& shoot(const Plot& what) { return then(Action::Shoot, what.position()); }
    Walkthrough& shoot(const Placed& what) { return shoot(what.middle()); }
    /// Every bursting target that can be hit from here.
    Walkthrough& shootAllInSight() { return then(Action::ShootAllInSight); }
    Walkthrough& crouch() { return then(Action::Crouch); }
    Walkthrough& stand() { return then(Action::Stand); }
    Walkthrough& raiseSights() { return then(Action::RaiseSights); }

    std::vector<Step> steps;

private:
    Walkthrough& then(Action action, Vec3 point = Vec3{0}) {
        steps.push_back({action, point});
        return *this;
    }
};

/// All that a recipe says about a built-in level, location or template. Filling one touches no scene.
class Blueprint {
public:
    explicit Blueprint(std::string terrain) : terrain(std::move(terrain)) {}
    Blueprint(const Blueprint&) = delete;  // plots point to it

    /// The centre of one of the terrain's level sites, heading along z. A flat terrain has only "Plain".
    Plot site(std::string_view name);
    /// That place of the terrain, on the ground.
    Plot place(float x, float z);
    /// On the water, where someone who walks ahead from the plot reaches it. Throws if there is none.
    Plot shore(const Plot& from) const;
    float groundHeight(Vec2 place) const;

    const std::string terrain;
    float hour = 10;
    bool doesTimePass = false;  ///< A day then takes four minutes.
    Goal goal;
    std::optional<Plot> start;  ///< Where the player stands, looking ahead.
    Walkthrough walkthrough;
    std::vector<Piece> pieces;
};

}  // namespace taltrove::builtin
