#pragma once

#include "menus/LoadoutScreen.h"

namespace taltrove {

/// The screen on which the player chooses the character to play with.
class QdAvatarSelectUI : public LoadoutScreen {
public:
    static inline Handle<QdAvatarSelectUI> me1;

    Handle<SceneObject> curAvatar;  ///< The preview.
    Vec3 AvatarPositin{-285, -120, -62};
    Vec3 AvatarRotation{0, 180, 0};
    Vec3 AvatarScale{150, 150, 150};

    using LoadoutScreen::onSelectPrefab;
    void onSelectPrefab(const std::string& path) override;

    void onButtomOk();
    void onButtomExit() override;

private:
    void onWake() override { me1 = this; }
    void onStart() override;
    void onFrame() override;
    Handle<SceneObject> preview() const override { return curAvatar; }
};

}  // namespace taltrove
