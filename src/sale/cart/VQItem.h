#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

class DBConnection;
class DBResultSet;
class VQCustomerPriceExt;
class VQDiscountDetail;
class VQGuiderCommission;
class VQItemPackage;
class VQMember;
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

    // Merge rules: whether two lines of a product are sold the same way, so
    // that their quantities may be added. Quantities, amounts, member and
    // buying prices are never compared; a remark that is none differs from
    // an empty one; attributes compare by their ids, in order.
    bool isEqualToItem(const VQItem& other) const;
    // Lines entered by hand: product, pass product, price, discount, remark,
    // attributes and commissions only.
    bool isEqualToItemForManual(const VQItem& other) const;
    // isEqualToItem without batch, combo group and commissions.
    bool isEqualToItemWithOutComboGroupUid(const VQItem& other) const;
    // Product, combo group, remark and attributes.
    bool isEqualToItemForLockComboGroup(const VQItem& other) const;
    // Product, remark, pass product and attributes.
    bool isEqualRemarksToItem(const VQItem& other) const;
    // Identity: the same uid (a line and its copies; two new lines with uid 0
    // too), so the uid is no key for lines that may still carry 0.
    bool isEqual(const VQItem& other) const { return uid == other.uid; }
    std::size_t hash() const { return static_cast<std::size_t>(uid); }

    // Whether the line sells under a promotion or below its full price
    // (selling price times quantity). A selling price not set becomes 0.
    bool isPromotion();
    // The member price of the line's product for a member category.
    platform::Decimal fetchProductMemberPriceWithCategoryUid(std::int64_t categoryUid);
    // The customer price of the line's product for the member (the lines are
    // not consulted); none when no customer price applies.
    std::shared_ptr<VQCustomerPriceExt> fetchProductMemberPriceWithMember(
        const VQMember* member, const QList<std::shared_ptr<VQItem>>& items);
    // The member discount percentage of the line (100 = none); sets
    // `productMemberPrice` on the way.
    platform::Decimal getItemCustomerDiscount(const VQMember& member);
    // `discount` from the rates of all discount details, multiplied, rounded
    // half to even at 5 places; 100 without details.
    void refrshItemDiscount();
    // The surcharge of the chosen attributes per unit; NaN when one price is
    // no number.
    platform::Decimal existingRemarkWithPrice() const;

    bool hasEShopSellPrice() const;      // set, a number and not 0
    bool hasDiscountPrice() const;       // the details' amounts do not add up to 0
    bool hasRemarks() const;             // a remark text to show
    bool hasExtendInfo();                // the product has attribute texts to show
    bool hasBelongToComboGroup() const { return groupBatchUId > 0; }
    bool hasGradientSpecialProduct() const; // a gradient discount detail at rate 100
    // Guider uids, or the commission records in the beauty and art-training
    // editions (unless a history display asks for the uids).
    bool hasGuiders() const;
    bool hasGuidersWithDisplayTypeHistory(bool history) const;

    // The JSON form that travels between the store's devices. Sets a remark
    // that is none to the empty text.
    QJsonObject toJsonData();
    // A line from its JSON form; the catalogue's current name and prices win
    // over the written ones, and the written `specifiedPrice` over both.
    // Refuses (nullptr, with a logged reason) a line whose quantity, price,
    // discount or amount is no finite number, whose quantity or selling
    // price is below zero, or whose uids are no 64-bit integers.
    static std::shared_ptr<VQItem> fromJsonData(const QJsonObject& json);

    // The attribute entries of an `existing_remark` text: a JSON array, sorted
    // by "id", or the older comma list of names (group "标签", price "0").
    static QList<QJsonObject> existingRemarkFromText(const QString& text);

private:
    // The line's product, else the enabled catalogue product of its uid (kept).
    std::shared_ptr<VQProduct> lineProduct();

    std::shared_ptr<VQProduct> product_;
};
