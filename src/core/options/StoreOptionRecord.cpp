#include "core/options/StoreOptionRecord.h"

#include "core/database/DBConnection.h"
#include "foundation/json/JsonHelpers.h"
#include "foundation/time/DateFormats.h"

#include <QVariantList>

#include <charconv>
#include <system_error>

namespace storeoptionrecord {

QString jsonDateText(const QDateTime& date)
{
    return DateFormats::string(date);
}

QDateTime storedDate(const QString& text)
{
    bool number = false;
    const qint64 seconds = text.toLongLong(&number);
    if (number)
        return QDateTime::fromSecsSinceEpoch(seconds);
    return DateFormats::dateWithFormat(text, DateFormats::dbFormatString());
}

QString realText(double value)
{
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    if (result.ec != std::errc())
        return QStringLiteral("0.000000");
    return QString::fromLatin1(buffer, static_cast<qsizetype>(result.ptr - buffer));
}

QVariant bindValue(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return QVariant(static_cast<qint64>(value.toBool() ? 1 : 0));
    case QJsonValue::Double: {
        // toInteger answers its default for a number that is no exact integer.
        const qint64 a = value.toInteger(0);
        const qint64 b = value.toInteger(1);
        if (a == b)
            return QVariant(a);
        return QVariant(foundation::stringValue(value));
    }
    case QJsonValue::String:
        return QVariant(value.toString());
    default:
        return QVariant();
    }
}

bool replaceRow(DBConnection& db, const QString& table, const QStringList& carried, const QStringList& kept,
    const QJsonObject& json)
{
    // What the last stored row holds in the columns a message may leave out.
    QVariantMap previous;
    bool hadRow = false;
    if (!kept.isEmpty()) {
        QStringList quoted;
        for (const QString& column : kept)
            quoted << QLatin1Char('`') + column + QLatin1Char('`');
        auto rs = db.executeQuery(QStringLiteral("select %1 from `%2`").arg(quoted.join(QLatin1Char(',')), table));
        while (rs && rs->next()) {
            previous = rs->resultDictionary();
            hadRow = true;
        }
        // Without what the row held, the kept columns would be wiped.
        if (!rs || rs->failed())
            return false;
    }

    if (!db.executeUpdate(QStringLiteral("delete from `%1`").arg(table)))
        return false;

    QStringList columns;
    QVariantList values;
    for (const QString& column : carried) {
        columns << column;
        values << bindValue(json.value(column));
    }
    for (const QString& column : kept) {
        if (json.contains(column)) {
            columns << column;
            values << bindValue(json.value(column));
        } else if (hadRow) {
            columns << column;
            values << previous.value(column);
        }
    }

    QStringList quoted;
    QStringList marks;
    for (const QString& column : columns) {
        quoted << QLatin1Char('`') + column + QLatin1Char('`');
        marks << QStringLiteral("?");
    }
    return db.executeUpdate(QStringLiteral("insert into `%1`(%2) values(%3)")
                                .arg(table, quoted.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
        values);
}

QString qrURLInTemplate(const QString& templateText)
{
    if (templateText.isNull())
        return QString();
    static const QString kOpen = QStringLiteral("#QR{");
    const qsizetype open = templateText.indexOf(kOpen);
    if (open < 0)
        return QString();
    const qsizetype start = open + kOpen.size();
    const qsizetype close = templateText.indexOf(QLatin1Char('}'), start);
    if (close < 0)
        return QString();
    const QString url = templateText.mid(start, close - start);
    return url.isNull() ? QStringLiteral("") : url;
}

} // namespace storeoptionrecord
