#pragma once

#include "platform/uikit/ViewController.h"

#include <QPoint>
#include <QPointer>
#include <QString>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QPropertyAnimation;
class QPushButton;

namespace platform::ui {
class KeyboardAppearanceObserver;
}

// A dialog with a title, a multi-line remarks text, a close button and two
// action buttons titled by the owner. Each action hands the text as it stands
// to the owner's callback for it; close only tells the owner. While the
// keyboard shows, the dialog stands 170 points higher. It never closes
// itself: the owner shows it over a real-time blur and removes both in its
// callbacks. Main thread only.
class VQNRemarksController : public platform::ui::ViewController {
    Q_OBJECT
public:
    using TextBlock = std::function<void(const QString& remarks)>;
    using CloseBlock = std::function<void()>;

    // Size of the dialog's view as laid out in its interface file.
    static constexpr int DesignWidth = 520;
    static constexpr int DesignHeight = 380;
    // How far and how fast the dialog moves out of the keyboard's way.
    static constexpr int KeyboardLift = 170;
    static constexpr int KeyboardMoveMs = 300;

    explicit VQNRemarksController(QObject* parent = nullptr);
    ~VQNRemarksController() override;

    // Configures the dialog (loading its view first if needed): title, remarks
    // and button titles replace the defaults, the callbacks are kept, and the
    // text view takes the keyboard focus.
    void initWithTitle(const QString& title, const QString& cancelButtonTitle, const QString& okButtonTitle,
                       const QString& remarks, TextBlock okBlock, TextBlock cancelBlock, CloseBlock closeBlock);

    // Outlets (null before the view loads).
    QLabel* titleLabel() const;
    QPushButton* closeButton() const;
    QPlainTextEdit* textView() const;
    QPushButton* cancelButton() const;
    QPushButton* okButton() const;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void initUI();
    void initBind();
    void localization();
    // Moves the view by `dy` points from where the last move was heading.
    void moveBy(int dy);

    QPointer<QLabel> titleLabel_;
    QPointer<QPushButton> closeButton_;
    QPointer<QPlainTextEdit> textView_;
    QPointer<QPushButton> cancelButton_;
    QPointer<QPushButton> okButton_;
    TextBlock okBlock_;
    TextBlock cancelBlock_;
    CloseBlock closeBlock_;
    platform::ui::KeyboardAppearanceObserver* keyboardObserver_ = nullptr;
    QPointer<QPropertyAnimation> moveAnimation_;
    // Whether the dialog stands lifted for the keyboard.
    bool lifted_ = false;
};
