#pragma once

#include <QByteArray>
#include <QList>

// The few ESC/POS commands put around text and images. Each call answers a
// fresh value; one-byte parameters are cut to their low 8 bits, two-byte ones
// go low byte first.
class VQPrinterHelper {
public:
    static QByteArray initPrinterData();           // ESC @
    static QByteArray newLineData();               // LF
    static QByteArray returnData();                // CR
    static QByteArray alignmentData(int n);        // ESC a n
    static QByteArray fontSizeData(int n);         // GS ! n
    static QByteArray offsetData(int n);           // ESC $ nL nH
    static QByteArray leftMargin(int n);           // GS L nL nH
    static QByteArray lineSpaceData(int n);        // ESC 3 n
    static QByteArray resumeLineSpaceData();       // ESC 2
    static QByteArray selectBitmapModeData();      // ESC * 0 0 0
    static QByteArray resumeFontsizeData();        // ESC ! 0, twice

    VQPrinterHelper() = delete;
};

// One byte per number, each cut to its low 8 bits, in order.
QByteArray bytesFromNumbers(const QList<long long>& numbers);
