#pragma once

#include <string>

#include "engine/ui/Text.h"

namespace taltrove {

/// One line of editable text. While it has the focus, the game sees no keys.
class InputField : public Widget {
public:
    enum class Accepts { Anything, Integer, Decimal };

    InputField() { takesPointer = true; }

    Handle<Text> placeholder;  ///< A child, shown while the field is empty.
    Accepts accepts = Accepts::Anything;
    int maxLength = 60;  ///< In characters; limits typing only, so a longer text set from code is kept whole.
    Action onChange;
    Action onSubmit;  ///< Enter was pressed.

    const std::string& text() const { return text_; }
    /// Fires `onChange` when the text differs.
    void setText(std::string text);

    /// Takes the keyboard and selects the whole text.
    void focus();
    bool hasFocus() const;
    /// It holds `maxLength` characters or more: more typing is dropped.
    bool isFull() const;
    /// What a full field says at its right end while it is edited: how many characters it holds, of how many that
    /// may be typed. "" while it is not full.
    std::string count() const;

private:
    friend class Ui;

    /// Gives this frame's keys to the field that has the focus.
    static void typeIntoFocused();
    /// A press anywhere but on the focused field takes the focus from it.
    static void notePress(const Widget* pressed);

    void type();
    void insert(const std::string& typed);
    void focusNextField();
    TextStyle textStyle() const;
    void paintEditing(Painter& painter, Vec2 pen, float room);
    /// Says at the right end how many characters it takes. Returns the width used.
    float paintLimit(Painter& painter) const;
    void paint(Painter& painter) override;
    WidgetInfo describe() const override;
    void pointerPressed(const PointerEvent& event) override;
    void pointerDragged(const PointerEvent& event) override;
    void onDisable() override;
    size_t offsetAt(Vec2 point) const;

    std::string text_;
    float scroll = 0;  ///< Pixels of the text that are hidden on the left.
};

}  // namespace taltrove
