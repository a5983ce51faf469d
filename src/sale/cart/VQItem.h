#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <cstdint>
#include <memory>
#include <optional>

class DBConnection;
class DBResultSet;
class VQDiscountDetail;
class VQGuiderCommission;
class VQItemPackage;
class VQProduct;

// One line of a cart and of a sale document: the product, its quantity, the
// unit prices it was priced with, what the promotions wrote into it, the
// attributes chosen for it, its combo, its guiders and its tax. Stored in
// `item` (finished orders) and `hang_item` (parked orders) under the same
// column names. A NaN decimal is a value not set; rows never read NaN.
//
// Copies made with copy() share nothing that can change: lists are copied
// element by element, records through their own copies.
class VQItem : public VQObject {
public:
    VQItem() = default;
    // A line from a row of `item` or `hang_item`, with its guider commissions
    // read on the same connection.
    VQItem(DBResultSet& rs, DBConnection& db);

    std::int64_t uid = 0;
    double quantity = 0;
    platform::Decimal netAmount = platform::Decimal::notANumber();
    platform::Decimal netProfit = platform::Decimal::notANumber();
    platform::Decimal discount = platform::Decimal::notANumber();       // percentage to pay, 100 = none
    platform::Decimal memberDiscount = platform::Decimal::notANumber(); // percentage, 100 = none
    std::int64_t orderUid = 0;
    std::int64_t productUid = 0;
    QString productName;
    platform::Decimal productBuyingPrice = platform::Decimal::notANumber();
    platform::Decimal productSellingPrice = platform::Decimal::notANumber();
    platform::Decimal productMemberPrice = platform::Decimal::notANumber();
    platform::Decimal eShopSellPrice = platform::Decimal::notANumber();
    bool productIsMemberDiscount = false;
    std::int64_t promotionRuleUid = 0;
    std::int64_t promotionUid = 0;
    std::int32_t discountType = 0; // 1: the line's discount was set by hand
    bool isDiscount = false;
    bool isPoint = false;
    bool isNoCodeProduct = false;
    QVariantList remarksList;
    QString remark;
    // Chosen attributes: {id, packageUid, group, name, price (decimal text)};
    // their order matters.
    QList<QJsonObject> existingRemark;
    std::int64_t guiderUid = 0;
    bool orderGuideStatus = false;
    std::int64_t comboGroupUid = 0;
    std::int64_t groupBatchUId = 0; // shared by the lines of one combo pick; 0 = not in a combo
    std::shared_ptr<VQItemPackage> package;
    std::int64_t order = 0; // position in the cart
    bool isPointExchange = false;
    platform::Decimal pointExchangeOneProduct = platform::Decimal::notANumber();
    QStringList discountTypes;
    QList<std::shared_ptr<VQDiscountDetail>> discountDetails;
    // The member pass product paying for the line; none until one does.
    std::optional<QJsonObject> customerPassProductCost = QJsonObject();
    std::int32_t flag = 0; // parked line: 0 not served, 1 served
    std::optional<QList<std::int64_t>> guiderUids;
    QList<std::shared_ptr<VQGuiderCommission>> guidersCommissionData;
    platform::Decimal taxFeeRate = platform::Decimal::notANumber();
    platform::Decimal taxFee = platform::Decimal::notANumber();
    std::int64_t promotionPassProductUid = 0;
    bool isCellGuiderSelectedShow = false;
    bool isGradientSpecialProduct = false;
    bool spiltFlag = false; // chosen for splitting; never copied

    // The product of the line, when one was set or made. A no-code line gets
    // a product made from its own uid and buying price.
    std::shared_ptr<VQProduct> product();
    void setProduct(std::shared_ptr<VQProduct> value) { product_ = std::move(value); }

    // {uid, createdDatetime, updatedDatetime}, always made anew.
    QJsonObject productData() const;
    // {ruleUid, uid, startDatetime, endDatetime}, always made anew.
    QJsonObject promotionRuleData() const;

    // An independent copy; `spiltFlag` starts over as false.
    std::shared_ptr<VQItem> copy() const;

    // Every stored column of the line as a statement binds it: uids and
    // decimals as text (NaN as NULL), the quantity as "%lf", lists as JSON
    // text, guider uids as a comma list, the package as its JSON text.
    QVariantMap rowValues() const;

    // The attribute entries of an `existing_remark` text: a JSON array, sorted
    // by "id", or the older comma list of names (group "标签", price "0").
    static QList<QJsonObject> existingRemarkFromText(const QString& text);

private:
    std::shared_ptr<VQProduct> product_;
};
