#include "foundation/text/VQBundle.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

QString VQBundle::bundleID()
{
    const QString name = QCoreApplication::applicationName();
    if (name.isEmpty())
        return {};
    const QString domain = QCoreApplication::organizationDomain();
    if (domain.isEmpty())
        return name;
    QStringList parts = domain.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    std::reverse(parts.begin(), parts.end());
    parts.append(name);
    return parts.join(QLatin1Char('.'));
}
