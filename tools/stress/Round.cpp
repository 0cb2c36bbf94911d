/*
 * Ends a round by work done or by steady time since the program's static initialization, whichever
 * comes first.
 */
#include "stress/Round.h"

#include <chrono>

namespace taltrove::stress {
namespace {

const auto processStart = std::chrono::steady_clock::now();

}  // namespace

bool Round::isOverAfter(double done) const {
    return done >= count || std::chrono::steady_clock::now() - processStart >= std::chrono::seconds{mostSeconds};
}

}  // namespace taltrove::stress
