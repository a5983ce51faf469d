#pragma once

#include "platform/decimal/Decimal.h"
#include "platform/uikit/ViewController.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;

// The pay screen's panel of fixed whole-order rates (percent paid). It marks
// the button of the rate in force and hands a tapped button's title to the
// host, which checks it against the cashier's limits, applies it and closes
// the panel; the panel itself checks nothing. Main thread only.
class VQNSelectDiscountOnPayController : public platform::ui::ViewController {
    Q_OBJECT
public:
    using SelectBlock = std::function<void(const QString& rate)>;

    static constexpr int Width = 340;
    static constexpr int Height = 230;

    explicit VQNSelectDiscountOnPayController(QObject* parent = nullptr);
    ~VQNSelectDiscountOnPayController() override;

    // Set before the view loads; absent marks no button.
    std::optional<platform::Decimal> currDiscount;
    SelectBlock selectDiscountOnPayControllerBlock;

    void touchDiscountButton(QPushButton* button);

    QList<QPointer<QPushButton>> discountButtons;
    QPointer<QLabel> infoLabel;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void localization();
};
