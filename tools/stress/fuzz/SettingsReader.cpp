/*
 * Feeds the settings file to the game. Reading plants it, reopens the settings and loads options,
 * sound and the current rule from them; playing visits the scenes that show or use those values,
 * then an editor and a sample game.
 */
#include "engine/host/Host.h"
#include "engine/host/Settings.h"
#include "menus/QDOptionControlUI.h"
#include "play/QdRule.h"
#include "stress/fuzz/Reader.h"
#include "stress/fuzz/Samples.h"

namespace taltrove::stress {
namespace {

class SettingsReader : public Reader {
public:
    using Reader::Reader;

    std::vector<std::string> samples() override {
        // A walk through the scenes comes first; then options, rule and game are saved, so the
        // sample holds what the game itself writes.
        play("");
        QDOptionControlUI::me1->onBtnOk();
        QdGlbOptions::CurRule->SaveCurParam();
        QdGlbOptions::SaveGame();
        return {Files::read(file).value_or("")};
    }

    void prepare() override { session.open("StartMenu"); }

    bool read(const std::string& input) override {
        plant(file, input);
        Settings::open(file);
        // A ".damaged" file beside the settings marks a refused input. Removing it both tests for
        // it and clears it, so that it cannot make the next input look refused.
        if (Files::remove(file.native() + ".damaged")) return false;
        QdGlbOptions::LoadGame();
        QdGlbOptions::applyAudioSettings();
        QdGlbOptions::CurRule->loadCurParam();
        QdGlbOptions::CurRule->ToString();
        return true;
    }

    // Needs no input, since the settings that read() loaded are still in force.
    void play(const std::string&) override {
        for (const char* scene : {"Options", "QdFilesSelect", "QdAvatarSelect", "QdWeaponsSelect", "QdRuleEditor"}) {
            session.open(scene);
            driver.settle();
        }

        QdGlbOptions::curGameType = Session::GameType::Editor;
        session.open("QdFormNewEditor");
        driver.settle();
        driver.click("Ok");
        driver.key(Key::PageUp);
        playBriefly(driver);

        startSampleGame(session);
        playBriefly(driver);
    }

private:
    const Path file = Host::dataFolder() / "settings.json";
};

}  // namespace

std::unique_ptr<Reader> makeSettingsReader(Session& session) {
    return std::make_unique<SettingsReader>(session);
}

}  // namespace taltrove::stress
