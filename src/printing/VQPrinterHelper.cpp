#include "printing/VQPrinterHelper.h"

namespace {

char low(int n) { return static_cast<char>(static_cast<unsigned>(n) & 0xFFu); }
char high(int n) { return static_cast<char>((static_cast<unsigned>(n) >> 8) & 0xFFu); }

QByteArray bytes(std::initializer_list<char> list) { return QByteArray(list.begin(), static_cast<qsizetype>(list.size())); }

} // namespace

QByteArray VQPrinterHelper::initPrinterData() { return bytes({0x1B, 0x40}); }
QByteArray VQPrinterHelper::newLineData() { return bytes({0x0A}); }
QByteArray VQPrinterHelper::returnData() { return bytes({0x0D}); }
QByteArray VQPrinterHelper::alignmentData(int n) { return bytes({0x1B, 0x61, low(n)}); }
QByteArray VQPrinterHelper::fontSizeData(int n) { return bytes({0x1D, 0x21, low(n)}); }
QByteArray VQPrinterHelper::offsetData(int n) { return bytes({0x1B, 0x24, low(n), high(n)}); }
QByteArray VQPrinterHelper::leftMargin(int n) { return bytes({0x1D, 0x4C, low(n), high(n)}); }
QByteArray VQPrinterHelper::lineSpaceData(int n) { return bytes({0x1B, 0x33, low(n)}); }
QByteArray VQPrinterHelper::resumeLineSpaceData() { return bytes({0x1B, 0x32}); }
QByteArray VQPrinterHelper::selectBitmapModeData() { return bytes({0x1B, 0x2A, 0x00, 0x00, 0x00}); }
QByteArray VQPrinterHelper::resumeFontsizeData() { return bytes({0x1B, 0x21, 0x00, 0x1B, 0x21, 0x00}); }

QByteArray bytesFromNumbers(const QList<long long>& numbers)
{
    QByteArray out;
    out.reserve(numbers.size());
    for (const long long n : numbers)
        out.append(static_cast<char>(static_cast<unsigned long long>(n) & 0xFFu));
    return out;
}
