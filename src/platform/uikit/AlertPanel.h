#pragma once

#include <QFrame>
#include <QList>
#include <QString>

class QBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace platform::ui {

// The box in the middle of an alert: title, message, text fields and a row
// (two buttons) or column (one, or three and more) of buttons. Shared by the
// classic alert view and the alert controller.
//
// Object names for style sheets and tests: "AlertPanel", "AlertTitle",
// "AlertMessage", "AlertTextField", "AlertButton" (property "buttonIndex").
class AlertPanel : public QFrame {
    Q_OBJECT
public:
    enum class ButtonRole { Default, Cancel, Destructive };

    explicit AlertPanel(QWidget* parent = nullptr);

    void setTitle(const QString& title);
    void setMessage(const QString& message);
    QLineEdit* addTextField(const QString& placeholder, bool secure);
    QList<QLineEdit*> textFields() const;
    void removeTextFields();
    // Buttons are laid out once all are added (layoutButtons).
    QPushButton* addButton(const QString& title, ButtonRole role, qint64 index);
    QList<QPushButton*> buttons() const;
    void layoutButtons();

private:
    QVBoxLayout* layout_;
    QLabel* title_;
    QLabel* message_;
    QVBoxLayout* fields_;
    QBoxLayout* buttonRow_ = nullptr;
    QList<QLineEdit*> textFields_;
    QList<QPushButton*> buttons_;
};

} // namespace platform::ui
