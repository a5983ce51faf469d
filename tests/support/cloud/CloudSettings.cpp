#include "support/cloud/CloudSettings.h"

#include "api/VQAPIDispatcher.h"
#include "api/VQAPISettings.h"
#include "api/VQTokenAccesser.h"
#include "support/cloud/StandinCloud.h"

#include <QString>

namespace testsupport {

void useStandinCloud(const StandinCloud& cloud)
{
    VQAPISettings::clearOverrides();
    const QString base = cloud.baseUrl();
    for (const char* name : {"LEDRIX_DISPATCH_URL", "LEDRIX_SERVICE_URL", "LEDRIX_STORE_API_URL", "LEDRIX_IMAGE_URL",
                             "LEDRIX_REGISTER_URL"})
        VQAPISettings::setOverride(QString::fromLatin1(name), base);
    VQAPISettings::setOverride(QStringLiteral("LEDRIX_API_KEY"), QStringLiteral("0123456789abcdef0123456789abcdef"));
    VQAPIDispatcher::resetForTesting();
    VQTokenAccesser::resetForTesting();
}

void forgetStandinCloud()
{
    VQAPISettings::clearOverrides();
    VQAPIDispatcher::resetForTesting();
    VQTokenAccesser::resetForTesting();
}

} // namespace testsupport
