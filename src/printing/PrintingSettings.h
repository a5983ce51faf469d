#pragma once

#include <QLoggingCategory>

#include <cstdint>

Q_DECLARE_LOGGING_CATEGORY(lcPrinting)

namespace printingsettings {

// The TCP port of every network printer (LEDRIX_PRINTER_PORT; 9100 by default).
std::uint16_t printerPort();

// How long a printer may take to accept a connection or a chunk, in ms.
inline constexpr int kPrinterTimeoutMs = 10000;

} // namespace printingsettings
