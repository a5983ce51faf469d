#pragma once

#include "platform/decimal/Decimal.h"

#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>

class VQClientScanPosData;
class VQNUniversalPayMethod;
class VQObject;
class VQOrder;
class VQPayInfo;
class VQPayMethodSorting;
class VQPayMethodSwitch;
class VQTicketPayment;
class VQUserFixedPaymethod;

// Pay methods of a sale: the lists the pay screen offers, the names of the
// pay-method codes, the codes of pay-method texts, and the payment text of
// printed documents. Stateless; every list is read afresh from the tables.
//
// Codes known by number: 1 cash, 2 stored value, 3 bank card, 4 pass card,
// 6/7/8/17 the online shop's cash, stored value, Alipay and WeChat, 11 and 13
// Alipay and WeChat in the store, 14 and 15 the same scanned by the customer,
// 18 box terminal, 19 shopping card, 39/40/-1014 delivery platforms,
// 48 prepaid card, 54 reservation deposit, -205 Tyro, -1094 card terminal.
class VQPayMethodHelper {
public:
    using UniversalPayMethods = QList<std::shared_ptr<VQNUniversalPayMethod>>;
    using FixedPaymethods = QList<std::shared_ptr<VQUserFixedPaymethod>>;
    using TicketPayments = QList<std::shared_ptr<VQTicketPayment>>;
    using PayMethodSwitchs = QList<std::shared_ptr<VQPayMethodSwitch>>;
    using PayMethodSortings = QList<std::shared_ptr<VQPayMethodSorting>>;
    using ClientScanPosDatas = QList<std::shared_ptr<VQClientScanPosData>>;

    // --- Lists ---
    // The pay screen's list: built-in and custom methods, then the switches,
    // sorted by order (equal orders keep the order they were built in).
    static UniversalPayMethods getPayments();
    static UniversalPayMethods getAvailablePayMethods() { return getPayments(); }
    // Whether the pay screen has a method to offer; when not, tells the
    // cashier "无可用的支付方式，请到云端后台设置" and answers false.
    static bool hasAvailablePayMethods();
    // Cash, stored value and bank card (or box terminal) unless hidden, then
    // the custom methods; nothing on a self-service device where the customer
    // shows a pay code.
    static UniversalPayMethods getFixedAndCustomPayments();
    // The switches: the cashier-scans-customer ones and the card terminal
    // (none in refund mode); with onlyBuiltIn only those the built-in table
    // knows.
    static UniversalPayMethods getThirdPartyPaymentsWithOnlyBuiltIn(bool onlyBuiltIn);
    // Stable sort by `order`, ascending; answers the same list.
    static UniversalPayMethods& sortUniversalPayMethods(UniversalPayMethods& payMethods);

    // --- Lists of the recharge, pass-product and customer-scan screens ---
    // Member recharge, category upgrade, prepaid and partner cards: cash,
    // stored value (only with the cashier right for it) and bank card (or
    // box terminal) unless recharges go to the head office of a chain, then
    // the cashier-scans-customer switches and the custom methods usable for
    // recharge; every code filtered, priced and ordered by its built-in row
    // (a custom method's own surcharge and order are not used). Sorted by
    // order, stable.
    static UniversalPayMethods rechargePayMethods();
    // The same without stored value: a pass product is never bought with
    // the member's balance.
    static UniversalPayMethods buyPassproductPayMethods();
    // The customer-scans-screen switches not hidden in the sorting table,
    // in its order, at most maxQuantity of them, then sorted by their
    // built-in order numbers (0 without a row).
    static ClientScanPosDatas clientScanPosDatasWithPaymentMaxQuantity(std::size_t maxQuantity);
    static PayMethodSortings getPayMethodSortings();
    // Stable sort by the sorting table's order of each switch's code.
    static void sortPayment(PayMethodSwitchs& payMethodSwitchs, const PayMethodSortings& payMethodSortings);
    // The switches whose code is not hidden in the sorting table.
    static PayMethodSwitchs findAvailableThirdPartyPayMethods(const PayMethodSwitchs& payMethodSwitchs,
                                                              const PayMethodSortings& payMethodSortings);
    // The first sorting row of the code gives them; 0 without one.
    static std::int32_t orderWithPayMethodCode(std::int32_t code, const PayMethodSortings& payMethodSortings);
    static std::int32_t hiddenWithPayMethodCode(std::int32_t code, const PayMethodSortings& payMethodSortings);

