#include "api/VQAccountAPIParameters.h"

#include "core/options/VQAppContext.h"

QVariantMap VQAccountAPIParameters::requestParameters()
{
    if (account.isNull() || password.isNull()) {
        const QString signedIn = VQAppContext::getUsername();
        if (!signedIn.isEmpty()) {
            account = signedIn;
            password = VQAppContext::getPassword();
        }
    }
    return VQParameters::requestParameters();
}

void VQAccountAPIParameters::removeAccountAndPassInParameters(QVariantMap& parameters)
{
    parameters.remove(QStringLiteral("account"));
    parameters.remove(QStringLiteral("password"));
}
