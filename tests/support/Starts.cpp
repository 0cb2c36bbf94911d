#include "support/Starts.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/host/Process.h"

namespace taltrove {
namespace {

/// A copy of the program `drive` and of the files that ship with it, in `folder`, which every account may enter: one
/// that starts it as another account may not enter the player's home, where the build is.
Path copyForAnyAccount(const Path& drive, const Path& folder) {
    // The program finds those files in share/taltrove beside its own folder.
    const Path program = folder / "bin" / drive.filename();
    std::filesystem::create_directories(program.parent_path());
    std::filesystem::copy_file(drive, program);
    std::filesystem::copy(drive.parent_path().parent_path() / "share", folder / "share",
                          std::filesystem::copy_options::recursive);
    std::filesystem::permissions(folder, std::filesystem::perms{0755});
    return program;
}

}  // namespace

Start::Start(const std::vector<std::string>& arguments, const Path& errors, const Path& script,
             std::optional<uid_t> account)
    : errorFile(errors) {
    Path drive = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "taltrove-drive";
    // Its group, which the new process takes on too.
    std::optional<gid_t> group;
    if (account) {
        if (const passwd* entry = getpwuid(*account)) group = entry->pw_gid;
        programFolder = std::make_unique<ScratchFolder>();
        drive = copyForAnyAccount(drive, programFolder->path);
    }
    // Another account is taken on by a program of the system's, so that nothing runs between the fork and the exec.
    std::vector<std::string> words;
    if (account) {
        if (!group) return;
        words = {
            "setpriv", fmt::format("--reuid={}", *account), fmt::format("--regid={}", *group), "--clear-groups", "env",
            "-C",      programFolder->path.native()};
    }
    words.push_back(drive.native());
    words.insert(words.end(), arguments.begin(), arguments.end());
    Streams streams;
    streams.input = script;
    streams.errors = errors;
    id = spawn(words, streams).value_or(-1);
}

Start::~Start() {
    if (id > 0 && !exitCode) {
        kill(id, SIGKILL);
        finish();
    }
}

bool Start::hasEnded() {
    if (exitCode || id <= 0) return true;
    int status = 0;
    if (waitpid(id, &status, WNOHANG) != id) return false;
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return true;
}

int Start::finish() {
    if (id <= 0) return -1;
    if (!exitCode) {
        int status = 0;
        waitpid(id, &status, 0);
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return *exitCode;
}

std::string Start::errors() const {
    return Files::read(errorFile).value_or("");
}

std::optional<OtherAccount> OtherAccount::make(std::string& why) {
    if (geteuid() != 0) {
        why = "another account can only be made as root";
        return std::nullopt;
    }
    OtherAccount account;
    static int made = 0;
    account.name = fmt::format("tt{}-{}", getpid(), made++);
    if (std::system(fmt::format("useradd -M -N -s /usr/sbin/nologin {} >/dev/null 2>&1", account.name).c_str()) != 0) {
        why = "useradd failed";
        return std::nullopt;
    }
    const passwd* entry = getpwnam(account.name.c_str());
    if (!entry) {
        why = "the new account cannot be found";
        std::system(fmt::format("userdel {} >/dev/null 2>&1", account.name).c_str());
        return std::nullopt;
    }
    account.uid = entry->pw_uid;
    account.gid = entry->pw_gid;
    return account;
}

OtherAccount::OtherAccount(OtherAccount&& other) noexcept
    : name(std::exchange(other.name, {})), uid(other.uid), gid(other.gid) {}

OtherAccount::~OtherAccount() {
    if (!name.empty()) std::system(fmt::format("userdel {} >/dev/null 2>&1", name).c_str());
}

std::optional<int> rerunAsRoot(std::string& whyNot) {
    // -n: where sudo would ask for a password, it says so and fails at once.
    FILE* const asked = ::popen("sudo -n true 2>&1", "r");
    if (!asked) {
        whyNot = std::strerror(errno);
        return std::nullopt;
    }
    std::string said(256, '\0');
    said.resize(std::fread(said.data(), 1, said.size(), asked));
    if (::pclose(asked) != 0) {
        whyNot = said.empty() ? "it failed" : said.substr(0, said.find('\n'));
        return std::nullopt;
    }
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").native();
    const int status = std::system(
        fmt::format("sudo -n -E '{}' --gtest_filter='{}.{}'", program, test.test_suite_name(), test.name()).c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool asAccount(const OtherAccount& account, const std::function<bool()>& work) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(account.gid) != 0 || setuid(account.uid) != 0) _exit(125);
        _exit(work() ? 0 : 1);
    }
    int status = 1;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace taltrove
