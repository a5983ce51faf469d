#pragma once

#include "platform/decimal/Decimal.h"
#include "printing/PrintMarkup.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

class QDateTime;
class VQCashier;
class VQItem;
class VQOrder;

// Pieces the receipt layouts and the cloud template share.
namespace receipttext {

// Markup marks under short names; references, so they never depend on the
// order in which constants are set up.
inline const QString& S = printmarkup::kSeparator;
inline const QString& K = printmarkup::kCommand;

// A date as receipts print it; an unknown date prints nothing.
QString dateText(const QDateTime& date);
// A store option's stored text (null when not set).
QString option(const char* key);

// The text in the interface language.
QString L(const QString& chinese);

// A value from outside as plain text: no separator, command or image marker.
QString cleanValue(const QString& value);
// The same for cloud templates, which also lose "#{", "#item", "#IMG{",
// "#QR{" and the size marks, so that no later step expands what a value
// brought in.
QString cleanTemplateValue(const QString& value);
// "****" and the last 4 characters; "****" alone for fewer than 4.
QString maskedCardNumber(const QString& number);

// Money text of an amount (NaN prints 0) and quantity text of a double.
QString money(const platform::Decimal& amount);
QString quantity(double value);
// Plain decimal text: point, no grouping, no trailing zeros; "0" for NaN.
QString plainDecimal(const platform::Decimal& value);
bool isAboveZero(const platform::Decimal& amount);

// The title by the order's refund and reversal flags and the reprint flag;
// null for a plain sale.
QString title(const VQOrder& order, bool isPatchPrint);

// The order's cashier; when it holds none, the cashier of its uid, which is
// then kept on the order. Null when there is none.
std::shared_ptr<VQCashier> orderCashier(VQOrder& order);

// The lines with the lines of one combo group together, groups in the order
// they first appear (lines without a combo group are one group).
QList<std::shared_ptr<VQItem>> groupedByCombo(const QList<std::shared_ptr<VQItem>>& items);

// The line's name as receipts print it: the product's print name, else the
// line's own name.
QString printName(VQItem& item);
// The product's attribute text and the line's remark text.
QString attributeText(VQItem& item);
QString remarkText(const VQItem& item);

// `text` cut into pieces of `width` characters, each followed by "\n".
QString piecesOfWidth(const QString& text, std::int64_t width);

} // namespace receipttext
