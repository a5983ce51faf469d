#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class QLineEdit;

namespace platform::ui {

class AlertPanel;

// The classic alert: a title, a message, optional text fields and buttons,
// shown over the active window, which it dims and blocks. present() returns
// at once (there is no nested event loop); a tapped button dismisses the
// alert, and the dismissal handler then runs with the alert and the button's
// index, while the alert's text fields can still be read. Afterwards the
// fields are cleared and the alert deletes itself. Main thread only.
//
// The cancel button, when there is one, has index 0; the other buttons
// follow in the order they were added. Escape taps the cancel button, Return
// the last other button.
class AlertView : public QWidget {
    Q_OBJECT
public:
    // Fixed numbers.
    enum class Style {
        Default = 0,
        SecureTextInput = 1,
        PlainTextInput = 2,
        LoginAndPasswordInput = 3,
    };
    using DismissHandler = std::function<void(AlertView*, qint64)>;

    // An empty or null cancel title gives no cancel button.
    AlertView(const QString& title, const QString& message, const QString& cancelButtonTitle,
              const QStringList& otherButtonTitles = {}, QWidget* parent = nullptr);
    ~AlertView() override;

    QString title() const;
    QString message() const;

    Style alertViewStyle() const;
    // Makes the fields of the style: one secure field, one plain field, or a
    // plain login field and a secure password field.
    void setAlertViewStyle(Style style);
    // Null for an index the style has no field for.
    QLineEdit* textFieldAtIndex(int index) const;

    qint64 addButtonWithTitle(const QString& title);
    qint64 numberOfButtons() const;
    QString buttonTitleAtIndex(qint64 index) const;
    // -1 when there is none.
    qint64 cancelButtonIndex() const;

    void setDidDismissHandler(DismissHandler handler);

    // Shows the alert over the active window (or the key window); without any
    // window it becomes a small window of its own.
    void present();
    bool isPresented() const;
    // As if the button had been tapped.
    void dismissWithClickedButtonIndex(qint64 index);

    AlertPanel* panel() const;

Q_SIGNALS:
    void clickedButtonAtIndex(qint64 index);
    void didDismissWithButtonIndex(qint64 index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placePanel();

    AlertPanel* panel_;
    QString title_;
    QString message_;
    Style style_ = Style::Default;
    QStringList buttonTitles_;
    qint64 cancelIndex_ = -1;
    DismissHandler handler_;
    bool presented_ = false;
    bool dismissed_ = false;
};

} // namespace platform::ui
