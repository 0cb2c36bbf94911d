#pragma once

#include <string_view>

#include "content/builtin/kit/Blueprint.h"
#include "drive/Marksman.h"

namespace taltrove {

class QdFile;

/// Plays the built-in levels through a driver, by their walkthroughs.
class Bot {
public:
    struct Record {
        int score;
        int shots;
        float seconds;
    };

    explicit Bot(Driver& driver) : driver(driver), marksman(driver) {}

    /// From the start menu into a new game.
    void openLevel(int number);
    /// By the name of its file.
    void openLocation(std::string_view name);

    /// Takes at most that many steps of the open level's walkthrough.
    void followWalkthrough(int steps);
    /// Plays the open level to its end. Throws a `DriveFailure` unless that is a victory.
    Record win();
    /// Presses "Complete".
    void stopGame();

private:
    void open(const char* listButton, QdFile file);
    void dismissSaveDialog();
    void take(const builtin::Walkthrough::Step& step);
    void use(Vec3 point);
    void jump(Vec3 landing);
    void climb(Vec3 top);
    void raiseSights();
    void shootToTheEnd();

    Driver& driver;
    Marksman marksman;
};

}  // namespace taltrove
