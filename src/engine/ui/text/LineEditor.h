#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace taltrove {

/// The caret and the selection in one line of UTF-8 text; offsets are bytes, always between characters.
class LineEditor {
public:
    enum class Step { Left, Right, WordLeft, WordRight, Home, End };

    const std::string& text() const { return text_; }
    size_t caret() const { return caret_; }
    size_t selectionStart() const { return std::min(caret_, mark); }
    size_t selectionEnd() const { return std::max(caret_, mark); }
    std::string selection() const { return text_.substr(selectionStart(), selectionEnd() - selectionStart()); }

    /// Takes a new text, all of it selected.
    void reset(std::string text);
    void selectAll();
    void moveTo(size_t offset, bool extendsSelection);
    void move(Step step, bool extendsSelection);
    /// Erases the selection, or else what the step passes over.
    void erase(Step step);
    /// Replaces the selection. Control characters, and what exceeds `maxLength` characters, are dropped.
    void insert(std::string_view typed, int maxLength);

private:
    size_t destination(Step step) const;
    void eraseSelection();

    std::string text_;
    size_t caret_ = 0;
    size_t mark = 0;  ///< The other end of the selection.
};

}  // namespace taltrove
