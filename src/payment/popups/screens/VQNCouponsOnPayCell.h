#pragma once

#include "platform/uikit/TextFieldDelegate.h"
#include "ui/base/VQNTableViewCell.h"

#include <QPointer>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QWidget;
class VQNLocalCoupon;

namespace platform::ui {
class TextField;
}

// One chosen coupon on the pay screen: name, code and use count, a delete
// button, and for a code that may be used several times a stepper with a
// typed count. The cell writes the count into the coupon itself and tells the
// list through its callbacks. A count never goes above the coupon's highest
// count; a coupon without a known highest count may be used once. Main thread only.
class VQNCouponsOnPayCell : public VQNTableViewCell, public platform::ui::TextFieldDelegate {
    Q_OBJECT
public:
    using CouponBlock = std::function<void(const std::shared_ptr<VQNLocalCoupon>& coupon)>;

    explicit VQNCouponsOnPayCell(Style style = Style::Default, const QString& reuseIdentifier = QString(),
                                 QWidget* parent = nullptr);
    ~VQNCouponsOnPayCell() override;

    void awakeFromNib() override;
    using VQNTableViewCell::configureCellWithModel;
    void configureCellWithModel(const std::shared_ptr<VQNLocalCoupon>& model);
    void addAction();
    void delAction();

    void setDeleteCouponsBlock(CouponBlock block) { deleteCouponsBlock = std::move(block); }
    void setCouponsBlock(CouponBlock block) { couponsBlock = std::move(block); }

    // The highest count the stepper and the typed count allow.
    static int countLimit(const VQNLocalCoupon& coupon);

    bool shouldChangeCharactersInRange(platform::ui::TextField* field, int start, int length,
                                       const QString& replacement) override;
    bool textFieldShouldReturn(platform::ui::TextField* field) override;
    void textFieldDidEndEditing(platform::ui::TextField* field) override;

    QPointer<QLabel> nameLabel;
    QPointer<QLabel> codeLabel;
    QPointer<QLabel> userCountLabel;
    QPointer<QPushButton> deleteButton;
    QPointer<QWidget> addOrDelView;
    QPointer<QPushButton> addButton;
    QPointer<QPushButton> delButton;
    QPointer<platform::ui::TextField> numTextField;

    std::shared_ptr<VQNLocalCoupon> coupon;
    CouponBlock deleteCouponsBlock;
    CouponBlock couponsBlock;

private:
    void typedCount();
    void showCount();
};
