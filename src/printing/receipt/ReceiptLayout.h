#pragma once

#include "printing/receipt/VQTicketPrint.h"

#include <QString>

#include <cstdint>

class VQOrder;

// The parts of the built-in layouts that the cloud template reuses, with the
// value cleaning each caller needs (templates clean more, see ReceiptText.h).
namespace receiptlayout {

QString itemLines(const VQOrder& order, bool is58, bool forTemplate);
QString shoppingCardText(const VQTicketPrint::ShoppingCards& cards, std::uint64_t maxLineWidth, bool forTemplate);

} // namespace receiptlayout
