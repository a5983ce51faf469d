#include "printing/bluetooth/VQHexCommandConfiguration.h"

#include <QStringList>

#include <algorithm>
#include <climits>

namespace {

// Built once, on first use; only read afterwards.
const QHash<QString, QChar>& sharedTable()
{
    static const QHash<QString, QChar> table = VQHexCommandConfiguration::getPrintHCommandDict();
    return table;
}

} // namespace

VQHexCommandConfiguration::VQHexCommandConfiguration() { sharedTable(); }

const QHash<QString, QChar>* VQHexCommandConfiguration::configuration() const { return &sharedTable(); }

const QHash<QChar, QString>& VQHexCommandConfiguration::getSpecialASCIINameDict()
{
    static const QHash<QChar, QString> names = {
        {QChar(0x1C), QStringLiteral("FS")}, {QChar(0x1D), QStringLiteral("GS")}, {QChar(0x1B), QStringLiteral("ESC")},
        {QChar(0x09), QStringLiteral("HT")}, {QChar(0x0A), QStringLiteral("LF")}, {QChar(0x0D), QStringLiteral("CR")},
    };
    return names;
}

QHash<QString, QChar> VQHexCommandConfiguration::getPrintHCommandDict()
{
    const QHash<QChar, QString>& special = getSpecialASCIINameDict();
    QHash<QString, QChar> table;
    for (auto it = special.cbegin(); it != special.cend(); ++it)
        table.insert(it.value(), it.key());
    for (char16_t code = 1; code < 128; ++code) {
        const QChar c(code);
        if (special.contains(c))
            continue;
        table.insert(QString(c), c);
        table.insert(QLatin1Char('\'') + QString(c) + QLatin1Char('\''), c);
    }
    return table;
}

bool VQHexCommandConfiguration::isPureInt(const QString& token)
{
    const QString trimmed = token.trimmed();
    qsizetype i = 0;
    if (i < trimmed.size() && (trimmed.at(i) == QLatin1Char('+') || trimmed.at(i) == QLatin1Char('-')))
        ++i;
    if (i == trimmed.size())
        return false;
    for (; i < trimmed.size(); ++i)
        if (trimmed.at(i) < QLatin1Char('0') || trimmed.at(i) > QLatin1Char('9'))
            return false;
    return true;
}

std::optional<QChar> VQHexCommandConfiguration::convertCommandKey(const QString& token) const
{
    if (isPureInt(token)) {
        // Too large a number reads as the nearest 32-bit value, as a scanner would.
        bool ok = false;
        long long value = token.trimmed().toLongLong(&ok);
        if (!ok)
            value = token.trimmed().startsWith(QLatin1Char('-')) ? INT_MIN : INT_MAX;
        value = std::clamp<long long>(value, INT_MIN, INT_MAX);
        return QChar(static_cast<char16_t>(static_cast<unsigned long long>(value) & 0xFF));
    }
    const auto it = sharedTable().constFind(token);
    if (it == sharedTable().constEnd())
        return std::nullopt;
    return *it;
}

QString VQHexCommandConfiguration::getRealCommand(const QString& command) const
{
    QString converted;
    for (const QString& token : command.split(QLatin1Char(' ')))
        if (const std::optional<QChar> c = convertCommandKey(token))
            converted.append(*c);
    return converted;
}

QByteArray VQHexCommandConfiguration::commandData(const QString& command, VQStringEncoding) const
{
    return getRealCommand(command).toLatin1();
}
