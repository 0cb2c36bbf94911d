/*
 * Maps the reader names used on the command line to the functions that build them; a new reader
 * needs its entry here to be listed and made.
 */
#include "stress/fuzz/Reader.h"

#include <map>

namespace taltrove::stress {
namespace {

const std::map<std::string, std::unique_ptr<Reader> (*)(Session&)> makers = {
    {"location", makeLocationReader}, {"header", makeHeaderReader}, {"tail", makeTailReader}, {"maze", makeMazeReader},
    {"settings", makeSettingsReader}, {"preset", makePresetReader}, {"name", makeNameReader},
};

}  // namespace

std::vector<std::string> Reader::names() {
    std::vector<std::string> all;
    for (const auto& [name, maker] : makers) all.push_back(name);
    return all;
}

std::unique_ptr<Reader> Reader::make(const std::string& name, Session& session) {
    // An unknown name throws std::out_of_range.
    return makers.at(name)(session);
}

}  // namespace taltrove::stress
