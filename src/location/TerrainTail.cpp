/*
 * Writes and reads the binary end of a location file: two sections, heights and then weights, each
 * led by a run of separator bytes. The sizes are not in the binary part but in the text, so
 * QdTerrainIO's store must hold the text of the same file before fits or parse is called. Both go
 * through layoutOf, which checks the named sizes against the bytes at hold before any grid is
 * built.
 */
#include "location/TerrainTail.h"

#include <bit>
#include <cstring>

#include "engine/terrain/Terrain.h"
#include "location/QdFile.h"
#include "location/QdTerrainIO.h"

namespace taltrove {
namespace {

static_assert(std::endian::native == std::endian::little, "the tail's floats are copied as they lie in memory");
// Lets whole grids of Vec4 be written as bare floats, with no padding between cells.
static_assert(sizeof(Vec4) == TerrainData::maxLayers * sizeof(float));

constexpr const char* heightResolutionKey = "TerrainData_heightmapResolution";
constexpr const char* weightHeightKey = "TerrainData_alphamapHeight";
constexpr const char* weightWidthKey = "TerrainData_alphamapWidth";
constexpr const char* layerCountKey = "TerrainData_alphamapLayers";

constexpr char separatorByte = '\xAA';
constexpr std::size_t separatorSize = QdFile::numBinSepar;
constexpr int fewestCells = 16;
constexpr int mostCells = 2048;

bool isCellCount(int cells) {
    return cells >= fewestCells && cells <= mostCells;
}

template <class Cell>
void appendSection(const Grid<Cell>& grid, std::string& contents) {
    contents.append(separatorSize, separatorByte);
    contents.append(reinterpret_cast<const char*>(grid.values().data()), grid.values().size_bytes());
}

// The size_t from sizeof leads the product, so it is not computed in int. A resolution of 513 with
// one float per cell takes 1,052,676 bytes after the separator.
std::size_t sectionSize(int resolution, int floatsPerCell) {
    return separatorSize + sizeof(float) * floatsPerCell * resolution * resolution;
}

// Does no bounds check of its own, so the section must have passed layoutOf. With fewer than four
// floats per cell, the remaining weights stay 0.
template <class Cell>
Grid<Cell> parseSection(std::string_view section, int resolution, int floatsPerCell) {
    Grid<Cell> grid(resolution, Cell(0));
    const char* source = section.data() + separatorSize;
    for (Cell& cell : grid.values()) {
        // Copied bytewise because the text buffer need not be aligned for floats.
        std::memcpy(static_cast<void*>(&cell), source, floatsPerCell * sizeof(float));
        source += floatsPerCell * sizeof(float);
    }
    return grid;
}

// Carries over the size and the kinds of layers, grass and trees, but neither heights nor weights,
// which applyTo sets straight afterwards.
std::shared_ptr<TerrainData> withResolutions(const TerrainData& land, int heightResolution, int weightResolution) {
    auto resized = std::make_shared<TerrainData>(land.size(), heightResolution, weightResolution);
    resized->layers = land.layers;
    resized->grassKinds = land.grassKinds;
    resized->treeKinds = land.treeKinds;
    return resized;
}

}  // namespace

void TerrainTail::writeKeys(const TerrainData& land) {
    QdTerrainIO::SetInt(heightResolutionKey, land.heightResolution());
    QdTerrainIO::SetInt(weightHeightKey, land.weightResolution());
    QdTerrainIO::SetInt(weightWidthKey, land.weightResolution());
    QdTerrainIO::SetInt(layerCountKey, TerrainData::maxLayers);
    QdTerrainIO::SetString("BinaryPart", std::string(QdFile::numBinSepar, QdFile::binCharSepar));
}

void TerrainTail::append(const TerrainData& land, std::string& contents) {
    appendSection(land.heights(), contents);
    appendSection(land.weights(), contents);
}

namespace {

struct Layout {
    int resolution, width, layers;
};

std::optional<Layout> layoutOf(std::size_t bytes) {
    const int resolution = QdTerrainIO::GetInt(heightResolutionKey, TerrainTail::generatedHeightResolution);
    const int width = QdTerrainIO::GetInt(weightWidthKey, TerrainTail::generatedWeightResolution);
    const int height = QdTerrainIO::GetInt(weightHeightKey, TerrainTail::generatedWeightResolution);
    const int layers = QdTerrainIO::GetInt(layerCountKey, TerrainData::maxLayers);
    // The height map has one more point than cells, and the cells must be a power of two from 16
    // to 2048: 513 passes, 500 does not. Testing for less than 1 first keeps the subtraction from
    // overflowing on the smallest int.
    if (resolution < 1 || !isCellCount(resolution - 1) || !std::has_single_bit(unsigned(resolution - 1)))
        return std::nullopt;
    if (width != height || !isCellCount(width) || layers < 1 || layers > TerrainData::maxLayers) return std::nullopt;
    // Bytes beyond the two sections are accepted and ignored.
    if (bytes < sectionSize(resolution, 1) + sectionSize(width, layers)) return std::nullopt;
    return Layout{resolution, width, layers};
}

}  // namespace

bool TerrainTail::fits(std::string_view bytes) {
    return layoutOf(bytes.size()).has_value();
}

std::optional<TerrainTail> TerrainTail::parse(std::string_view bytes) {
    const std::optional<Layout> layout = layoutOf(bytes.size());
    if (!layout) return std::nullopt;
    const auto [resolution, width, layers] = *layout;
    // The weights start right after the heights section, whose length depends on the resolution
    // just checked.
    return TerrainTail{parseSection<float>(bytes, resolution, 1),
                       parseSection<Vec4>(bytes.substr(sectionSize(resolution, 1)), width, layers)};
}

void TerrainTail::applyTo(Terrain& terrain) const {
    const TerrainData& land = *terrain.data;
    if (land.heightResolution() != heights.resolution() || land.weightResolution() != weights.resolution())
        terrain.data = withResolutions(land, heights.resolution(), weights.resolution());
    terrain.data->setHeights(heights);
    terrain.data->setWeights(weights);
}

}  // namespace taltrove
