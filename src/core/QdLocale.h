#pragma once

#include <fmt/core.h>

#include <memory>

#include "core/QdGlbOptions.h"
#include "texts/QdDictionary.h"

namespace taltrove {

/// Every text that the player sees is fetched here, in the language of the system.
class QdLocale {
public:
    enum class Language { English, Spanish, Russian };
    using Texts = QdDictionary::Texts;

    static inline Language language = Language::English;

    /// Chooses the dictionary. A lookup that comes first, as in a scene's recipe, does it by itself.
    static void setLanguage();

    /// `URL_HELP` is the setting "UrlHelp", or else the packaged help document of the language.
    static std::string getInfoString(IDsInfo id);
    static const std::string& getUIButtonString(IDsUIButton id) { return dictionary().getUIButtonString(id); }
    static const std::string& getGUIButtonString(IDsGUIButton id) { return dictionary().getGUIButtonString(id); }
    /// The text with its numbered places filled.
    template <class... Args>
    static std::string format(IDsInfo id, const Args&... args) {
        return fill(getInfoString(id), fmt::make_format_args(args...));
    }
    template <class... Args>
    static std::string format(IDsUIButton id, const Args&... args) {
        return fill(getUIButtonString(id), fmt::make_format_args(args...));
    }

    /// By a template's name or resource path.
    static std::string getQdObjectName(std::string_view internalName);
    static std::string stripInternalName(std::string_view name);
    static const std::string& getMaterialName(std::string_view internalName);
    static const std::string& getTerrainName(int index) { return dictionary().getTerrainName(index); }
    static const Texts& getTerrainNames() { return dictionary().getTerrainNames(); }
    static const Texts& getTerreinMakeMetods() { return dictionary().getTerreinMakeMetods(); }
    static const Texts& getTeamExpList() { return dictionary().getTeamExpList(); }
    static const std::string& getTeamExp(int level) { return dictionary().getTeamExp(level); }
    static const Texts& getTeamAlianceList() { return dictionary().getTeamAlianceList(); }
    static const std::string& getCatgoryTypeName(Qd_CategoryType type) { return dictionary().getCatgoryTypeName(type); }
    static const std::string& getFilesCatgoryTypeName(QdFilesType type);
    static const std::string& getFilesCatgoryTypeName(QdFilesType type, QdFileSubCateogory subCategory);
    static const std::string& getFilesLocaleName(std::string_view fileName);
    static const std::string& getTitleTypeOfGame(QdGlbOptions::QdGameType mode);

private:
    static const QdDictionary& dictionary();
    static std::string fill(std::string pattern, fmt::format_args args);

    static inline std::unique_ptr<QdDictionary> curDic;
};

}  // namespace taltrove
