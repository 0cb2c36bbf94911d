#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace taltrove {

class AudioClip;
class Button;
class Canvas;
class QdFile;
class Text;

/// The dialog that tells how the game ended, and leads back, into the same game again or on to the next level.
class QdGameOver : public Component {
public:
    Handle<Canvas> DlgCanvas;
    Handle<Text> TXT_Title;
    Handle<Text> TXT_Result;
    Handle<Text> TXT_Text;
    Handle<Text> TXT_BtnOk;
    Handle<Text> TXT_BtnRepiat;
    Handle<Button> Btn_Repiat;
    Handle<Text> TXT_NextGame;
    Handle<Button> Btn_NextGame;
    std::shared_ptr<AudioClip> victorySound;
    std::shared_ptr<AudioClip> defeatSound;

    /// Fills and shows the dialog; only the first call of a game does anything.
    void setGameOver();

    void onBtnOk();
    void onBtnRepiat();
    void onBtnNextLevel();

private:
    void onStart() override;

    bool isSetGameOver = false;
    std::shared_ptr<QdFile> nextFile;
};

}  // namespace taltrove
