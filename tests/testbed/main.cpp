#include <string_view>
#include <vector>

#include "drive/DriveProgram.h"
#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "testbed/Testbed.h"

/// Shows the engine's test scene in a window, or with "drive" and the driver's options plays a script on it.
int main(int argc, char** argv) {
    using namespace taltrove;
    Scenes::define(testbed::sceneName, testbed::build);

    if (argc > 1 && std::string_view(argv[1]) == "drive") {
        std::string sceneOption = std::string("--scene=") + testbed::sceneName;
        argv[1] = sceneOption.data();
        return driveFromStandardInput(argc, argv);
    }
    Engine engine({"Taltrove testbed", {1280, 720}, false, false});
    Scenes::load(testbed::sceneName);
    engine.run();
}
