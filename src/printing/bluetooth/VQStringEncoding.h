#pragma once

#include <QByteArray>
#include <QString>

// The string encodings of command printers (GB18030, the 2000 edition, is the
// only one in use).
enum class VQStringEncoding { GB18030 };

QByteArray encodeWithStringEncoding(const QString& text, VQStringEncoding encoding);
