#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace taltrove {

/// Opens the received-file screen when another program has handed a file over. Only menu scenes carry one: elsewhere
/// there may be unsaved work, and the file waits.
class Qd_Activity : public Component {
public:
    /// The address of the waiting file; empty when there is none.
    static std::string getMediaUri();
    static void clearMediaUri();
    static void isReciveActivity();

private:
    void onStart() override;
    void onFrame() override;
};

}  // namespace taltrove
