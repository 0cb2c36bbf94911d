#pragma once

#include <string>
#include <vector>

#include "engine/math/Random.h"

namespace taltrove::stress {

/// Damages an input in a few places. It knows that files are made of lines, and lines of fields.
class Mutator {
public:
    /// Pieces are borrowed from `corpus`, which may grow meanwhile and must not be empty.
    Mutator(const std::vector<std::string>& corpus, Random& random) : corpus(corpus), random(random) {}

    std::string mutated(std::string input);

private:
    struct Span {
        std::size_t start, size;
    };

    std::size_t anyPlace(std::string_view text);
    /// The stretch between two of the separators, around a random place.
    Span anyPiece(std::string_view text, std::string_view separators);
    std::string borrowed(std::string_view separators);

    void replaceNumber(std::string& input);
    void replaceField(std::string& input);
    void replaceLine(std::string& input);
    void replaceValue(std::string& input);
    void insertLine(std::string& input);
    void insertOddText(std::string& input);
    void repeatField(std::string& input);
    void changeByte(std::string& input);
    void changeFloat(std::string& input);
    void cut(std::string& input);

    const std::vector<std::string>& corpus;
    Random& random;
};

}  // namespace taltrove::stress
