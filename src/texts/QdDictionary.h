#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "editor/Qd_CategoryType.h"
#include "location/QdFilesType.h"
#include "texts/TextIds.h"

namespace taltrove {

/// One interface language. What it doesn't know reads as its `INF_UNONE` text, unless a lookup says otherwise.
class QdDictionary {
public:
    using Texts = std::vector<std::string>;

    virtual ~QdDictionary() = default;

    /// Before the first lookup.
    virtual void initDictionary() = 0;
    virtual void setObjNames() = 0;
    virtual void setMatNames() = 0;

    virtual const std::string& getInfoString(IDsInfo IDString) const = 0;
    virtual const std::string& getGUIButtonString(IDsGUIButton IDString) const = 0;
    virtual const std::string& getUIButtonString(IDsUIButton IDString) const = 0;
    /// An unknown name is added in brackets.
    virtual std::string getQdObjectName(std::string_view InternalObjectName) const = 0;
    virtual const std::string& getMaterialName(std::string_view InternalMaterialName) const = 0;
    virtual const std::string& getTerrainName(int TerrainNum) const = 0;
    virtual const Texts& getTerrainNames() const = 0;
    virtual const Texts& getTerreinMakeMetods() const = 0;
    virtual const Texts& getTeamExpList() const = 0;
    virtual const Texts& getTeamAlianceList() const = 0;
    /// Empty outside 1..5.
    virtual const std::string& getTeamExp(int expNum) const = 0;
    virtual const std::string& getCatgoryTypeName(Qd_CategoryType pType) const = 0;
    virtual const std::string& getFilesCatgoryTypeName(QdFilesType pType) const = 0;
    virtual const std::string& getFilesCatgoryTypeName(QdFilesType pType, QdFileSubCateogory pSubType) const = 0;
    /// By the whole stored name of a built-in file; empty for any other.
    virtual const std::string& getFilesLocaleName(std::string_view fileName) const = 0;
};

}  // namespace taltrove
