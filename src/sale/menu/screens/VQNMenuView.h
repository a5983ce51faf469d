#pragma once

#include "sale/menu/VQNMenuViewModel.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

class QButtonGroup;


// The top menu bar of both main screens: function menu, product search
// (dining only), no-code product, card recharge, messages with the badge of
// untreated items, the network light and the language switch. It acts on
// nothing: its state lives in the view model, and each button is published
// there for the screen. Built in code in the dining layout; initUI moves the
// buttons for the retail display type.
class VQNMenuView : public QWidget {
    Q_OBJECT
public:
    static constexpr int Height = 60;
    static constexpr int ButtonWidth = 60;
    // Where the message button stands in the dining layout.
    static constexpr int MessageButtonX = 240;

    explicit VQNMenuView(QWidget* parent = nullptr);
    ~VQNMenuView() override;

    // Once, after the screen placed the bar: layout, view model, bindings, texts.
    void initViewWithViewModel(VQNMenuViewModel* viewModel);
    void refreshMainColor();
    void localization();
    double messageButtonCenterX() const;
    void invalidateTimer() {}

    QWidget* menuView() const { return menuView_; }
    QPushButton* settingButton() const { return settingButton_; }
    QPushButton* searchButton() const { return searchButton_; }
    QPushButton* noCodeButton() const { return noCodeButton_; }
    QPushButton* zqvRechargeButton() const { return zqvRechargeButton_; }
    QPushButton* messageButton() const { return messageButton_; }
    QPushButton* wifiButton() const { return wifiButton_; }
    QWidget* untreatedMessageCountView() const { return untreatedMessageCountView_; }
    QLabel* untreatedMessageCountLabel() const { return untreatedMessageCountLabel_; }
    QWidget* segmentedView() const { return segmentedView_; }
    // The two items of the language switch: "中文" (0) and "EN" (1).
    QPushButton* languageItem(int index) const;
    VQNMenuViewModel* viewModel() const { return viewModel_; }

    void segmentedControlValueChanged(int index);

private:
    void initUI();
    void selfHelpUI();
    void initLanguageUI();
    void initBind();
    void initNotification();

    QPointer<QWidget> menuView_;
    QPointer<QPushButton> settingButton_;
    QPointer<QPushButton> searchButton_;
    QPointer<QPushButton> noCodeButton_;
    QPointer<QPushButton> zqvRechargeButton_;
    QPointer<QPushButton> messageButton_;
    QPointer<QPushButton> wifiButton_;
    QPointer<QWidget> untreatedMessageCountView_;
    QPointer<QLabel> untreatedMessageCountLabel_;
    QPointer<QWidget> segmentedView_;
    QPointer<QButtonGroup> segmentedControl_;
    QPointer<VQNMenuViewModel> viewModel_;
};
