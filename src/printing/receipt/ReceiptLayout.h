#pragma once

#include "printing/receipt/VQTicketPrint.h"

#include <QString>

#include <cstdint>

class VQOrder;
class VQPayInfo;

// The parts of the built-in layouts that the cloud template reuses, with the
// value cleaning each caller needs (templates clean more, see ReceiptText.h).
namespace receiptlayout {

QString itemLines(const VQOrder& order, bool is58, bool forTemplate);
QString shoppingCardText(const VQTicketPrint::ShoppingCards& cards, std::uint64_t maxLineWidth, bool forTemplate);

// The cloud template language filled for the order: the receipt's, or with
// `preStatement` the bill before payment (its own title, QR text and the
// placeholders that differ).
QString cloudTemplate(const QString& templateText, VQOrder& order, const VQPayInfo* info,
                      const VQTicketPrint::ShoppingCards& cards, bool is58, bool isPatchPrint, bool preStatement);

} // namespace receiptlayout
