#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace platform::ui {
class ViewController;
}

// What the sign-in screens share: their texts, the look of their login
// buttons, the logo and the way they lay a popup over themselves.
namespace signin {

// The Chinese text in the interface language.
QString text(const char* chinese);

// The login button's state: enabled, background "FF4848" at alpha 1, white
// title, alpha 1; disabled, background "999999" at alpha 0.5, light grey
// title, alpha 0.8. The colour and the alpha are kept in the properties
// "backgroundColor" and "alpha" as they are drawn.
void styleLoginButton(QPushButton* button, bool enabled);

// The logo: the picture named by the localised text of "logo", when the
// application has one.
void showLogo(QLabel* logo);

// A sign-in screen's light-grey view, named for style sheets and tests.
QWidget* screenView(const QString& objectName);
// The rounded, nearly opaque white card that holds a login form.
QWidget* loginCard(QWidget* parent);
// The label the logo is shown in, centred above the form.
QLabel* logoLabel();
// One row of a login form: a caption and its field.
QWidget* formRow(QLabel* caption, QWidget* field);

// A button that names its action by a caption beside it: flat, no frame.
QPushButton* flatButton(const QString& title, QWidget* parent);

// The popup's controller becomes a child of `host`, over a real-time blur,
// its view centred in the host's view.
void presentPopup(platform::ui::ViewController* host, platform::ui::ViewController* popup);
// The popup's view goes with the blur, the controller leaves the host and is
// deleted from the event loop.
void dismissPopup(platform::ui::ViewController* host, platform::ui::ViewController* popup);

} // namespace signin
