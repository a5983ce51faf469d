#include "foundation/text/StringTransforms.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLocale>
#include <QNetworkInterface>
#include <QSet>

#include <algorithm>
#include <cstdio>

namespace stringtransforms_detail {

std::uint64_t replaceAll(QString& text, const QString& target, const QString& replacement)
{
    if (target.isEmpty() || text.isEmpty())
        return 0;
    // Count and replace the same non-overlapping matches ("aaa" with "aa" is one).
    QString result;
    std::uint64_t count = 0;
    qsizetype from = 0;
    while (true) {
        const qsizetype found = text.indexOf(target, from, Qt::CaseInsensitive);
        if (found < 0)
            break;
        result += QStringView(text).mid(from, found - from);
        result += replacement;
        from = found + target.size();
        ++count;
    }
    if (count == 0)
        return 0;
    result += QStringView(text).mid(from);
    text = result;
    return count;
}

QString jsonValueText(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return QString();
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QJsonValue::Double:
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    }
    return QString();
}

// Rank of an interface name: physical-looking wired first, then wireless, then others.
int nameRank(const QString& name)
{
    if (name.startsWith(u"en") || name.startsWith(u"eth"))
        return 0;
    if (name.startsWith(u"wl"))
        return 1;
    return 2;
}

} // namespace stringtransforms_detail

namespace StringTransforms {

QString stringByTrimmingLeftAndRightSpace(const QString& text)
{
    if (text.isNull())
        return QString();
    // QChar::isSpace is the Unicode separators plus the C0 white space and NEL:
    // the platform's white-space-and-newline set.
    return text.trimmed();
}

std::uint64_t replaceOccurrencesOfString(QString& text, const QString& target, const QString& withString)
{
    if (target.isNull() || withString.isNull())
        return NotFound;
    return stringtransforms_detail::replaceAll(text, target, withString);
}

std::uint64_t replaceAllowZeroStrCcurrencesOfString(QString& text, const QString& target,
                                                    const QString& withString)
{
    if (target.isNull())
        return NotFound;
    return stringtransforms_detail::replaceAll(text, target, withString.isNull() ? QStringLiteral("") : withString);
}

QStringList splitWithCharacters(const QString& text, const QString& separators)
{
    QSet<char32_t> set;
    for (char32_t c : separators.toUcs4())
        set.insert(c);
    QStringList pieces;
    QString piece = QStringLiteral("");
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        char32_t c = text.at(i).unicode();
        qsizetype width = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            width = 2;
        }
        if (set.contains(c)) {
            pieces.append(piece);
            piece = QStringLiteral("");
        } else {
            piece += QStringView(text).mid(i, width);
        }
        i += width;
    }
    pieces.append(piece);
    return pieces;
}

QString readData(const QVariant& data, const QString& andReturnString)
{
    QString text;
    switch (data.metaType().id()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        break;
    case QMetaType::Bool:
        text = data.toBool() ? QStringLiteral("1") : QStringLiteral("0");
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        text = QString::number(data.toDouble(), 'g', QLocale::FloatingPointShortest);
        break;
    case QMetaType::QJsonValue:
        text = stringtransforms_detail::jsonValueText(data.toJsonValue());
        break;
    case QMetaType::QJsonObject:
    case QMetaType::QJsonArray:
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash:
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        text = stringtransforms_detail::jsonValueText(QJsonValue::fromVariant(data));
        break;
    case QMetaType::QByteArray:
        text = QString::fromUtf8(data.toByteArray());
        break;
    default:
        text = data.toString();
        break;
    }
    if (text.isEmpty() || text == u"<null>" || text == u"(null)")
        return andReturnString;
    return text;
}

QString getDeviceMacAddress()
{
    QNetworkInterface chosen = QNetworkInterface::interfaceFromName(QStringLiteral("en0"));
    auto usable = [](const QNetworkInterface& iface) {
        if (!iface.isValid() || (iface.flags() & QNetworkInterface::IsLoopBack))
            return false;
        const QString hw = iface.hardwareAddress();
        return hw.size() == 17 && hw != u"00:00:00:00:00:00";
    };
    if (!usable(chosen)) {
        QList<QNetworkInterface> all = QNetworkInterface::allInterfaces();
        std::stable_sort(all.begin(), all.end(), [](const QNetworkInterface& a, const QNetworkInterface& b) {
            const int ra = stringtransforms_detail::nameRank(a.name());
            const int rb = stringtransforms_detail::nameRank(b.name());
            return ra != rb ? ra < rb : a.index() < b.index();
        });
        chosen = QNetworkInterface();
        for (const QNetworkInterface& iface : all) {
            if (usable(iface)) {
                chosen = iface;
                break;
            }
        }
    }
    if (!chosen.isValid()) {
        std::printf("Error: if_nametoindex error\n");
        std::fflush(stdout);
        return QString();
    }
    // Qt writes "AA:BB:CC:DD:EE:FF"; the login data wants "%02x:..." lower case.
    return chosen.hardwareAddress().toLower();
}

QString fillingPlaces(const QString& pattern, const QStringList& values)
{
    QString result = pattern;
    qsizetype from = 0;
    for (const QString& value : values) {
        const qsizetype at = result.indexOf(QStringLiteral("%@"), from);
        if (at < 0)
            break;
        result.replace(at, 2, value);
        from = at + value.size();
    }
    return result;
}

} // namespace StringTransforms
