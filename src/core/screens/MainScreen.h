#pragma once

#include <optional>

class QObject;

// The role of the two main sale screens, by which the shell recognises them
// whatever their class: the idle slideshow shows only over a main screen, and
// a new reservation gets its reminder card only on the dining one. A main
// screen derives from its screen base class and from this.
class MainScreen {
public:
    enum class Kind { Dining, Retail };

    virtual ~MainScreen() = default;
    virtual Kind mainScreenKind() const = 0;

    // The role of a screen; nothing for a screen that is no main screen (or no screen).
    static std::optional<Kind> kindOf(const QObject* screen);
};
