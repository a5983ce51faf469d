#pragma once

#include "platform/uikit/TextFieldDelegate.h"

#include <QList>
#include <QPointF>
#include <QPointer>
#include <QPushButton>
#include <QRectF>
#include <QWidget>

class VQNSmallDigitalKeyboardViewDelegate;

namespace platform::ui {
class ImageView;
class TextField;
} // namespace platform::ui

// A small numeric keypad shown like a popover next to one field: a panel of
// digit keys, an arrow pointing at the field and an OK key added in code,
// either as a row under the digits or, in the negative variant, as a column
// beside them together with a minus key that switches the sign of a money
// amount. The keypad becomes the field's delegate: it shows itself on the
// host view when the field starts editing, leaves it when editing ends
// (writing "0" into an empty field), and passes the field's change question
// to its own delegate.
//
// Load it with VQViewManager::loadViewOfClass<VQNSmallDigitalKeyboardView>()
// (its interface file is built in code). Main thread only.
class VQNSmallDigitalKeyboardView : public QWidget, public platform::ui::TextFieldDelegate {
    Q_OBJECT
public:
    // The digit panel the keypad is drawn for, and the arrow's size.
    static constexpr int DigitAreaWidth = 300;
    static constexpr int DigitAreaHeight = 240;
    static constexpr int ArrowWidth = 30;
    static constexpr int ArrowHeight = 15;
    // Arrow directions of addSmallDigitalKeyboardView.
    static constexpr qint64 ArrowUp = 0;
    static constexpr qint64 ArrowDown = 1;

    explicit VQNSmallDigitalKeyboardView(QWidget* parent = nullptr);
    ~VQNSmallDigitalKeyboardView() override;

    // Build steps, run once by the interface-file loader.
    void awakeFromNib();

    // The negative variant; set it before addOKButton.
    bool isNegative() const;
    void setIsNegative(bool negative);
    // When false the keypad does not show when the field starts editing.
    bool isUserEnabled() const;
    void setIsUserEnabled(bool enabled);
    // Not owned; clear it before the delegate goes.
    VQNSmallDigitalKeyboardViewDelegate* delegate() const;
    void setDelegate(VQNSmallDigitalKeyboardViewDelegate* delegate);

    // Makes the OK key (and in the negative variant the minus key) and
    // enlarges the keypad: 60 points taller, or 80 points wider.
    void addOKButton();
    // Leaves the point key visible but inert.
    void disableDotButton();
    // Binds `textField` (the keypad becomes its delegate), remembers where to
    // show (`center` on `onView`) and places the arrow: direction 0 on top
    // pointing up at a field above, any other at the bottom pointing down;
    // `arrowXPos` is the arrow's centre from the keypad's left edge. A field
    // bound before gets an empty input view.
    void addSmallDigitalKeyboardView(platform::ui::TextField* textField, QWidget* onView, const QPointF& center,
                                     qint64 arrowDirection, qreal arrowXPos);
    // The same placed as a popover: under the field with the arrow up
    // (direction 0) or over it with the arrow down, kept inside `onView`, the
    // arrow pointing at the field's middle.
    void addSmallDigitalKeyboardView(platform::ui::TextField* textField, QWidget* onView, qint64 arrowDirection);
    // The bound field ends editing, which hides the keypad.
    void dismiss();

    // Typing, as the large keypad types: append at the end, delete the last.
    void tapLetter(QAbstractButton* button);
    void delLetter(QAbstractButton* button);
    void changeTextFieldCharactersInRange(int start, int length, const QString& replacement);
    // The cover view's tap: ends the field's editing.
    void tapCoverView();

    // Field delegate answers.
    void textFieldDidBeginEditing(platform::ui::TextField* textField) override;
    void textFieldDidEndEditing(platform::ui::TextField* textField) override;
    bool shouldChangeCharactersInRange(platform::ui::TextField* textField, int start, int length,
                                       const QString& replacement) override;

    // State and outlets.
    platform::ui::TextField* textField() const;
    QWidget* onView() const;
    QWidget* coverViewOnView() const;
    // An optional view shown on the host under the keypad; a tap on it ends editing.
    void setCoverViewOnView(QWidget* coverView);
    QPointF keyboardViewCenter() const;
    QWidget* contentView() const;
    platform::ui::ImageView* arrowImageView() const;
    QPushButton* d0Button() const;
    QPushButton* d1Button() const;
    QPushButton* d2Button() const;
    QPushButton* d3Button() const;
    QPushButton* d4Button() const;
    QPushButton* d5Button() const;
    QPushButton* d6Button() const;
    QPushButton* d7Button() const;
    QPushButton* d8Button() const;
    QPushButton* d9Button() const;
    QPushButton* dDotButton() const;
    QPushButton* delButton() const;
    QPushButton* okButton() const;
    QPushButton* negativeButton() const;
    QList<QPushButton*> buttons() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void localizationString();
    void initBind();
    void tapNegative();
    void tapOK();
    // Keeps the OK row or column beside the digit panel wherever the arrow put it.
    void placeCommandView();
    QPushButton* makeCodeKey(QWidget* parent, const QString& title, const QRect& frame);

    bool isNegative_ = false;
    bool isUserEnabled_ = false;
    VQNSmallDigitalKeyboardViewDelegate* delegate_ = nullptr;
    QPointer<QWidget> contentView_;
    QPointer<platform::ui::ImageView> arrowImageView_;
    QPointer<QPushButton> d0Button_, d1Button_, d2Button_, d3Button_, d4Button_, d5Button_, d6Button_, d7Button_,
        d8Button_, d9Button_, dDotButton_, delButton_;
    QPointer<QPushButton> okButton_;
    QPointer<QPushButton> negativeButton_;
    // The row (plain) or column (negative) that holds the keys made in code.
    QPointer<QWidget> commandView_;
    QList<QPushButton*> buttons_;
    QPointer<platform::ui::TextField> textField_;
    QPointer<QWidget> onView_;
    QPointer<QWidget> coverViewOnView_;
    QPointF keyboardViewCenter_;
};
