#include "printing/PrintingSettings.h"

#include <QString>
#include <QtGlobal>

Q_LOGGING_CATEGORY(lcPrinting, "ledrix.printing")

namespace printingsettings {

std::uint16_t printerPort()
{
    bool ok = false;
    const int port = qEnvironmentVariable("LEDRIX_PRINTER_PORT").trimmed().toInt(&ok);
    return ok && port > 0 && port < 65536 ? static_cast<std::uint16_t>(port) : 9100;
}

} // namespace printingsettings
