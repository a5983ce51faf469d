#pragma once

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <cstdint>
#include <functional>

// The bar over a main screen while it works in a mode other than sale: the
// mode's title, the way back, the no-code product of the refund mode and the
// purchasing setting. It decides nothing: each button runs the block its
// screen gave it (a block not set does nothing), and the screen sets title
// and mode. Built in code; the supplier button starts hidden.
class VQNMenuExtendView : public QWidget {
    Q_OBJECT
public:
    static constexpr int Width = 1024;
    static constexpr int Height = 60;

    explicit VQNMenuExtendView(QWidget* parent = nullptr);
    ~VQNMenuExtendView() override;

    // Once, after the screen placed the bar: the button bindings, then the main colour.
    void initMenuExtendView();
    void initBind();
    void back();
    void refreshMainColor();
    // Shows the no-code button in the refund mode (2) only; stores nothing.
    void setModeStatus(std::int64_t modeStatus);
    void hiddenButtons(bool hidden);
    void hiddenSupplierSetting(bool hidden);
    void buttonSizeToFit() {}

    QLabel* modeTitleLabel() const { return modeTitleLabel_; }
    QWidget* menuView() const { return menuView_; }
    QPushButton* backButton() const { return backButton_; }
    QPushButton* helpButton() const { return helpButton_; }
    QPushButton* searchButton() const { return searchButton_; }
    QPushButton* noCodeButton() const { return noCodeButton_; }
    QPushButton* supplierButton() const { return supplierButton_; }

    std::function<void()> cancelBlock;
    std::function<void()> noCodeBlock;
    std::function<void()> settingBlock;

private:
    QPointer<QWidget> menuView_;
    QPointer<QLabel> modeTitleLabel_;
    QPointer<QPushButton> backButton_;
    QPointer<QPushButton> helpButton_;
    QPointer<QPushButton> searchButton_;
    QPointer<QPushButton> noCodeButton_;
    QPointer<QPushButton> supplierButton_;
    bool bound_ = false;
};
