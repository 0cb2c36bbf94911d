#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace taltrove {

/// Ready-made settings of a turret, pop-up target or carousel, which the editor steps through. Each is a packaged
/// file of lines "<component>=<its save string>".
class QdPreset : public Component {
public:
    std::vector<int> presetsList;
    int curPresetNumInList = 0;

    /// Each gives a preset's number, or -1 when there are none. Stepping wraps at both ends.
    int getNextPresetNum();
    int getPrevPresetNum();
    int getCurPresetNum();
    void ValidataPresetNum();

    void usePreset(int number);
    /// Describes the object's present settings.
    std::string getPresetAnnotation() const;

    std::string LoadFile(int number) const { return LoadFile(object(), number); }
    static std::string LoadFile(const SceneObject& gObj, int number);
    /// Empty for an object that was made from no template.
    static std::string getFileName(const SceneObject& gObj, int number);

    std::string ToSaveString() const;
    void SetFromSaveString(const std::string& saveStr);

private:
    int stepBy(int steps);
};

}  // namespace taltrove
