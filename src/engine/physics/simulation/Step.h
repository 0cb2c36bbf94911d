#pragma once

#include <vector>

#include "engine/physics/Contact.h"

namespace taltrove::physics {

/// Moves the awake bodies, wakes what they touch and puts to sleep what has come to rest.
/// Returns the collisions that began, each as one of its two sides sees it.
std::vector<Contact> stepBodies(float seconds);

}  // namespace taltrove::physics
