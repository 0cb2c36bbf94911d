/*
 * Damages a text by a handful of random edits, each made in place on one string. Most edits pick a
 * piece between separators and overwrite, repeat or remove it, often with a piece borrowed from a
 * random corpus entry; others hit raw bytes, for the binary parts. Edits must cope with any input,
 * even an empty one, since earlier edits may have left anything behind.
 */
#include "stress/fuzz/Mutator.h"

#include <algorithm>
#include <limits>

namespace taltrove::stress {
namespace {

using namespace std::string_view_literals;

// From fine to coarse. In "Pos=1~2~3" the fields are "Pos", "1", "2" and "3", the values "Pos" and
// "1~2~3", and the line is the whole text.
constexpr std::string_view fieldEnds = "\n=~/,:\"{} ", valueEnds = "\n=", lineEnds = "\n";
constexpr std::size_t largestInput = 1 << 17;

// clang-format off
constexpr std::string_view edgeNumbers[] = {
    "0", "-0", "1", "-1", "2", "3", "7", "40", "255", "999", "1000", "-1000", "65536", "999999", "-999999", "16777216",
    "2147483647", "2147483646", "-2147483648", "4294967296", "9223372036854775807", "-9223372036854775808", "0.5",
    "0.001", "1E-7", "1E-20", "1E-38", "-1E-45", "1E10", "1E20", "-1E20", "3.4E38", "-3.4E38", "1E39", "NaN", "inf", ""};
// The "sv" suffix on the zero byte keeps its length of one; as a plain literal it would end at
// once and be empty.
constexpr std::string_view oddTexts[] = {
    "~", "=", "\n", "\r\n", "/", "..", "../../", "/tmp/", "\0"sv, "\xff", "\xd0", "🙂", "%2F", "%2e%2e", "%00", "%",
    "{0}", "{", "[", "]", "\"", "\\", "\\u0000", "\\ud800", "null", "true", "[]", "{}", "-", ".", " ", "file://",
    "#####################"};
// clang-format on

using Float = std::numeric_limits<float>;
constexpr float edgeFloats[] = {Float::quiet_NaN(), Float::infinity(), Float::max(), Float::lowest(), -1, 1, 1e9f};

// A loose test that also lets "-" or "E" through, which is enough for choosing a place to edit.
bool isNumber(std::string_view field) {
    return !field.empty() && field.find_first_not_of("0123456789+-.eE") == field.npos;
}

}  // namespace

std::string Mutator::mutated(std::string input) {
    using M = Mutator;
    static constexpr void (M::*changes[])(std::string&) = {
        &M::replaceNumber, &M::replaceField, &M::replaceValue, &M::replaceLine, &M::insertLine,
        &M::insertOddText, &M::repeatField,  &M::changeByte,   &M::changeFloat, &M::cut};
    const bool changesOnlyNumbers = random.chance(0.4f);  // which leaves the file sound enough to get far
    // Drawing the exponent and not the count favours few edits: 0 gives one edit, 3 gives eight,
    // and there are at most 32.
    for (int count = 1 << random.integer(0, 5); count > 0; --count)
        (this->*(changesOnlyNumbers ? &M::replaceNumber : random.pick(changes)))(input);
    // Single edits may overshoot the limit, so the size is trimmed once, after the last of them.
    input.resize(std::min(input.size(), largestInput));
    return input;
}

// May return the size itself, one past the last character. String edits accept that position, and
// it is the only one an empty text has.
std::size_t Mutator::anyPlace(std::string_view text) {
    return random.integer(0, int(text.size()));
}

Mutator::Span Mutator::anyPiece(std::string_view text, std::string_view separators) {
    // In "a=12~b" with place 3, the end is the "~" at 4 and the start is 2, just after the "=", so
    // the piece is "12". With no separator ahead, min() turns npos into the text's size; with none
    // behind, npos + 1 wraps to 0. Neighbouring separators give an empty piece.
    const std::size_t end = std::min(text.find_first_of(separators, anyPlace(text)), text.size());
    const std::size_t start = text.substr(0, end).find_last_of(separators) + 1;
    return {start, end - start};
}

std::string Mutator::borrowed(std::string_view separators) {
    const std::string& donor = random.pick(corpus);
    const Span piece = anyPiece(donor, separators);
    return donor.substr(piece.start, piece.size);
}

void Mutator::replaceNumber(std::string& input) {
    constexpr int mostTries = 30;
    // A text may hold no number at all, so the search gives up after 30 tries and leaves the input
    // as it was.
    for (int tries = 0; tries < mostTries; ++tries) {
        const Span field = anyPiece(input, fieldEnds);
        if (!isNumber(std::string_view{input}.substr(field.start, field.size))) continue;
        const std::string small = std::to_string(random.integer(-2, 12));
        input.replace(field.start, field.size, random.chance(0.7f) ? random.pick(edgeNumbers) : small);
        return;
    }
}

void Mutator::replaceField(std::string& input) {
    const Span field = anyPiece(input, fieldEnds);
    input.replace(field.start, field.size, borrowed(fieldEnds));
}

void Mutator::replaceValue(std::string& input) {
    const Span value = anyPiece(input, valueEnds);
    input.replace(value.start, value.size, borrowed(valueEnds));
}

void Mutator::replaceLine(std::string& input) {
    const Span line = anyPiece(input, lineEnds);
    // The line's newline stays, so the empty replacement leaves a blank line.
    input.replace(line.start, line.size, random.chance(0.5f) ? borrowed(lineEnds) : "");
}

void Mutator::insertLine(std::string& input) {
    const Span line = anyPiece(input, lineEnds);
    input.insert(line.start, borrowed(lineEnds) + '\n');
}

void Mutator::insertOddText(std::string& input) {
    const Span field = anyPiece(input, fieldEnds);
    const std::string_view odd = random.pick(oddTexts);
    // A size of zero puts the odd text in front of the field and keeps the field.
    input.replace(field.start, random.chance(0.5f) ? field.size : 0, odd);
}

/// With its separator, which makes long lists and deep nests.
void Mutator::repeatField(std::string& input) {
    const Span field = anyPiece(input, fieldEnds);
    // At the end of the text substr() stops short, so a last field is repeated without a
    // separator. For field "1" in "1~2" the piece is "1~", and two copies make "1~1~1~2".
    const std::string piece = input.substr(field.start, field.size + 1);
    std::string copies;
    // Now and then the exponent may reach 16, or 65,536 copies; the size test stops the growth
    // soon after the limit.
    for (int count = 1 << random.integer(0, random.chance(0.05f) ? 16 : 3); count > 0; --count)
        if (copies.size() < largestInput) copies += piece;
    input.insert(field.start, copies);
}

void Mutator::changeByte(std::string& input) {
    const std::size_t place = anyPlace(input);
    input.replace(place, 1, 1, char(random.bits()));
}

void Mutator::changeFloat(std::string& input) {
    const std::size_t place = anyPlace(input);
    // Copies the raw bytes of the float to any offset, aligned or not. Near the end fewer bytes
    // are left to overwrite, and the input grows.
    input.replace(place, sizeof(float), reinterpret_cast<const char*>(&random.pick(edgeFloats)), sizeof(float));
}

void Mutator::cut(std::string& input) {
    const std::size_t place = anyPlace(input);
    input.erase(place, random.chance(0.1f) ? input.npos : random.integer(1, 9));
}

}  // namespace taltrove::stress
