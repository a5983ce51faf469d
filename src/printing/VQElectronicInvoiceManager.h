#pragma once

#include <QImage>
#include <QString>

// The electronic-invoice link a receipt carries as a QR code. The page host is
// a setting (LEDRIX_INVOICE_HOST), empty by default: no link and no QR code
// until a store has one.
class VQElectronicInvoiceManager {
public:
    // The host's invoice page with `account` and `ticketSn`; null when the
    // host, the serial number or the signed-in account is empty.
    static QString getInvoiceURLWithSN(const QString& ticketSn);
    // A QR picture of the link, 360 wide; null for an empty link.
    static QImage getInvoiceImageWithURL(const QString& url);

    VQElectronicInvoiceManager() = delete;
};
