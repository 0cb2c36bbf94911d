#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace taltrove {

class QdFile;

/// Where "back" leads: a scene, and the base location file that was current when it was left.
struct QDSceenRet {
    std::string retSceen;
    bool isMainMenu = false;
    std::shared_ptr<QdFile> baseFile;
};

/// Opens scenes by name and gives every screen its way back.
class QdSceenRetSteck {
public:
    static inline std::vector<QDSceenRet> retScreens;

    /// Opens a scene; with `isAdd`, "back" returns to the present one.
    static void LoadScene(const std::string& name, bool isAdd = true);
    /// Goes back one scene, or to the start menu when there is none to go back to.
    static void LoadReturn();
    static void ReLoadScene();

    static void Add(const std::string& name);
    static void Add(QDSceenRet entry);
    static void Clear() { retScreens.clear(); }
    static int Count() { return static_cast<int>(retScreens.size()); }
    static std::optional<QDSceenRet> getLast(bool isRemove);
};

}  // namespace taltrove
