#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "drive/Driver.h"

namespace taltrove {

/// The words of one script line after its command. A missing or malformed one throws a `DriveFailure`.
class Arguments {
public:
    /// Splits at blanks. Double quotes hold a text together, and "#" starts a comment.
    explicit Arguments(std::string_view line);

    bool isEmpty() const { return next == words.size(); }
    std::string text();
    float number();
    float numberOr(float fallback) { return isEmpty() ? fallback : number(); }
    Vec2 point();
    Key key();
    /// The index of the next word among `choices`.
    int oneOf(std::initializer_list<std::string_view> choices);

private:
    std::vector<std::string> words;
    std::size_t next = 0;
};

/// Carries out one line of a script; see docs/driving.md. Throws a `DriveFailure` if it fails.
void runScriptLine(Driver& driver, std::string_view line);

}  // namespace taltrove
