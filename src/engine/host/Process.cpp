/*
 * Builds the null-ended arrays and the file actions that posix_spawnp takes, and returns the
 * child's id without waiting for it. Reaping the child is left to the caller.
 */
#include "engine/host/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

namespace taltrove {

std::optional<pid_t> spawn(const std::vector<std::string>& command, const Streams& streams,
                           const std::vector<std::string>& variables) {
    if (command.empty()) return std::nullopt;
    std::vector<char*> arguments;
    for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    std::vector<char*> environment;
    // These come first because getenv takes the first match, so a name given here outranks the
    // inherited one.
    for (const std::string& variable : variables) environment.push_back(const_cast<char*>(variable.c_str()));
    for (char** variable = environ; *variable; ++variable) environment.push_back(*variable);
    environment.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, streams.input.c_str(), O_RDONLY, 0);
    const auto direct = [&](int stream, int to, const Path& file) {
        if (to >= 0)
            posix_spawn_file_actions_adddup2(&actions, to, stream);
        else
            posix_spawn_file_actions_addopen(&actions, stream, file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    };
    direct(STDOUT_FILENO, streams.outputTo, streams.output);
    // The actions run in the order they were added, so errorsTo = 1 means the child's new standard
    // output, not this process's.
    direct(STDERR_FILENO, streams.errorsTo, streams.errors);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? std::optional{child} : std::nullopt;
}

}  // namespace taltrove
