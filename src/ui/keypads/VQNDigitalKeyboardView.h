#pragma once

#include "foundation/time/VQDelay.h"
#include "ui/fields/VQNCheckBox.h"

#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

class VQNDigitalKeyboardViewDelegate;

namespace platform::ui {
class TextField;
}

// The large on-screen numeric keypad of the cashier screens: digit, double
// zero and point keys, quick amounts 50, 100 and 200, delete, remarks and OK,
// and optionally a "print the receipt" check box. It types into one bound
// field, either as that field's input view or as a panel on a screen. Every
// key appends at the end of the field's text and is first put to the field's
// delegate, so the owning screen keeps its input rules. Remarks, OK and the
// check box go to the keypad's delegate.
//
// Load it with VQViewManager::loadViewOfClass<VQNDigitalKeyboardView>() (its
// interface file is built in code). Main thread only.
class VQNDigitalKeyboardView : public QWidget {
    Q_OBJECT
public:
    // Size of the keypad as laid out in its interface file.
    static constexpr int DesignWidth = 1024;
    static constexpr int DesignHeight = 320;
    // Height of the key panel on every layout pass.
    static constexpr int ContentHeight = 320;
    // Delay of the OK report after the last of a burst of taps, and of the
    // remarks report after each tap (seconds).
    static constexpr double OkDelay = 0.3;
    static constexpr double RemarksDelay = 1.0;

    explicit VQNDigitalKeyboardView(QWidget* parent = nullptr);
    ~VQNDigitalKeyboardView() override;

    // Build steps, run once by the interface-file loader.
    void awakeFromNib();

    // The bound field (not owned; may be absent; may change at any time).
    platform::ui::TextField* textField() const;
    void setTextField(platform::ui::TextField* textField);
    // Not owned; clear it before the delegate goes.
    VQNDigitalKeyboardViewDelegate* delegate() const;
    void setDelegate(VQNDigitalKeyboardViewDelegate* delegate);

    // Makes the receipt check box with its starting state. Call it once.
    void configCheckBoxWithDefaultOn(bool on);
    // Sets the check box's state; nothing without a check box.
    void setCheckBoxOn(bool on);
    // Hides the quick-amount column, moves the command column into its place
    // and narrows and centres the key panel.
    void hideLargeQuantityView();

    // Types the button's title at the end of the bound field.
    void tapLetter(QAbstractButton* button);
    // Deletes the last character of the bound field (an empty text is left alone).
    void delLetter(QAbstractButton* button);
    // The one way the keypad changes the bound field.
    void changeTextFieldCharactersInRange(int start, int length, const QString& replacement);
    // Lets the clear button work when the keypad serves as a field's delegate.
    bool textFieldShouldClear(platform::ui::TextField* textField);

    // Outlets.
    QWidget* smallQuantityView() const;
    QWidget* contentView() const;
    QPushButton* d1Button() const;
    QPushButton* d2Button() const;
    QPushButton* d3Button() const;
    QPushButton* d4Button() const;
    QPushButton* d5Button() const;
    QPushButton* d6Button() const;
    QPushButton* d7Button() const;
    QPushButton* d8Button() const;
    QPushButton* d9Button() const;
    QPushButton* d00Button() const;
    QPushButton* d0Button() const;
    QPushButton* dDotButton() const;
    QWidget* largeQuantityView() const;
    QPushButton* d50Button() const;
    QPushButton* d100Button() const;
    QPushButton* d200Button() const;
    QPushButton* remarksButton() const;
    QWidget* operationView() const;
    QPushButton* delButton() const;
    QPushButton* okButton() const;
    QList<QPushButton*> lightColorButtons() const;
    QList<QPushButton*> deepColorButtons() const;
    VQNCheckBox* checkBox() const;
    // The digit, quick-amount and command columns, in this order.
    QList<QWidget*> contentSubviews() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void localizationString();
    void initBind();
    void buttonSizeToFit();
    void customConstraints();
    void layoutSubviews();
    QPushButton* makeKey(QWidget* column, const QString& name, const QString& title, const QRect& frame);

    QPointer<platform::ui::TextField> textField_;
    VQNDigitalKeyboardViewDelegate* delegate_ = nullptr;
    QPointer<QWidget> smallQuantityView_;
    QPointer<QWidget> contentView_;
    QPointer<QPushButton> d1Button_, d2Button_, d3Button_, d4Button_, d5Button_, d6Button_, d7Button_, d8Button_,
        d9Button_, d00Button_, d0Button_, dDotButton_;
    QPointer<QWidget> largeQuantityView_;
    QPointer<QPushButton> d50Button_, d100Button_, d200Button_, remarksButton_;
    QPointer<QWidget> operationView_;
    QPointer<QPushButton> delButton_, okButton_;
    QList<QPushButton*> lightColorButtons_;
    QList<QPushButton*> deepColorButtons_;
    QPointer<VQNCheckBox> checkBox_;
    QList<QWidget*> contentSubviews_;
    // Gathers OK taps into one report.
    VQDelay okDelay_;
};
