#pragma once

#include "printing/bluetooth/VQCommandConfiguration.h"

#include <QHash>
#include <QString>

#include <optional>

// Symbolic commands by name: tokens split at every space; a decimal number is
// the byte of its low eight bits; "ESC", "FS", "GS", "HT", "LF" and "CR" are
// their control codes; any other character of code 1-127, bare or between
// apostrophes, is itself. Anything else yields nothing.
class VQHexCommandConfiguration final : public VQCommandConfiguration {
public:
    VQHexCommandConfiguration();

    // One character per recognised token, of code 0-255.
    QString getRealCommand(const QString& command) const override;
    const QHash<QString, QChar>* configuration() const override;
    // Every character of the conversion is one byte: numbers 128-255 stay
    // single bytes whatever the printer's text encoding.
    QByteArray commandData(const QString& command, VQStringEncoding encoding) const override;

    // The character of one token, or none when the token is not recognised.
    std::optional<QChar> convertCommandKey(const QString& token) const;
    static bool isPureInt(const QString& token);
    static const QHash<QChar, QString>& getSpecialASCIINameDict();
    static QHash<QString, QChar> getPrintHCommandDict();
};
