/*
 * Edits one line of text through two offsets, the caret and the mark, with the selection lying
 * between them. Typing and erasing both first remove the selection and then leave caret and mark
 * together. A step is turned into an offset in one place, so moving and erasing pass over the same
 * characters.
 */
#include "engine/ui/text/LineEditor.h"

#include "engine/host/Text.h"

namespace taltrove {

void LineEditor::reset(std::string text) {
    text_ = std::move(text);
    selectAll();
}

void LineEditor::selectAll() {
    mark = 0;
    caret_ = text_.size();
}

void LineEditor::moveTo(size_t offset, bool extendsSelection) {
    caret_ = std::min(offset, text_.size());
    if (!extendsSelection) mark = caret_;
}

void LineEditor::move(Step step, bool extendsSelection) {
    // With a selection, Left and Right go to its near edge instead of one character beyond the
    // caret.
    const bool collapses = !extendsSelection && mark != caret_;
    if (collapses && step == Step::Left) return moveTo(selectionStart(), false);
    if (collapses && step == Step::Right) return moveTo(selectionEnd(), false);
    moveTo(destination(step), extendsSelection);
}

void LineEditor::erase(Step step) {
    // Moves the caret but not the mark, so what the step passes over becomes the selection that is
    // erased next.
    if (mark == caret_) caret_ = destination(step);
    eraseSelection();
}

void LineEditor::insert(std::string_view typed, int maxLength) {
    eraseSelection();
    // Counted after the selection is gone: with a limit of 10 and 3 of 8 characters selected, 5
    // more fit.
    int room = maxLength - int(text::decode(text_).size());
    for (size_t offset = 0; offset < typed.size() && room > 0;) {
        const size_t start = offset;
        const char32_t character = text::readCharacter(typed, offset);
        if (character < ' ' || character == 0x7F || character == text::replacementCharacter) continue;
        text_.insert(caret_, typed.substr(start, offset - start));
        moveTo(caret_ + offset - start, false);
        --room;
    }
}

size_t LineEditor::destination(Step step) const {
    size_t offset = caret_;
    switch (step) {
        case Step::Left: return text::previousOffset(text_, offset);
        case Step::Right: return text::nextOffset(text_, offset);
        case Step::Home: return 0;
        case Step::End: return text_.size();
        // Spaces first, then the word: from the end of "ab cd " this stops at 3, before the "c".
        case Step::WordLeft:
            while (offset > 0 && text_[offset - 1] == ' ') --offset;
            while (offset > 0 && text_[offset - 1] != ' ') --offset;
            break;
        case Step::WordRight:
            while (offset < text_.size() && text_[offset] != ' ') ++offset;
            while (offset < text_.size() && text_[offset] == ' ') ++offset;
            break;
    }
    return offset;
}

void LineEditor::eraseSelection() {
    const size_t start = selectionStart();
    text_.erase(start, selectionEnd() - start);
    moveTo(start, false);
}

}  // namespace taltrove
