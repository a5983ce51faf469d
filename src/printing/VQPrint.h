#pragma once

#include "core/database/VQObject.h"
#include "printing/VQPrintDataDelegate.h"

#include <memory>

// The base of every printed document but the sale receipt and the
// pre-statement. A subclass keeps its inputs and overrides printData (text
// documents) or labelPrintingData (labels); a caller makes it and calls one of
// the print operations, which only schedule. The document need not be kept:
// the work holds a reference until it has the text.
//
// Values a subclass puts into its text come from outside (names, remarks):
// pass them through printmarkup::stripReserved first.
class VQPrint : public VQObject, public VQPrintDataDelegate, public std::enable_shared_from_this<VQPrint> {
public:
    // The supplier of the content; the document itself unless set otherwise.
    VQPrintDataDelegate* delegate() const { return delegate_ ? delegate_ : const_cast<VQPrint*>(this); }
    void setDelegate(VQPrintDataDelegate* delegate) { delegate_ = delegate; }

    QString printData() override;
    QList<QByteArray> labelPrintingData() override;

    // To the receipt printer ("vq_epson_ips", with the ticket left margin) and
    // the type-0 Bluetooth printers; one copy, no drawer. A document without
    // text prints nothing.
    void print();
    // To "vq_delivery_chit_ips" without margin once the delivery template's QR
    // picture and printer images 3 and 4 are ready; without a chit printer,
    // exactly as print().
    void deliveryChitPrint();
    // The label blocks to "vq_mark_ips"; an empty list opens no connection.
    void labelPrinting();

    // The normal-size command segment every document starts with.
    static QString normalSizePrefix();

private:
    VQPrintDataDelegate* delegate_ = nullptr;
};
