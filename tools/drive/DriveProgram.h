#pragma once

namespace taltrove {

/// The whole of `taltrove-drive`: plays the script on standard input, and returns the exit code.
int driveFromStandardInput(int argc, char** argv);

}  // namespace taltrove
