/*
 * Hands the arguments to the benchmark runner and returns its exit code.
 */
#include "bench/Bench.h"

int main(int argc, char** argv) {
    return taltrove::bench::runAll(argc, argv);
}
