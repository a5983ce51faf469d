#pragma once

#include "platform/uikit/TextField.h"
#include "ui/keypads/VQNSmallDigitalKeyboardView.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

// The popup in which the cashier types the unit price of a product without a
// code: a title, a cancel button, the price field and the small digit keypad
// under it. The host screen makes itself the keypad's delegate, decides what
// the field accepts and turns the price into a cart line (see
// VQNoCodeProductHost). Load it with VQViewManager::loadViewOfClass.
class VQNoCodeProductView : public QWidget {
    Q_OBJECT
public:
    static constexpr int Width = 300;
    static constexpr int Height = 440;

    explicit VQNoCodeProductView(QWidget* parent = nullptr);
    ~VQNoCodeProductView() override;

    // Build steps, run once by the interface-file loader: the keypad, then the texts.
    void awakeFromNib();
    // Loads the keypad into sk1 (no minus key, with an OK key), binds it to
    // the field inside keyBoardView and starts editing.
    void initKeyboard();

    QLabel* titleLabel() const { return titleLabel_; }
    QPushButton* cancelButton() const { return cancelButton_; }
    platform::ui::TextField* textField() const { return textField_; }
    QLabel* priceTitleLabel() const { return priceTitleLabel_; }
    QWidget* keyBoardView() const { return keyBoardView_; }
    VQNSmallDigitalKeyboardView* sk1() const { return sk1_; }

private:
    QPointer<QLabel> titleLabel_;
    QPointer<QPushButton> cancelButton_;
    QPointer<platform::ui::TextField> textField_;
    QPointer<QLabel> priceTitleLabel_;
    QPointer<QWidget> keyBoardView_;
    QPointer<VQNSmallDigitalKeyboardView> sk1_;
};
