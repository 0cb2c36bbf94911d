#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace taltrove {

struct GuiSkin;

/// The one modal message box. Anyone may post; the scene's instance draws the message until a button answers it.
class QdMsg : public Component {
public:
    enum class TypeDialog { None, Ok, YesNO, YesNoCancel };
    enum class TypeButtonAnswer { Ok, Yes, No, Cancel };
    using Callback = std::function<void(TypeButtonAnswer)>;

    static inline bool isShowMsg = false;
    static inline std::string ErrorTxt;  ///< Empty when there is no message.
    static inline TypeDialog ErrorTypeAns = TypeDialog::None;
    static inline int ErrorAnswer = -1;  ///< For an Ok box: 1 in the pass in which it was pressed.
    static inline Callback CallBackFunk;

    std::shared_ptr<GuiSkin> ErrSkin;

    /// Replaces any message shown, whose callback is then never called.
    static void msgBox(std::string text, TypeDialog kind = TypeDialog::Ok, Callback callback = nullptr);
    /// For news that may come at any moment: it gives way to a message that still waits for its answer.
    static void notify(std::string text);
    /// A text without buttons.
    static void msgTxt(std::string text);
    static void reset();

private:
    void onStart() override;
    void onGui() override;
};

}  // namespace taltrove
