#pragma once

#include "platform/uikit/Switch.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QPushButton;


// The purchasing options panel: title "设置", a close button and one switch,
// "进货前先选择供货商", whose state is the store option of that name ("1" on).
// A change of the switch stores it, then raises refrshBlock with the new
// state; the close button raises closeBlock. Its holder adds and removes it.
class VQPurchasingView : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kOptionKey = "进货前先选择供货商";

    explicit VQPurchasingView(QWidget* parent = nullptr);
    ~VQPurchasingView() override;

    std::function<void()> closeBlock;
    std::function<void(bool on)> refrshBlock;

    QPushButton* closeButton() const { return closeButton_; }
    platform::ui::Switch* supplierSwitch() const { return switch_; }

private:
    void switchChanged(bool on);

    QPointer<QPushButton> closeButton_;
    QPointer<platform::ui::Switch> switch_;
};
