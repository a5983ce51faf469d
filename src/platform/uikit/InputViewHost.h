#pragma once

class QWidget;

namespace platform::ui {

// Shows input views in place of an on-screen keyboard: docked along the
// bottom of a window, as wide as the window and as high as the view (its
// explicit size when it was given one, else its size hint), above the
// window's other views, following the window's size. Showing one posts
// KeyboardWillShowNotification and KeyboardDidShowNotification with its frame
// in window coordinates; hiding it posts the two hide notices and puts the
// view back under its former parent, at its former geometry and visibility.
// One input view shows at a time, as there is one keyboard. Main thread only.
class InputViewHost {
public:
    // Shows `view` docked in `window`; a view that shows already is only
    // placed again. Another shown view is hidden first.
    static void show(QWidget* view, QWidget* window);
    // Hides `view` when it is the one shown; otherwise does nothing.
    static void hide(QWidget* view);
    // The view shown now, or null.
    static QWidget* shownView();

    // Makes a view behave like keys of a keyboard: neither it nor the
    // widgets in it now take the keyboard focus, and a text field keeps
    // editing when the focus would move into it, so that tapping a keypad
    // does not end the editing it types into. show() does this to every view
    // it shows; keypads shown as plain views (popovers) call it themselves.
    static void makeKeyboardLike(QWidget* view);
    // Whether the widget or one of its ancestors was made keyboard-like.
    static bool isKeyboardLike(const QWidget* widget);

    InputViewHost() = delete;
};

} // namespace platform::ui
