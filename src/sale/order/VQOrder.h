#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <cstdint>
#include <memory>
#include <optional>

class DBConnection;
class DBResultSet;
class VQCashier;
class VQItem;
class VQMember;
class VQPaymentJDPosInfo;
class VQPrepaidCard;
class VQShoppingCardCost;
class VQTicketPayment;

// The sale document (ticket): lines, payments, member and cashier, amounts and
// fees, table, plate and desk numbers, and the fields that tie a sale to an
// online order, a reservation or a partner platform. One row of `order`, with
// its lines in `item` and its prepaid-card costs in `prepaidcardcost`.
//
// Absent values: a null text, a NaN decimal, an invalid date, an empty
// optional. `taxFeeRate` and `serviceFeeRate` hold amounts, not rates.
class VQOrder : public VQObject {
public:
    using Items = QList<std::shared_ptr<VQItem>>;

    VQOrder() = default;
    // An order from a row of `order`; its lines and prepaid-card costs are
    // read on the same connection. A date text that cannot be read is no date
    // (the order is named in the log by uid and serial number).
    VQOrder(DBResultSet& rs, DBConnection& db);

    std::int64_t rid = 0;
    std::int64_t uid = 0;
    QString appointmentTicketUId;
    QString sn;
    QDateTime datetime;
    platform::Decimal netAmount;
    platform::Decimal netProfit;
    platform::Decimal deductAmount;
    platform::Decimal discount; // percentage to pay, 100 = none
    QString payment;
    std::optional<QList<std::shared_ptr<VQTicketPayment>>> ticketpayments;
    std::optional<QList<std::shared_ptr<VQPaymentJDPosInfo>>> ticketpaymentsJDPos;
    std::int64_t cashierUid = 0;
    std::int64_t memberUid = 0;
    platform::Decimal memberAmount;
    platform::Decimal memberPoint;
    bool reversed = false;
    bool reversedSent = false;
    bool locked = false;
    bool refund = false;
    std::int64_t sent = 0; // 0 not uploaded, 1 uploaded, 2 refused as a duplicate
    bool handover = false;
    std::shared_ptr<VQCashier> cashier;
    std::shared_ptr<VQMember> member;
    Items items;
    QList<std::shared_ptr<VQPrepaidCard>> prepaidCardCostList;
    QString number; // daily order number
    std::int64_t tableUid = 0;
    QString orderNO;
    QString orderSource;
    QString tabletNO;
    QString foodType;
    std::int32_t spendOutStore = 0;
    bool addToHangOrderConver = false;
    QString orderIdForUnionPay;
    std::int64_t peoples = 0;
    QString deskNO;
    platform::Decimal realReceiveAmount;
    platform::Decimal changeAmount;
    std::int32_t alreadyCalculatePointToMoney = 0;
    platform::Decimal pointAmountForCustomerPointRule;
    QString cbTradeNo;
    QString outTradeNo;
    QString orderRemark;
    std::optional<QList<std::shared_ptr<VQShoppingCardCost>>> shoppingCardCosts;
    std::int64_t guiderUid = 0;
    std::int64_t sellTicketUid = 0;
    platform::Decimal taxFeeRate;     // the tax fee amount
    platform::Decimal serviceFeeRate; // the service fee amount
    platform::Decimal shippingFee = platform::Decimal::notANumber();
    platform::Decimal gratuity = platform::Decimal::notANumber();
    platform::Decimal coverCharge = platform::Decimal::notANumber();
    platform::Decimal packageFee = platform::Decimal::notANumber();
    platform::Decimal boxFee = platform::Decimal::notANumber();
    platform::Decimal extraFee = platform::Decimal::notANumber();
    platform::Decimal invoiceAmount = platform::Decimal::notANumber();
    QDateTime orderDatetime;
    std::int64_t ticketDeliveryTypeId = 3; // 3: consumed in the store
    platform::Decimal extraCharge;
    platform::Decimal extraChargeRate;
    platform::Decimal creditAmount;
    std::optional<QList<std::int64_t>> beautyGuiderUids;
    std::optional<QList<std::int64_t>> userTicketTagUidList;
    QString externalOrderNo;
    QString localOrderNo;
    QString couponFee;
    bool isZQVCardConpon = false;
    bool isZQVRecordOrder = false;
    std::optional<QVariantList> requestList;
    std::int64_t logisticsOrderUid = 0;
    QString logisticsPlatform;
    platform::Decimal surchargeAmount;
    platform::Decimal tipAmount;
    std::int64_t orderID = 0;
    bool isNetOrderPayOnline = false;

    // An online order was cashiered into this sale.
    bool isNetOrder() const { return !orderNO.isEmpty(); }
    // The source is a delivery platform, not the store's own shop.
    bool isThirdNetOrder() const;

    // An independent copy (lists element by element, member and cashier
    // through their own copies); `rid`, `requestList` and `orderID` are not
    // copied.
    std::shared_ptr<VQOrder> copy() const;
    // copy(), with the lines copied anew as well.
    std::shared_ptr<VQOrder> deepcopy() const;

    // Every stored column of `order` but `rid`, as a statement binds it: uids
    // and decimals as text (NaN as NULL), dates as "yyyy-MM-dd HH:mm:ss",
    // lists as JSON text, tag uids as a comma list.
    QVariantMap rowValues() const;

    // The order's JSON form: the 22 keys every order has, then the others
    // that hold a value; lines, payments and cards in their own JSON forms,
    // the member without its password. An order without `foodType` gets the
    // localised "堂食" stored before it is written.
    QJsonObject toJsonData();
    // The same form for the application log: the member is reduced to its
    // uid and number (no phone, address, e-mail, birthday or balance).
    QJsonObject toLogJsonData();
    // An order from its JSON form. Payment lists and shopping-card costs are
    // not read; a line that cannot stand is left out (and logged); absent
    // keys give the defaults of a new order, `discount` 100, `memberPoint` 0,
    // `number` and `tabletNO` "0" and the localised "堂食".
    static std::shared_ptr<VQOrder> fromJsonData(const QJsonObject& json);

    // The amount check after payment: the lines' net amounts are made to add
    // up, to the cent, to the amount received net of the fees (the difference
    // goes onto the last line), combo lines and the adjusted last line get
    // discount details that agree with their amounts, and member discounts
    // that gave nothing are dropped.
    void checkItemAmountWithNetAmount();
    // Rewrites one line's discount details in the promotion list's order so
    // that their rates agree with its net amount; a line that is not the
    // last also gets its net amount from its selling price and discount.
    void resetItemDiscountDetail(VQItem& item, bool isLastItem);

    // The two stored date forms, in the device's time zone; invalid when the
    // text is neither.
    static QDateTime dateFromText(const QString& text);
};
