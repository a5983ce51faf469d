#pragma once

namespace platform::ui {

// A range of a text in UTF-16 code units: where it starts and how long it is.
// A caret is an empty range.
struct TextRange {
    int start = 0;
    int length = 0;

    int end() const { return start + length; }
    bool isEmpty() const { return length == 0; }
    friend bool operator==(const TextRange&, const TextRange&) = default;
};

} // namespace platform::ui
