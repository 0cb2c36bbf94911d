/*
 * Checks the way back through screens and the answers of the message box, with empty scenes and a
 * bare `QdMsg` in place of the real screens.
 */
#include "core/QdGlbOptions.h"
#include "core/QdMsg.h"
#include "core/QdSceenRetSteck.h"
#include "location/QdFile.h"
#include "support/EngineTest.h"

namespace taltrove {
namespace {

using Navigation = EngineTest;
using Answer = QdMsg::TypeButtonAnswer;

TEST_F(Navigation, BackReturnsOneScreenWithItsBaseFile) {
    for (const char* name : {"StartMenu", "List", "Form", "Location"}) Scenes::define(name, [] {});
    const auto open = [&](const char* name, bool isAdd) {
        QdSceenRetSteck::LoadScene(name, isAdd);
        driver.settle();
    };
    const auto chosen = std::make_shared<QdFile>();
    open("List", false);
    QdGlbOptions::baseLocationFile = chosen;
    open("Form", true);
    open("Nowhere", true);
    open("Location", false);
    // Cleared so that the file expected below can only come from what was remembered for the list.
    QdGlbOptions::baseLocationFile = nullptr;

    // Two requests are made before anything settles, as by a double press, and must still end at
    // the list.
    QdSceenRetSteck::LoadReturn();
    QdSceenRetSteck::LoadReturn();
    driver.settle();
    EXPECT_EQ(Scenes::activeName(), "List");
    EXPECT_EQ(QdGlbOptions::baseLocationFile, chosen);

    QdSceenRetSteck::LoadReturn();
    driver.settle();
    EXPECT_EQ(Scenes::activeName(), "StartMenu");
}

TEST_F(Navigation, TheMessageBoxAnswersItsLatestCallerWhoMayAskAgain) {
    openScene([] { SceneObject::create().add<QdMsg>(); });
    std::vector<Answer> answers;
    // The next call replaces this box before it is answered, so its callback must never run.
    QdMsg::msgBox("Replaced", QdMsg::TypeDialog::Ok, [](Answer) { ADD_FAILURE(); });
    QdMsg::msgBox("First?", QdMsg::TypeDialog::YesNO, [&](Answer first) {
        // The second question opens while the first is still being answered. It must stay open
        // afterwards, and its answer arrives after the first one's, which gives the order Yes,
        // Cancel.
        QdMsg::msgBox("Second?", QdMsg::TypeDialog::YesNoCancel, [&](Answer second) { answers.push_back(second); });
        answers.push_back(first);
    });
    driver.settle();
    driver.click("Yes");
    EXPECT_TRUE(driver.sees("Second?"));
    driver.key(Key::Escape);
    driver.settle();
    EXPECT_EQ(answers, (std::vector{Answer::Yes, Answer::Cancel}));
    EXPECT_FALSE(QdMsg::isShowMsg);
}

}  // namespace
}  // namespace taltrove
