/*
 * Checks, for three languages, that clicking the translated caption launches a PDF whose file name
 * carries the language code; LANG is set before the game starts, and the launch is intercepted,
 * then its path read.
 */
#include <cstdlib>

#include "engine/host/Host.h"
#include "support/GameTest.h"

namespace taltrove {
namespace {

using Help = GameTest;

TEST_F(Help, OpensThePackagedDocumentOfTheLanguage) {
    for (const auto& [language, caption] : {std::pair{"en", "Help"}, {"es", "Ayuda"}, {"ru", "Помощь"}})
        inEarlierRun([this, language = language, caption = caption] {
            setenv("LANG", language, true);
            start();
            driver->click(caption);
            const Path opened = Host::interceptedLaunches().at(0).at(1);
            EXPECT_EQ(opened.filename(), std::string{"kv-help-"} + language + ".pdf");
            EXPECT_EQ(Files::read(opened, 4), "%PDF");
        });
}

}  // namespace
}  // namespace taltrove
