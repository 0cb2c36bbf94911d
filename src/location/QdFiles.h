#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/Files.h"
#include "location/QdFile.h"

namespace taltrove {

struct Sprite;

/// The sorted list of the game files of one type and sub-category, or of the saves of one location. Its static side
/// knows the folders and the built-in files, and copies and deletes.
class QdFiles {
public:
    using List = std::vector<std::shared_ptr<QdFile>>;

    static constexpr const char* DirLocations = "Locations";
    static constexpr const char* DirLocationsLVL = "Levels";
    static constexpr const char* DirTemplate = "Templates";
    static constexpr const char* DirSaveGame = "Save";
    static constexpr const char* DirSaveLabir = "Labirint";
    static constexpr const char* DirHelp = "help";
    static constexpr const char* DirDft = "Dft";
    static constexpr const char* DirUser = "User";
    static constexpr const char* DirFriend = "Friend";
    static constexpr const char* DirFamiliar = "Familiar";
    static constexpr const char* typeFileLocations = "kvsavlocat";
    static constexpr const char* typeFileLvl = "kvsavlvl";
    static constexpr const char* typeFileTemplate = "kvsavtempl";
    static constexpr const char* typeFileSaveGame = "kvsavgame";
    static constexpr const char* typeFileLabir = "kvsavlabir";

    /// The packaged files, filled by `initMetadate`.
    static inline List LvlFilesName, LocationFilesName, TemplateFilesName, LabirintFilesName, HelpFilesName;
    static inline bool isMetadataInit = false;

    std::shared_ptr<Sprite> DftItemSprite;
    std::shared_ptr<QdFile> ParentFile;  ///< For a list of saves: their location.
    List FileList;
    QdFilesType type;
    QdFileSubCateogory SubType;

    explicit QdFiles(QdFilesType Type, QdFileSubCateogory pSubType = QdFileSubCateogory::Dft);

    // Filling

    void load();
    void load(const std::string& pCurPath);
    /// Lists the saves of a location: those in its folder that stand on its terrain.
    void load(const std::shared_ptr<QdFile>& pParentFile);
    void Add(const std::filesystem::path& fullFileName);
    void Add(const std::string& ListFileName);
    void Add(std::shared_ptr<QdFile> file);
    void Clear() { FileList.clear(); }
    void sort();

    // Lookups; an index outside the list gives null, "" or false

    int Count() const { return static_cast<int>(FileList.size()); }
    std::shared_ptr<QdFile> getQdFile(int Index) const;
    std::string getTitle(int indexNum) const;
    bool getNoDel(int indexNum) const;
    std::shared_ptr<Sprite> getIconSprite(int /*indexNum*/) const { return DftItemSprite; }
    int getCount(std::string_view terrainName) const;
    int getCount(std::string_view terrainName, std::string_view baseName) const;
    /// The first file of that terrain at or after `startIndex`; its `retIndex` tells where it was found.
    std::shared_ptr<QdFile> getForTerrain(std::string_view sTerrain, int startIndex) const;
    std::shared_ptr<QdFile> getForTerrain(std::string_view sTerrain, std::string_view baseName, int startIndex) const;
    std::shared_ptr<QdFile> getNextLvl(int curLevel) const;

    // Folders and extensions

    static std::string getDir(QdFilesType pType);
    static std::string getSubDir(QdFileSubCateogory pSubType);
    static std::string getTypeFile(QdFilesType pType);
    static QdFilesType getTypeFile(std::string_view fileName);
    static std::string getPath(QdFilesType pType);
    static std::string getPath(QdFilesType pType, QdFileSubCateogory pSubType);
    /// The saves folder of a location; empty when `ParentName` is a refused name.
    static std::string getPath(QdFilesType pType, QdFilesType pParentType, QdFileSubCateogory pSubType,
                               const std::string& ParentName);
    static bool MakeDir(const std::string& srcPath);

    // Built-in files

    static void initMetadate();
    static const List& getFileList(QdFilesType pType);
    static void addInFileList(List& curList, QdFilesType pType, const std::string& fileName, int version);
    /// What installing the packaged files did: false when any of them failed, which it names, with why the first
    /// of them failed, as far as that is known.
    struct Installation {
        bool isComplete = true;
        std::vector<std::string> notInstalled;
        Files::Failure because = Files::Failure::none;

        explicit operator bool() const { return isComplete; }
        void add(Installation other);
    };
    /// Installs the packaged files that are missing or outdated.
    Installation InitDir() const;
    bool isNeadUpdate(const QdFile& newFile, const std::string& oldFileName) const;

    // Copying, deleting and sharing

    /// Copies without overwriting.
    static bool copy(const std::string& srcFileName, const std::string& trgFileName);
    /// Files a received file under its type and sub-category, numbering its name when that is taken.
    [[nodiscard]] static FileOutcome copy(QdFile& extFile);
    /// The same with the file's content, as it was read once to be examined: what is filed is what was examined.
    [[nodiscard]] static FileOutcome copy(QdFile& extFile, std::string_view content);
    /// Deletes a file and, with a location or level, its saves. False when the file is still there.
    static bool Delete(const QdFile& delFile);
    static std::string getTextForShare(QdFilesType pType);
    static std::string getSubjectForShare(QdFilesType pType);
};

}  // namespace taltrove
