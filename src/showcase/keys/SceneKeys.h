#pragma once

#include <string>
#include "engine/input/Key.h"
#include "showcase/Switching.h"

namespace taltrove {

class AlterRange;
class Toggle;

struct keyListStruct {
    std::string keyName;  ///< Of an input button.
    ComponentList behaviour = {};
    ObjectList sceneObjects = {};
};

/// Each entry's button flips its components and objects.
class ToggleKey : public Component {
public:
    std::vector<keyListStruct> keyList;

private:
    void onFrame() override;
};

/// Switches the two kinds of reflection. Each button works the kind that the other is named after.
class ToggleReflections : public Component {
public:
    bool useSsrr = false, usePlanar = false;
    Handle<Component> ssrr;
    Handle<SceneObject> planarReflection;

    void Run();

private:
    void onStart() override { Run(); }
    void onFrame() override;
};

/// While it is enabled, the lights of its groups cast no shadows.
class ToggleShadows : public Component {
public:
    std::vector<Handle<AlterRange>> alterRanges;
    bool debug = false;

    void Run();

private:
    void onEnable() override { Run(); }
    void onDisable() override { Run(); }
};

/// A digit key flips the toggle on its object.
class ToggleWithKey : public Component {
public:
    bool debug = false;
    int theKey = 0;
    bool requireModifier = false;
    Key modifier = Key::LeftAlt;

private:
    void onWake() override;
    void onFrame() override;

    Handle<Toggle> toggle;
};

/// P flips the components that decide whether the mouse turns the view.
class DisableMouse : public Component {
public:
    Handle<Component> mouse, fps;

private:
    void onFrame() override;
};

}  // namespace taltrove
