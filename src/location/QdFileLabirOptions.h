#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "location/QdFile.h"

namespace taltrove {

/// A maze setup, stored as one line of JSON.
class QdFileLabirOptions : public QdFile {
public:
    static constexpr int maxCells = 40;  ///< Along either side.

    int LabirWidht = 6;  ///< Cells.
    int LabirLeng = 6;   ///< Cells.
    float LabirScale = 1;
    float WallWidht = 1;
    int WallHieght = 2;
    int WayWidht = 3;
    int iMaterial = 0;

    QdFileLabirOptions();
    explicit QdFileLabirOptions(const std::string& terrainName);

    /// Null when the text is no JSON object, a value has the wrong type, or the setup is not `isBuildable`.
    /// The type is always LibirintPreset, and an unknown terrain becomes "Labir01".
    static std::shared_ptr<QdFileLabirOptions> fromJson(std::string_view json);
    std::string toJson() const;

    /// Width and length lie in 1..`maxCells` and every size is positive.
    bool isBuildable() const;

    /// Writes the setup among the player's own; false when the name is refused or the write fails.
    [[nodiscard]] bool Save();
};

}  // namespace taltrove
