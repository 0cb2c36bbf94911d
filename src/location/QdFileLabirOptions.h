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
    /// A setup takes a few hundred bytes. A file longer than this is none, and is not read further.
    static constexpr std::size_t longestSetup = 16'384;

    // The maze form's choices. A setup's sizes are brought within them when it is read, so that no setup builds
    // walls that a location refuses.
    static constexpr float sizeStep = 0.25f;  ///< Scale and thickness: choice k is k + 1 steps.
    static constexpr int scaleChoices = 8, wallWidthChoices = 6;
    static constexpr int lowestWall = 1, highestWall = 6;
    static constexpr int narrowestWay = 3, widestWay = 8;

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
    /// The type is always LibirintPreset, an unknown terrain becomes "Labir01", and sizes that no choice of the
    /// form gives become the nearest one that does.
    static std::shared_ptr<QdFileLabirOptions> fromJson(std::string_view json);
    /// What the game makes of a setup file of this content, or why it refuses it: it must hold a key of a setup,
    /// and `fromJson` must take it. Opening a file asks this, and so does receiving one.
    static Opened<std::shared_ptr<QdFileLabirOptions>> examine(std::string_view content);
    /// `examine` of the file's whole content, or why it cannot be read.
    static Opened<std::shared_ptr<QdFileLabirOptions>> load(QdFile& file);
    std::string toJson() const;
    /// Whether the text is a JSON object that holds a key of a maze setup.
    static bool hasSetupKeys(std::string_view json);

    /// Width and length lie in 1..`maxCells` and every size is positive.
    bool isBuildable() const;

    /// Writes the setup among the player's own; fails when the name is refused or the write fails.
    [[nodiscard]] FileOutcome Save();
};

}  // namespace taltrove
