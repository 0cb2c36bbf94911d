#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "location/FileOutcome.h"
#include "location/QdFilesType.h"

namespace taltrove {

class QdRule;

/// One game file, named "<terrain>~<name>~.<extension>": where it lies, what its header says and how lists show it.
class QdFile {
public:
    /// The text part of a location file ends with this many of this character when a binary tail follows.
    static constexpr int numBinSepar = 21;
    static constexpr char binCharSepar = '#';
    /// Far beyond any real file; a larger one is refused before it can exhaust the memory.
    static constexpr std::size_t largestFile = std::size_t{256} << 20;

    std::string name;        ///< As the player gave it.
    std::string nameLocale;  ///< A built-in file's display name.
    std::string baseName;    ///< For a game save: the name of its location.
    std::string orderKey;
    std::string FileName;
    std::string path;  ///< The folder. Empty it after changing type, sub-category or parent to have it derived anew.
    QdFilesType type = QdFilesType::Locations;
    std::shared_ptr<QdFile> ParentFile;  ///< For a game save: its location.
    QdFileSubCateogory SubType = QdFileSubCateogory::Dft;
    QdFilesType typeSave = QdFilesType::None;  ///< The type that saving gives the file; None keeps it.
    bool isNotDel = true;
    bool isSave = false;
    int version = -1;
    int GameLevel = -1;  ///< -1 when the file is not a level.
    std::shared_ptr<QdRule> curRule;
    bool isMayUse = true;  ///< False for a locked level. The editor never locks the player's own.
    std::string Terrain;
    int retIndex = 0;             ///< Where a list's search last found the file.
    std::size_t numInString = 0;  ///< Offset of the binary tail, set by `LoadStringPart`.
    bool isLoadInfo = false;

    QdFile() = default;
    QdFile(const std::string& pFullFileName, QdFilesType pType);
    QdFile(const std::string& pFileName, QdFilesType pType, QdFileSubCateogory pSubType);
    QdFile(const QdFile&) = default;
    QdFile& operator=(const QdFile&) = default;
    virtual ~QdFile() = default;

    // Names and paths

    /// Bytes of a name, which leave room in a file name of 255 for the terrain, a copy's number, the separators and the
    /// extension (checked where copies are numbered).
    static constexpr std::size_t longestName = 200;

    /// The one check of a name that goes into a path: refuses "", ".", "..", a name longer than `longestName`, and
    /// "/", "~" or a control character.
    static bool isValidName(std::string_view name);
    /// Why `isValidName` refuses a name; none for a valid one.
    static FileRefusal refusalOfName(std::string_view name);
    /// What to tell the player of a name that `isValidName` refuses; empty for a valid one.
    static std::string refusalOf(std::string_view name);
    /// The name followed by "_(number)", with as much of its end cut, on a character's boundary, as keeps it within
    /// `longestName`.
    static std::string numberedName(std::string_view name, int number);
    /// The path behind a "file:" address, percent-decoded; any other text unchanged.
    static std::string sripFilePath(std::string_view pFilePath);

    void ParseFullFileName(const std::string& pFullFileName);
    void ParseFileName();
    /// Reads a list entry "<terrain>~<name>~<display name>".
    void Parse(std::string_view ListFileName);
    void MakeFileName();
    void setTerrain(const std::string& nTerrain);
    /// Derives and creates the folder when `path` is empty. Empty for a save whose location has a refused name.
    std::string getFullFileName();
    /// Whether `Terrain` names a scene that can be opened.
    bool hasKnownTerrain() const;

    // Reading and writing. Every write is atomic, and returns false with the old file intact when it fails.

    /// The whole file; empty when it cannot be read.
    std::string Load();
    static std::string Load(const std::string& fileName);
    /// The file up to and including the separator before a binary tail; empty when it cannot be read or the text is
    /// longer than any location's.
    std::string LoadStringPart();
    /// The start of the text part, as far as a header can reach: all that a list needs.
    std::string LoadHeader();
    /// The bytes after the text part that `LoadStringPart` last read.
    std::string LoadBinaryPart();
    /// What `LoadStringPart` would read of a file of this content.
    static std::string textPartOf(std::string_view content);
    /// What `LoadBinaryPart` would read of a file of this content: the bytes after the line of the separator.
    static std::string_view tailOf(std::string_view content);
    [[nodiscard]] FileOutcome Save(const std::string& terrainName, const std::string& newName,
                                   std::string_view contents);
    [[nodiscard]] FileOutcome Save(std::string_view contents);

    // Header, display and order

    /// Reads version, terrain, level and rule, once. `isLoadInfo` stays false for an empty or unreadable file.
    void loadInfo();
    /// The same from the file's content at hand, which is not read again.
    void loadInfo(std::string_view content);
    void makeOrderKey();
    void setNotDel();
    std::string getListName() const;
    /// The description that the received-file screen shows.
    std::string getInfo() const;
    virtual bool Equals(const QdFile* other) const;
    virtual int CompareTo(const QdFile* other) const;

    /// Hands the file to the player's mail program. Returns the error text, empty on success; a failure that shows only
    /// later goes to the message box.
    [[nodiscard]] std::string Share();

private:
    void loadInfoFrom(const std::string& header);
    bool readHeader(std::string header);
};

}  // namespace taltrove
