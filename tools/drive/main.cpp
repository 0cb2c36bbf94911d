/*
 * Passes the command line on and returns the program's exit status.
 */
#include "drive/DriveProgram.h"

int main(int argc, char** argv) {
    return taltrove::driveFromStandardInput(argc, argv);
}
