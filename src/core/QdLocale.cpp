/*
 * Serves the player's texts from a single dictionary, built for the language that the host
 * reports. Lookups reach it through dictionary(), which calls setLanguage() when none has been
 * built yet, so callers need no start-up order. Object and material names are cut down to their
 * lookup form first, and patterns are adapted to fmt's syntax before they are filled.
 */
#include "core/QdLocale.h"

#include "engine/host/Host.h"
#include "engine/host/Settings.h"
#include "engine/host/Text.h"
#include "location/QdFiles.h"
#include "texts/Dictionaries.h"

namespace taltrove {
namespace {

IDsUIButton titleOf(QdGlbOptions::QdGameType mode) {
    using enum IDsUIButton;
    switch (mode) {
        using enum QdGlbOptions::QdGameType;
        case Editor:
            // The template flag wins when both flags are set.
            return QdGlbOptions::isTemplateEdit   ? EDITORSTEMPL
                   : QdGlbOptions::isLabirintEdit ? EDITORSLABIRINT
                                                  : EDITORS;
        case OnePlayer: return ONEPLAER;
        case NetPlayer: return NETPLAER;
        case MatchPlayer: return INTERNETPLAER;
        case None: break;
    }
    return MAINMENU;
}

}  // namespace

void QdLocale::setLanguage() {
    const std::string code = Host::language();
    // Any code other than "es" and "ru" falls back to English.
    const Language chosen = code == "es" ? Language::Spanish : code == "ru" ? Language::Russian : Language::English;
    if (curDic && chosen == language) return;  // texts that were handed out stay valid

    // The choice is recorded as its dictionary is built, so the check above compares against what
    // curDic really holds. Replacing curDic destroys the previous dictionary.
    switch (language = chosen) {
        case Language::English: curDic = std::make_unique<QdDictionaryEng>(); break;
        case Language::Spanish: curDic = std::make_unique<QdDictionaryEsp>(); break;
        case Language::Russian: curDic = std::make_unique<QdDictionaryRus>(); break;
    }
    curDic->initDictionary();
}

std::string QdLocale::getInfoString(IDsInfo id) {
    const std::string& text = dictionary().getInfoString(id);
    return id == IDsInfo::URL_HELP
               ? Settings::getString("UrlHelp", (Host::packagedFolder() / QdFiles::DirHelp / text).native())
               : text;
}

std::string QdLocale::getQdObjectName(std::string_view internalName) {
    return dictionary().getQdObjectName(stripInternalName(internalName));
}

std::string QdLocale::stripInternalName(std::string_view name) {
    // Only the part up to the first slash goes: "a/b/c" becomes "b/c". Without a slash, npos + 1
    // wraps to 0 and the whole name stays.
    return std::string{name.substr(name.find('/') + 1)};
}

const std::string& QdLocale::getMaterialName(std::string_view internalName) {
    const std::size_t suffix = internalName.find(" (Instance)");
    // A missing suffix gives npos, which also passes the test, and substr() then keeps the whole
    // name. "Wood (Instance)" becomes "Wood".
    return dictionary().getMaterialName(suffix > 0 ? internalName.substr(0, suffix) : internalName);
}

const std::string& QdLocale::getFilesCatgoryTypeName(QdFilesType type) {
    return dictionary().getFilesCatgoryTypeName(type);
}

const std::string& QdLocale::getFilesCatgoryTypeName(QdFilesType type, QdFileSubCateogory subCategory) {
    return dictionary().getFilesCatgoryTypeName(type, subCategory);
}

const std::string& QdLocale::getFilesLocaleName(std::string_view fileName) {
    return dictionary().getFilesLocaleName(fileName);
}

const std::string& QdLocale::getTitleTypeOfGame(QdGlbOptions::QdGameType mode) {
    return getUIButtonString(titleOf(mode));
}

const QdDictionary& QdLocale::dictionary() {
    if (!curDic) setLanguage();
    return *curDic;
}

std::string QdLocale::fill(std::string pattern, fmt::format_args args) {
    // fmt does not know `D2`, so "{0:D2}" becomes "{0:02}", which turns 7 into "07".
    return fmt::vformat(text::replaced(std::move(pattern), ":D2}", ":02}"), args);
}

}  // namespace taltrove
