// A new store's registration and the information it completes afterwards.

#include "api/VQNMainHttpManager.h"

#include "api/VQAPIRegister.h"
#include "api/VQAPIService.h"
#include "api/VQAPISettings.h"
#include "api/VQNMainHttpManagerSupport.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/dispatch/ThreadChecks.h"

#include <utility>

namespace vqnmainhttpmanageraccount_detail {

QVariantMap registrationBody(const QString& account, const QString& password, const QString& tel,
                             const QString& address)
{
    return {{QStringLiteral("account"), account},
            {QStringLiteral("password"), password},
            {QStringLiteral("tel"), tel},
            {QStringLiteral("company"), VQAPISettings::registerCompany()},
            {QStringLiteral("email"), VQAPISettings::registerEmail()},
            {QStringLiteral("industry"), vqfacade::text("零售行业")},
            {QStringLiteral("address"), VQInternationalControl::localizedText(address)}};
}

// Indicator, then on failure the hidden indicator, the alert and the block.
void send(const char* progress, VQAPIContextService& service, const QString& path, const QVariantMap& body,
          VQNMainHttpManager::VoidBlock completionBlock, VQNMainHttpManager::FailureBlock failureBlock)
{
    vqfacade::callShowing(
        progress, service, path, body,
        [completionBlock = std::move(completionBlock)](const QJsonObject&) {
            if (completionBlock)
                completionBlock();
        },
        [failureBlock = std::move(failureBlock)](const VQError& error) {
            vqfacade::showAlert(error.errorMessage);
            if (failureBlock)
                failureBlock(error);
        });
}

} // namespace vqnmainhttpmanageraccount_detail

namespace accountcalls = vqnmainhttpmanageraccount_detail;

void VQNMainHttpManager::requestRegisterWithAccount(const QString& account, const QString& password,
                                                    const QString& tel, VoidBlock completionBlock,
                                                    FailureBlock failureBlock)
{
    platform::assertMainThread();
    accountcalls::send("正在注册...", VQAPIService::sharedInstance(), QStringLiteral("pad/user/add/"),
                       accountcalls::registrationBody(account, password, tel, VQAPISettings::registerAddress()),
                       std::move(completionBlock), std::move(failureBlock));
}

void VQNMainHttpManager::requestUserRegisterWithAccount(const QString& account, const QString& password,
                                                        const QString& tel, VoidBlock completionBlock,
                                                        FailureBlock failureBlock)
{
    platform::assertMainThread();
    accountcalls::send("正在注册...", VQAPIRegister::sharedInstance(),
                       QStringLiteral("userRegister/userRegisterForClient/"),
                       accountcalls::registrationBody(account, password, tel, VQAPISettings::registerClientAddress()),
                       std::move(completionBlock), std::move(failureBlock));
}

void VQNMainHttpManager::requestUserUpdateInfoWithAccount(const QString& account, const QString& password,
                                                          const QString& tel, const QString& company,
                                                          const QString& email, const QString& industry,
                                                          const QString& address, VoidBlock completionBlock,
                                                          FailureBlock failureBlock)
{
    platform::assertMainThread();
    // The client signs with "password" and takes it out of the body.
    QVariantMap body{{QStringLiteral("account"), account}, {QStringLiteral("password"), password}};
    const std::pair<const char*, const QString*> optional[] = {
        {"tel", &tel}, {"company", &company}, {"email", &email}, {"industry", &industry}, {"address", &address}};
    for (const auto& [key, value] : optional) {
        if (!value->isNull())
            body.insert(QString::fromLatin1(key), *value);
    }
    accountcalls::send("正在更新信息...", VQAPIService::sharedInstance(), QStringLiteral("auth/user/update/info"), body,
                       std::move(completionBlock), std::move(failureBlock));
}
