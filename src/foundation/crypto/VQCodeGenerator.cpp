#include "foundation/crypto/VQCodeGenerator.h"

#include "foundation/crypto/SecureRandom.h"
#include "platform/dispatch/Clock.h"

#include <QDateTime>
#include <QLocale>

#include <cstdlib>

namespace vqcodegenerator_detail {

qint64 wholeSeconds()
{
    const qint64 millis = platform::Clock::nowMSecsSinceEpoch();
    return millis / 1000; // toward zero
}

QString twoDigits(qint32 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace vqcodegenerator_detail

qint64 VQCodeGenerator::generateUid()
{
    const float tenths = float(secureRandom32() % 10u) / 10.0f;
    const qint64 tail = qint64(double(tenths) * 899'999.0 + 100'000.0);
    return vqcodegenerator_detail::wholeSeconds() * 1'000'000'000 + tail;
}

QString VQCodeGenerator::generateBarcode()
{
    const QDateTime now = platform::Clock::now().toLocalTime();
    const QString digits = QLocale::c().toString(now, QStringLiteral("yyMMddHHmmss"));
    return digits + QString::number(checkDigit(digits));
}

QString VQCodeGenerator::getNewProductCode()
{
    const QString digits = getStorBarCode() + getTimeStempCode();
    return digits + QString::number(checkDigit(digits));
}

QString VQCodeGenerator::getStorBarCode()
{
    const quint32 draw = secureRandom32() % 120u;
    if (draw < 10)
        return QStringLiteral("0") + QString::number(draw + 20);
    if (draw < 20)
        return QStringLiteral("0") + QString::number(draw + 30);
    return QString::number(draw + 180);
}

QString VQCodeGenerator::getTimeStempCode()
{
    // The seconds as a signed 32-bit number, and products that wrap in 32 bits:
    // codes already printed on labels were made this way.
    const qint32 seconds = qint32(quint32(quint64(vqcodegenerator_detail::wholeSeconds())));
    const qint32 triple = qint32(quint32(seconds) * 3u);
    const qint32 quintuple = qint32(quint32(seconds) * 5u);
    return vqcodegenerator_detail::twoDigits(std::abs(triple % 100))
        + vqcodegenerator_detail::twoDigits(std::abs(quintuple % 100));
}

int VQCodeGenerator::checkDigit(QStringView digits)
{
    int sum = 0;
    int weight = 3;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        sum += weight * (digits[i].unicode() - u'0');
        weight = weight == 3 ? 1 : 3;
    }
    return (10 - sum % 10) % 10;
}
