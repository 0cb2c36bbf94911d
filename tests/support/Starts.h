#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "drive/ScratchFolder.h"
#include "engine/host/Files.h"

namespace taltrove {

/// Another start of the game, as a player (or another account) would make it: `taltrove-drive` beside the test program,
/// with its script from `script` ("/dev/null" for none) and its standard error into a file of its own. Another account
/// starts a copy of it in a folder of its own, which goes with this object.
class Start {
public:
    Start(const std::vector<std::string>& arguments, const Path& errors, const Path& script = "/dev/null",
          std::optional<uid_t> account = std::nullopt);
    Start(const Start&) = delete;
    ~Start();

    /// Its exit code, once it has ended; -1 when it was killed or never started.
    int finish();
    std::string errors() const;
    bool hasEnded();
    pid_t pid() const { return id; }

private:
    pid_t id = -1;
    std::optional<int> exitCode;
    const Path errorFile;
    std::unique_ptr<ScratchFolder> programFolder;
};

/// An account of its own, made for the test and removed after it. Only root can make one.
class OtherAccount {
public:
    /// None, with the reason in `why`, where this process is not root.
    static std::optional<OtherAccount> make(std::string& why);
    OtherAccount(OtherAccount&& other) noexcept;
    ~OtherAccount();

    std::string name;
    uid_t uid = 0;
    gid_t gid = 0;

private:
    OtherAccount() = default;
};

/// For a test that needs root: where this process is not, runs the current test again as root through sudo, as far as
/// sudo allows that without asking for a password (./test asks for it once, on a terminal), and gives its exit code;
/// none, with what sudo said in `whyNot`, where it would ask.
std::optional<int> rerunAsRoot(std::string& whyNot);

/// Opens a test that needs root. Where this process is not root, the test runs again as root through sudo and this run
/// ends with its result; where sudo would ask for a password, it is skipped, saying `why` it needs root, and never
/// waits for one.
#define TALTROVE_AS_ROOT_OR_SKIP(why)                                                                      \
    if (::geteuid() != 0) {                                                                                \
        std::string whyNotAsRoot;                                                                          \
        const std::optional<int> asRoot = ::taltrove::rerunAsRoot(whyNotAsRoot);                           \
        if (!asRoot) GTEST_SKIP() << (why) << "; this is not root, and sudo -n refused: " << whyNotAsRoot; \
        EXPECT_EQ(*asRoot, 0) << "failed as root";                                                         \
        return;                                                                                            \
    }

/// Runs `work` in a child process under `account`; true when it returned true.
bool asAccount(const OtherAccount& account, const std::function<bool()>& work);

}  // namespace taltrove