    // Lookups into the built-in rows: a code without a row is shown, usable
    // for recharge, without extra charge, and sorts last.
    static bool isAvaiablePayMethodCode(std::int32_t code, const FixedPaymethods& uerFixedPaymethods);
    static bool useForRechargePayMethodCode(std::int32_t code, const FixedPaymethods& uerFixedPaymethods);
    static std::int32_t orderNumPayMethodCode(std::int32_t code, const FixedPaymethods& uerFixedPaymethods);
    static platform::Decimal surchargePayMethodCode(std::int32_t code, const FixedPaymethods& uerFixedPaymethods);
    static bool isUerFixedPaymethodWithPayMethodCode(std::int32_t code, const FixedPaymethods& uerFixedPaymethods);

    // The stored-value method (code 2) in a list.
    static bool debitPaymentIsAvailable(const UniversalPayMethods& payMethods);
    static qsizetype getDebitIndexFromAvailablePayMethods(const UniversalPayMethods& payMethods);
    static qsizetype getNoDebitIndexFromAvailablePayMethods(const UniversalPayMethods& payMethods);

    // --- Names and codes ---
    // The name of a code: fixed names, else an available switch's, else an
    // enabled custom method's, else the localised "无".
    static QString getPayMethodNameByPayMethodCode(std::int32_t code);
    static bool hasExitPayMethodWithPayMethodCode(std::int32_t code);
    // The name of a line: fixed names by code, else the line's own name.
    static QString getPaymentNameFromTicketPayment(const VQTicketPayment& payment);
    // The name of a pay-method text; "" for an unknown text.
    static QString getPayMethodNameByPayMethod(const QString& payMethod);
    // The code of a pay-method text; 0 for an unknown text.
    static std::int32_t getPayMethodCodeByPayMethod(const QString& payMethod);
    // The name of a custom method, switch or universal method; "" for any
    // other object.
    static QString payMethodNameWithObj(const VQObject* obj);
    // The code of an available switch.
    static bool isThirdPartyByPayMethodCode(std::int32_t code);
    static bool isOnlineCashPaymentMethod(const QString& payMethod);
    static bool isOnlineDebitPaymentMethod(const QString& payMethod);
    // The partner platform's payments (-3003 to -3000, -2097 to -2094).
    static bool isThirdPayCode(std::int32_t code);
    // Payments a refund returns through their outside service.
    static bool isPaymentRefund(std::int32_t code);
    // The online shop's wallet payments.
    static bool isNetOrderPaymentRefund(std::int32_t code);
    // An online order of the store's own shop, paid online.
    static bool isNetOrderRefundsOfTheOriginalRoad(const VQOrder& order);
    static bool hasCashPaymentInTicketpayments(const TicketPayments& ticketpayments);
    // The sum of the lines' amounts, unrounded.
    static platform::Decimal getInfoPayWithTicketpayments(const TicketPayments& ticketpayments);
    // Renames in-store wallet lines ("alipayInStore", "wxpayInStore") of the
    // pay info (when given) and of the order before printing.
    static void processThirdPartyPaymentTitleWithOrder(VQOrder& order, VQPayInfo* info);

    // The code (decimal text) of the recharge pay method of that name (the
    // last of that name wins); else of the pay-method text ("0" for none).
    static QString getRechargePaymethodCodeWithPayMetod(const QString& payMethod);
    // Each payment line as its name, ":" and its money text, joined by ",";
    // a Tyro line (code -205) shows its amount with the order's tip and
    // surcharge; then the points paid ("积分兑换" or "积分抵现") when lines
    // carry a point exchange. The localised "无" when the order has no
    // payment lines.
    static QString getOrderTicketsPaymentString(const VQOrder& order);

    VQPayMethodHelper() = delete;
};
