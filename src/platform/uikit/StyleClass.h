#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace platform::ui {

// Style-sheet class names on widgets: named looks of labels and buttons
// ("VQDarkGray20Label") that the application's style sheets define once.
//
// A widget's classes are the space-separated names in its "styleClass"
// property; a style sheet selects them with the attribute selector
//     *[styleClass~="VQDarkGray20Label"] { color: #333333; font-size: 20px; }
// Setting the classes re-polishes the widget so that the sheet applies at once.
// Main thread only.
QString styleClass(const QWidget* widget);
void setStyleClass(QWidget* widget, const QString& names);
bool hasStyleClass(const QWidget* widget, const QString& name);
void addStyleClass(QWidget* widget, const QString& name);
void removeStyleClass(QWidget* widget, const QString& name);

// Style sheets of the application: each sheet (a resource or file path) is
// appended once to the application's style sheet, after what is there; a
// sheet loaded again is left alone while its text is still in place, and
// appended again when someone replaced the application's sheet since.
// Answers false when the sheet cannot be read or there is no QApplication.
bool loadStyleSheet(const QString& path);
// The sheets loaded so far, in order.
QStringList loadedStyleSheets();

} // namespace platform::ui
