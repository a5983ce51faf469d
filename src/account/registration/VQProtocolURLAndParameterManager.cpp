#include "account/registration/VQProtocolURLAndParameterManager.h"

#include "api/VQAPISettings.h"

QString VQProtocolURLAndParameterManager::getProtocolURLAndParameter(int kind)
{
    QString host = VQAPISettings::policyPageHost();
    if (host.isEmpty())
        return QString();
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    return host + (kind == 0 ? QStringLiteral("/landing/agree/documentation/yhfwxy.html")
                             : QStringLiteral("/landing/agree/documentation/ysq.html"));
}
