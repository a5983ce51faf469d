#pragma once

#include "platform/uikit/ViewController.h"

#include <QJsonObject>
#include <QPointer>

#include <optional>

class QLabel;

// The details of one promotion coupon from its cloud record: name, issuer,
// validity ("start -- end", dates only) and rules. Main thread only.
class VQNCouponOnPayController : public platform::ui::ViewController {
    Q_OBJECT
public:
    explicit VQNCouponOnPayController(QObject* parent = nullptr);
    ~VQNCouponOnPayController() override;

    void setPromotionCoupon(const std::optional<QJsonObject>& record) { promotionCoupon = record; }
    // An absent record empties every value.
    void refreshData(const std::optional<QJsonObject>& record);

    std::optional<QJsonObject> promotionCoupon;

    QPointer<QLabel> nameTitleLabel;
    QPointer<QLabel> companyTitleLabel;
    QPointer<QLabel> validDateTitleLabel;
    QPointer<QLabel> ruleTitleLabel;
    QPointer<QLabel> nameLabel;
    QPointer<QLabel> companyLabel;
    QPointer<QLabel> validDateLabel;
    QPointer<QLabel> ruleLabel;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void localization();
};
