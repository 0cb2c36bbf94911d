/*
 * Provides the interface languages as one class that differs only in which member of a table row
 * it reads. Each final class passes a pointer to that member, and the base class uses it whenever
 * it fills its containers. Construction fills nothing, so initDictionary must be called before the
 * lookups. Most getters return references into the containers, which stay good only until those
 * are filled again or the dictionary is destroyed.
 */
#pragma once

#include <map>

#include "texts/QdDictionary.h"
#include "texts/Tables.h"

namespace taltrove {

/// A dictionary that is one column of the tables in Tables.h.
class ColumnDictionary : public QdDictionary {
public:
    void initDictionary() override;
    void setObjNames() override;
    void setMatNames() override;

    const std::string& getInfoString(IDsInfo IDString) const override;
    const std::string& getGUIButtonString(IDsGUIButton IDString) const override;
    const std::string& getUIButtonString(IDsUIButton IDString) const override;
    std::string getQdObjectName(std::string_view InternalObjectName) const override;
    const std::string& getMaterialName(std::string_view InternalMaterialName) const override;
    const std::string& getTerrainName(int TerrainNum) const override;
    const Texts& getTerrainNames() const override { return TerrainNames; }
    const Texts& getTerreinMakeMetods() const override { return TerreinMakeMetods; }
    const Texts& getTeamExpList() const override { return teamExpList; }
    const Texts& getTeamAlianceList() const override { return teamAlianceList; }
    const std::string& getTeamExp(int expNum) const override;
    const std::string& getCatgoryTypeName(Qd_CategoryType pType) const override;
    const std::string& getFilesCatgoryTypeName(QdFilesType pType) const override;
    const std::string& getFilesCatgoryTypeName(QdFilesType pType, QdFileSubCateogory pSubType) const override;
    const std::string& getFilesLocaleName(std::string_view fileName) const override;

protected:
    explicit ColumnDictionary(texts::Language language) : language(language) {}

private:
    // Refers to an entry of InfoStrings, so it can be handed on as a fallback without copying.
    const std::string& untitled() const { return getInfoString(IDsInfo::INF_UNONE); }

    // A pointer to a member of Translations, not a text: row.*language picks the column.
    texts::Language language;
    Texts InfoStrings, UIButtonStrings, GUIButtonStrings;  // by the identifier's value
    Texts TerrainNames, TerreinMakeMetods, teamExpList, teamAlianceList;
    // The keys are views and own no characters, so the names in the tables must outlive these
    // maps. Looking up by string_view therefore needs no temporary string.
    std::map<std::string_view, std::string> CurObjNames, CurMatNames, FilesLocaleName;
    std::map<Qd_CategoryType, std::string> CategoryTypeNames;
    std::map<QdFilesType, std::string> FilesCategoryTypeNames;
    std::map<QdFileSubCateogory, std::string> SubFilesCategoryTypeNames;
};

class QdDictionaryEng final : public ColumnDictionary {
public:
    QdDictionaryEng() : ColumnDictionary(&texts::Translations::english) {}
};

class QdDictionaryEsp final : public ColumnDictionary {
public:
    QdDictionaryEsp() : ColumnDictionary(&texts::Translations::spanish) {}
};

class QdDictionaryRus final : public ColumnDictionary {
public:
    QdDictionaryRus() : ColumnDictionary(&texts::Translations::russian) {}
};

}  // namespace taltrove
