#pragma once

#include "core/options/VQUserOption.h"

#include <QString>

#include <cstdint>
#include <memory>

// The extended store options, the single row of `user_option_ext`: the cloud
// templates of the pre-statement, the delivery note and the reservation slip.
// A row read from the table fills only these fields; the inherited store
// options stay at zero. The class operations read the table afresh and must
// not run inside a database block; the inherited ones (QRURLString, QRImage,
// ...) still work on the receipt template of `user_option`.
class VQUserOptionExt : public VQUserOption {
public:
    VQUserOptionExt() = default;
    VQUserOptionExt(DBResultSet& rs, DBConnection& db);

    std::shared_ptr<VQUserOption> copyWithZone() const override;
    QJsonObject toJsonObject() const override;

    // The delivery-note template for the selected paper (58 mm only for 58);
    // null without a row.
    static QString fetchTicketPrinterTemplate();
    // The pre-statement template for the selected paper; null without a row.
    static QString fetchPreTicketPrinterTemplate();
    // The text between the first "#QR{" and the next "}" of the delivery-note
    // and pre-statement templates; null without a template or marker.
    static QString QRURLExtString();
    static QString QRURLExtStringForPreTicket();
    // Make and keep the QR pictures of those addresses (without an address the
    // kept picture is removed); the completion runs before returning.
    static void QRImageExt(const ImageCompletion& completion);
    static void QRImageExtForPreTicket(const ImageCompletion& completion);

    static inline const QString PrinterTemplateQRImageExtKey = QStringLiteral("PrinterTemplateQRImageExtKey");
    static inline const QString PrinterPreTicketQRImageExtKey = QStringLiteral("PrinterPreTicketQRImageExtKey");

    QString preTicketPrinterTemplate;
    QString preTicketPrinterTemplate80;
    std::int32_t selectedPreTicketPrinterTemplate = 0; // 58: 58 mm; anything else: 80 mm
    std::int32_t selectedDeliveryPrinterTemplate = 0;  // 58: 58 mm; anything else: 80 mm
    QString deliveryPrinterTemplate;
    QString deliveryPrinterTemplate80;
    std::int32_t selectedReservePrinterTemplate = 0;
    QString reservePrinterTemplate;
    QString reservePrinterTemplate80;
    QString reservePrinterTemplate110;
};
