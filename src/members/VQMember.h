#pragma once

#include "core/database/VQObject.h"
#include "members/VQCustomerDiscountTimeModel.h"
#include "members/VQMemberCategory.h"
#include "platform/decimal/Decimal.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

// A member as the cloud sends it. Only the fields the cloud calls read are
// named here; the member object itself is kept whole for the member screens.
// Copies are independent.
class VQMember : public VQObject {
    Q_GADGET
    Q_PROPERTY(std::int64_t uid MEMBER uid)
    Q_PROPERTY(QString number MEMBER number)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString tel MEMBER tel)
    Q_PROPERTY(int enable MEMBER enable)
    Q_PROPERTY(platform::Decimal discount MEMBER discount)
    Q_PROPERTY(platform::Decimal money MEMBER money)
    Q_PROPERTY(platform::Decimal point MEMBER point)
public:
    std::int64_t uid = 0;
    QString number;
    QString name;
    QString tel;
    int enable = 0;
    platform::Decimal discount;
    platform::Decimal money;
    platform::Decimal point;
    // The member's category ("sdkCustomerCategory"); its discount is NaN
    // when the category came without one.
    std::optional<VQMemberCategory> memberCategory;
    // How often the member's category discount may still be used; set by
    // the member screens from the cloud's count, none until then.
    std::optional<VQCustomerDiscountTimeModel> discountModel;
    // The member object as received.
    QJsonObject jsonData;

    // The category's uid; 0 without a category.
    std::int64_t categoryUid() const { return memberCategory ? memberCategory->uid : 0; }
    // The base discount: the category's when it has one, else the member's own.
    platform::Decimal memberDiscountDecimalNumber() const;
    // The base discount, or 100 once today's or the period's discount count is used up.
    platform::Decimal memberDiscountDecimalNumberLimit() const;
    // False exactly when today's or the period's discount count is used up.
    bool isHasDiscountTimers() const;
    // The base discount as plain text (88.50 gives "88.5"); "0" when not a number.
    QString memberDiscount() const;

    // The member built from one member object of a cloud answer.
    static std::shared_ptr<VQMember> initWithJsonData(const QJsonObject& json);

    QJsonObject toJsonObject() const override { return jsonData; }
};
