#pragma once

#include <vector>

#include "engine/physics/Contact.h"

namespace taltrove::physics {

/// Remembers what is inside which trigger.
class Triggers {
public:
    /// Appends a contact, as the trigger sees it, for each collider that has entered one since the last call.
    void findEntries(std::vector<Contact>& contacts);

private:
    struct Visit {
        Handle<Collider> trigger, guest;
    };

    std::vector<Visit> visits;
};

}  // namespace taltrove::physics
