/*
 * Checks the translated texts in English, Spanish and Russian. The tables are read directly for
 * missing entries and uneven placeholders, while the other tests set a locale and ask for texts as
 * the game would. The chosen language is shared by the whole process, so a test that depends on it
 * must choose its own first.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "core/QdLocale.h"
#include "texts/Notices.h"
#include "texts/Tables.h"

namespace taltrove {
namespace {

// LC_ALL outranks the other locale variables, so the machine's own settings don't matter. The
// language changes only with the second call.
void speak(const char* locale) {
    setenv("LC_ALL", locale, true);
    QdLocale::setLanguage();
}

// Collects the character after each opening brace, so "{1} of {0}" gives 0 and 1. Being a set, it
// ignores order and repeats, which translations may change. A brace at the very end of a text
// makes at() throw.
std::set<char> placesIn(std::string_view text) {
    std::set<char> places;
    for (std::size_t at = 0; (at = text.find('{', at)) != text.npos;) places.insert(text.at(++at));
    return places;
}

template <class Key>
void expectComplete(texts::Table<Key> table, std::size_t size) {
    std::set<Key> keys;
    for (const auto& [key, text] : table) {
        keys.insert(key);
        EXPECT_FALSE(text.english.empty() || text.spanish.empty() || text.russian.empty()) << text.english;
        EXPECT_EQ(placesIn(text.spanish), placesIn(text.english)) << text.english;
        EXPECT_EQ(placesIn(text.russian), placesIn(text.english)) << text.english;
    }
    // A key listed twice counts once, so it can't make up for a missing one.
    EXPECT_EQ(keys.size(), size);
}

TEST(Dictionary, EveryTextExistsInEveryLanguageWithTheSamePlaces) {
    expectComplete(texts::messages(), 92 + 2);  // the refusals of a name that a file can't bear, and of a long one
    expectComplete(texts::menuCaptions(), 50);
    expectComplete(texts::sceneCaptions(), 53);
    expectComplete(texts::objectNames(), 271 + 1);  // the beam that only built-in files use
    expectComplete(texts::materialNames(), 77);
    expectComplete(texts::fileNames(), 70);
}

TEST(Dictionary, EveryRefusalOfAFileHasAReasonOfItsOwnInEveryLanguage) {
    // Shared by all three languages, so a reason left untranslated fails as a duplicate too.
    std::set<std::string> reasons;
    for (const char* locale : {"en", "es", "ru"}) {
        speak(locale);
        for (int why = int(FileRefusal::none) + 1; why < int(FileRefusal::other); ++why) {
            const std::string reason = reasonOf(FileRefusal(why));
            EXPECT_FALSE(reason.empty()) << locale << " " << why;
            EXPECT_TRUE(reasons.insert(reason).second) << locale << " " << reason;
        }
    }
    EXPECT_EQ(reasonOf(FileRefusal::other), "");  // the system's own, which the player can do nothing about
}

TEST(Dictionary, FollowsTheLocale) {
    // Region and encoding don't matter, and a language without texts falls back to English.
    const std::pair<const char*, const char*> cases[] = {
        {"es_MX.UTF-8", "Ajustes"}, {"ru", "Настройки"}, {"fr_FR", "Settings"}, {"C.UTF-8", "Settings"}};
    for (const auto& [locale, caption] : cases) {
        speak(locale);
        EXPECT_EQ(QdLocale::getUIButtonString(IDsUIButton::OPTIONS), caption) << locale;
    }
}

TEST(Dictionary, FillsPlaces) {
    speak("es");
    // The seconds are padded, so 3 and 5 become 3:05, and the one currency sign is used in two
    // places.
    EXPECT_EQ(QdLocale::format(IDsInfo::INF_GAME_OVER_TEXT_VIC_LevelUp, 120, 3, 5, 50, "$", 300, 4),
              "Puntuación: 120\nTiempo: 3:05\nAgregado:50$\nTotal:300$\nNuevo nivel:4");
    // An argument that looks like a placeholder must come out as it is, not be filled in again.
    EXPECT_EQ(QdLocale::format(IDsInfo::ERR_OPENFILE, "{1}"), "Error de lectura de archivo: '{1}'");
}

TEST(Dictionary, PreparesNamesAndFallsBack) {
    speak("en");
    EXPECT_EQ(QdLocale::getQdObjectName("QdiGrass/QdiGrass02"), "Seedling");
    // An unknown object keeps the last part of its path in brackets, so it can still be told
    // apart.
    EXPECT_EQ(QdLocale::getQdObjectName("QdiObject/Crate9"), "Untitled. (Crate9)");
    // The suffix is taken off before the lookup. In the next case nothing is left after that,
    // which gives the fallback.
    EXPECT_EQ(QdLocale::getMaterialName("QdiMatBrick01 (Instance)"), "Brick");
    EXPECT_EQ(QdLocale::getMaterialName(" (Instance)"), "Untitled.");
    EXPECT_EQ(QdLocale::getTerrainName(-1), "Untitled.");
    EXPECT_EQ(QdLocale::getFilesCatgoryTypeName(QdFilesType::help), "Untitled.");
    EXPECT_EQ(QdLocale::getFilesLocaleName("Terrain01~One door"), "");
    // Joined, the three must give just this word, so none of them may add a fallback such as
    // "Untitled."
    EXPECT_EQ(QdLocale::getTeamExp(0) + QdLocale::getTeamExp(3) + QdLocale::getTeamExp(6), "Advanced");
    EXPECT_EQ(QdLocale::getUIButtonString(IDsUIButton(21)), "");
    EXPECT_EQ(QdLocale::getUIButtonString(IDsUIButton::FEADBACK), "Share with a friend");
}

}  // namespace
}  // namespace taltrove
