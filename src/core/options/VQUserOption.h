#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class DBConnection;
class DBResultSet;

// The store options the owner sets in the cloud back office, as the single row
// of `user_option`. Most readers take the copy the application context keeps
// (VQAppContext::getUserOption); the class operations below read the table
// afresh on every call and therefore must not run inside a database block.
class VQUserOption : public VQObject {
public:
    using ImageCompletion = std::function<void(const QImage& image)>; // a null image: none

    VQUserOption() = default;
    VQUserOption(DBResultSet& rs, DBConnection& db);

    // A new object of the receiver's own class with every field copied.
    virtual std::shared_ptr<VQUserOption> copyWithZone() const;

    QJsonObject toJsonObject() const override;

    // Receipt template for the selected paper (58 mm only for the value 58);
    // null without a row.
    static QString fetchTicketPrinterTemplate();
    // The receipt paper is 58 mm.
    static bool is58PrinterTemplate();
    // Stock limits sales. On only for the value 1: every reader decides
    // through this predicate (or the overload on a record in hand).
    static bool isStockBelowZero();
    // Member recharges go to the headquarters (value exactly 1).
    static bool isCustomerRechargeToHeadquarter();
    // The same predicates on a record in hand (the context's copy); false for nullptr.
    static bool is58PrinterTemplate(const VQUserOption* option);
    static bool isStockBelowZero(const VQUserOption* option);
    static bool isCustomerRechargeToHeadquarter(const VQUserOption* option);

    // The text between the first "#QR{" of the receipt template and the next
    // "}"; null without a template or marker, possibly empty.
    static QString QRURLString();
    // Makes the QR picture of QRURLString and keeps it for printing under
    // PrinterTemplateQRImageKey; without an address the kept picture is
    // removed. The completion runs before this returns, on this thread.
    static void QRImage(const ImageCompletion& completion);
    // The same for a partner order number, kept under PrinterThirdQRImageKey.
    static void thirdQRImageWithOrderNo(const QString& orderNo, const ImageCompletion& completion);
    // The kept pictures; null when none is kept.
    static QImage directQRImage();
    static QImage thirdQRImage();

    static inline const QString PrinterTemplateQRImageKey = QStringLiteral("PrinterTemplateQRImageKey");
    static inline const QString PrinterThirdQRImageKey = QStringLiteral("PrinterThirdQRImageKey");

    std::int32_t userId = 0;
    platform::Decimal amountExchangePoint;
    platform::Decimal pointExchangeAmount;
    std::int32_t populateFromStore = 0;
    platform::Decimal weeklySalesTarget;
    QString ticketPrinterTemplate;
    QString ticketPrinterTemplate80;
    std::int32_t selectedTicketPrinterTemplate = 0; // 58: 58 mm; anything else: 80 mm
    std::int32_t barcodeProductPoint = 0;
    std::int32_t stockBelowZero = 0;                // see isStockBelowZero
    std::int32_t balanceKeepWindow = 0;
    std::int32_t balanceWipeZeroJiao = 0;
    std::int32_t balanceWipeZeroFen = 0;
    std::int32_t balanceRoundingYuan = 0;
    std::int32_t balanceRoundingJiao = 0;
    std::int32_t balanceRoundingFen = 0;
    QString ticketReceiptMessage;
    std::int32_t webOrderRewarning = 0;
    std::int32_t customerPayAuth = 0;
    std::int32_t customerPaidSendSms = 0;
    QString labelMessage;
    std::int32_t shareCustomer = 0;
    std::int32_t customerRechargeToHeadquarter = 0;
    platform::Decimal taxFeeRate;      // percent
    platform::Decimal serviceFeeRate;  // percent
    QString kitchenPrinterTemplate;
    QString kitchenPrinterTemplate80;
    std::int32_t selectedKitchenPrinterTemplate = 0; // 80: 80 mm; anything else: 58 mm
    QString chitPrinterTemplate;
    QString chitPrinterTemplate80;
    std::int32_t selectedChitPrinterTemplate = 0;
};
