#pragma once

#include <memory>
#include <string>
#include <vector>

#include "stress/Session.h"

namespace taltrove::stress {

/// One way in which outside data gets into the game.
class Reader {
public:
    static std::vector<std::string> names();
    static std::unique_ptr<Reader> make(const std::string& name, Session& session);

    explicit Reader(Session& session) : session(session), driver(session.driver) {}
    virtual ~Reader() = default;

    /// Sound inputs, as the game itself writes them.
    virtual std::vector<std::string> samples() = 0;
    /// Opens the scene in which `read` works.
    virtual void prepare() = 0;
    /// The quick part, for every input. False when the game refuses it.
    virtual bool read(const std::string& input) = 0;
    /// The slow part, for some of those that were just read: the scenes in which a player would meet the data.
    virtual void play(const std::string& input) = 0;

protected:
    Session& session;
    Driver& driver;
};

std::unique_ptr<Reader> makeLocationReader(Session& session);
std::unique_ptr<Reader> makeHeaderReader(Session& session);
std::unique_ptr<Reader> makeTailReader(Session& session);
std::unique_ptr<Reader> makeMazeReader(Session& session);
std::unique_ptr<Reader> makePresetReader(Session& session);
std::unique_ptr<Reader> makeSettingsReader(Session& session);
std::unique_ptr<Reader> makeNameReader(Session& session);

}  // namespace taltrove::stress
