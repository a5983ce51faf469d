#include "account/VQNCashierLoginViewModel.h"

#include "account/LoginClockCheck.h"
#include "account/VQCashierDao.h"
#include "api/VQAPIDispatcher.h"
#include "api/VQNMainHttpManager.h"
#include "api/VQUpdateAddressOpener.h"
#include "closing/VQHandOverHelper.h"
#include "closing/VQNRevolvingAmountDao.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQOptionDao.h"
#include "core/options/VQAppContext.h"
#include "core/options/VQUserConfigAssist.h"
#include "devices/VQSocketClient.h"
#include "devices/VQSocketService.h"
#include "foundation/crypto/VQNRandomDigitManager.h"
#include "foundation/json/JsonHelpers.h"
#include "foundation/money/DecimalHelpers.h"
#include "foundation/text/AlertHelpers.h"
#include "foundation/text/VQInternationalControl.h"
#include "foundation/time/DateFormats.h"
#include "members/VQRechargeDataDao.h"
#include "payment/VQPayMethodHelper.h"
#include "platform/dispatch/Clock.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/ThreadChecks.h"
#include "platform/prompts/Prompts.h"
#include "push/VQNewNotificationService.h"
#include "sync/VQSyncHandler.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QVariantMap>

#include <cstdlib>

namespace vqncashierloginviewmodel_detail {

int refusedClockCount = 0; // process-wide, main thread only; the store login keeps its own

QString text(const char16_t* chinese)
{
    return VQInternationalControl::localizedText(QString::fromUtf16(chinese));
}

platform::Decimal amountOf(const QVariantMap& info, const char* key)
{
    const QString value = info.value(QString::fromLatin1(key)).toString();
    if (value.isEmpty())
        return platform::Decimal::zero();
    const platform::Decimal amount = platform::Decimal::fromString(value);
    return amount.isNaN() ? platform::Decimal::zero() : amount;
}

} // namespace vqncashierloginviewmodel_detail

VQNCashierLoginViewModel::VQNCashierLoginViewModel(QObject* parent)
    : QObject(parent)
{
    // The context keeps the store options from now on.
    VQAppContext::setUserOption(VQAppContext::getUserOption());
    localizationString();
}

void VQNCashierLoginViewModel::localizationString()
{
    using vqncashierloginviewmodel_detail::text;
    jobNumberLabelTitle = text(u"工号:");
    passwordLabelTitle = text(u"密码:");
    jobNumberTextFieldPlaceholder = text(u"请输入工号");
    passwordTextFieldPlaceholder = text(u"请输入密码");
    loginButtonTitle = text(u"员工登录");
    handoverRecordLabelTitle = text(u"交接班记录");
    managementBackLabelTitle = text(u"联系后台");
    contactCustomerServiceLabelTitle = text(u"客服");
}

void VQNCashierLoginViewModel::setJobNumber(const QString& value)
{
    jobNumber_ = value;
    Q_EMIT enableLoginChanged(enableLogin());
}

void VQNCashierLoginViewModel::setJobPassword(const QString& value)
{
    jobPassword_ = value;
    Q_EMIT enableLoginChanged(enableLogin());
}

void VQNCashierLoginViewModel::initData()
{
    areaId = VQAppContext::getAreaId();
}

void VQNCashierLoginViewModel::clearRequestDataWithAccount(const QString& account)
{
    VQAPIDispatcher::clearCache(account);
    VQNewNotificationService::stop();
    if (VQAppContext::getIsHost())
        VQSocketService::stop();
    else
        VQSocketClient::stop();
}

void VQNCashierLoginViewModel::requestQueryAreaDomainConfigWithCompletionBlock(ResultBlock block)
{
    platform::assertMainThread();
    const QString account = VQAppContext::getUsername();
    clearRequestDataWithAccount(account);
    QPointer<VQNCashierLoginViewModel> self(this);
    VQNMainHttpManager::requestQueryAreaDomainConfigWithAcount(
        account,
        [self, block] {
            const std::int32_t current = VQAPIDispatcher::getCurrentAreaId();
            platform::dispatchMain([self, block, current] {
                if (!self)
                    return;
                (void)VQAppContext::setAreaId(current);
                const bool changed = current != self->areaId;
                if (!changed)
                    restartNetServices();
                if (block)
                    block(changed);
            });
        },
        [self, block](const VQError&) {
            platform::dispatchMain([self, block] {
                if (!self)
                    return;
                restartNetServices(); // a failed request counts as the same area
                if (block)
                    block(false);
            });
        });
}

void VQNCashierLoginViewModel::restartNetServices()
{
    // The check stopped these; the area stands, so they serve again now rather
    // than at the next activation, which on the desktop may not come all shift.
    VQNewNotificationService::serve();
    if (VQAppContext::getIsHost())
        VQSocketService::start();
    else
        VQSocketClient::start();
}

bool VQNCashierLoginViewModel::isCashierLogin() const
{
    const std::shared_ptr<const VQCashier> current = VQAppContext::getCashier();
    return current && VQCashierDao::findByCode(current->code) != nullptr;
}

void VQNCashierLoginViewModel::loadComplete()
{
    if (isCashierLogin() && !hasReLogin)
        executeLogin(LoginKind::Automatic);
    else
        requestViewModel_.requestLastVersion();
}

bool VQNCashierLoginViewModel::checkLogin()
{
    using vqncashierloginviewmodel_detail::text;
    const std::shared_ptr<VQCashier> found = VQCashierDao::findByCode(jobNumber_);
    if (!found) {
        foundation::alert(text(u"收银员不存在"));
        return false;
    }
    if (!found->passwordMatches(jobPassword_)) {
        foundation::alert(text(u"密码错误"));
        return false;
    }
    cashier = found;
    return true;
}

bool VQNCashierLoginViewModel::executeLogin(LoginKind kind, std::function<void(int)> done)
{
    platform::assertMainThread();
    if (loggingIn_)
        return false;
    loggingIn_ = true;
    const auto finish = [this, done](int result) {
        loggingIn_ = false;
        if (done)
            done(result);
        Q_EMIT loginResult(result);
    };
    if (kind == LoginKind::Typed) {
        if (!checkLogin()) {
            finish(0);
            return true;
        }
    } else {
        cashier = VQAppContext::getCashier();
        if (!cashier) {
            finish(0);
            return true;
        }
    }
    QPointer<VQNCashierLoginViewModel> self(this);
    checkAppVersion([self, finish](bool stop) {
        if (!self)
            return;
        if (stop) {
            finish(0);
            return;
        }
        self->loginSuccess();
        finish(1);
    });
    return true;
}

void VQNCashierLoginViewModel::checkAppVersion(ResultBlock block)
{
    using vqncashierloginviewmodel_detail::text;
    VQNMainHttpManager::requestVersionWithNewVersion(
        [block](bool newVersion, bool forced, const QString& latest, const QString& local, const QString& url) {
            if (!newVersion) {
                block(false);
                return;
            }
            platform::Prompts::Alert a;
            a.title = text(u"更新提示");
            a.message = (forced ? text(u"客户端最新版本为:%1,本机版本%2。请更新")
                                : text(u"客户端最新版本为:%1,本机版本%2。是否进行更新？"))
                            .arg(latest, local);
            if (!forced)
                a.buttons.append({text(u"忽略此版本"), platform::Prompts::ButtonStyle::Cancel});
            a.buttons.append({text(u"更新"), platform::Prompts::ButtonStyle::Default});
            const int updateIndex = static_cast<int>(a.buttons.size()) - 1;
            platform::Prompts::shared().alert(a, [block, url, updateIndex](int index) {
                const bool update = index == updateIndex;
                if (update)
                    VQUpdateAddressOpener::openUpdateAddressString(url);
                block(update);
            });
        });
}

void VQNCashierLoginViewModel::loginSuccess()
{
    cashierLoginDateTime = platform::Clock::now();
    // The automatic login has nothing typed: it signs in with the context cashier's own.
    const QString job = jobNumber_.isEmpty() && cashier ? cashier->code : jobNumber_;
    const QString password = jobPassword_.isEmpty() && cashier ? cashier->password : jobPassword_;
    requestViewModel_.requestCashierSignin(QVariantMap{{QStringLiteral("cashierJobNumber"), job},
                                                       {QStringLiteral("cashierPassword"), password},
                                                       {QStringLiteral("loginDateTime"),
                                                        DateFormats::string(cashierLoginDateTime)}});
    processCashierLogin();
}

void VQNCashierLoginViewModel::processCashierLogin()
{
    VQSyncHandler::sharedInstance().handleLocalSyncData();
    processCompatibleMemberRechargeDatas();
    VQAppContext::setCashier(cashier);
    VQAppContext::setCashierLoginDateTime(cashierLoginDateTime);
    if (cashier)
        VQHandOverHelper::setCashierLoginTimeForNOHandover(cashierLoginDateTime, cashier->uid);
    if (VQOptionDao::statusForKey(QStringLiteral("Option_Input_Revolving_Amount"), false) && revolvingAmount) {
        const std::shared_ptr<const VQCashier> current = VQAppContext::getCashier();
        if (current) {
            const VQNRevolvingAmount amount{current->uid, *revolvingAmount};
            VQDatabase::inDatabase(
                [&](DBConnection& db) { (void)VQNRevolvingAmountDao::saveData(amount, current->uid, db); });
        }
    }
}

std::shared_ptr<VQRechargeData> VQNCashierLoginViewModel::createCompatibleRechargeDataWithPayMethod(
    const QString& payMethod, const QString& cashierCode, const platform::Decimal& rechargeMoney,
    const platform::Decimal& giftMoney)
{
    const std::shared_ptr<VQCashier> found = VQCashierDao::findByCode(cashierCode);
    if (!found)
        return nullptr;
    auto data = std::make_shared<VQRechargeData>();
    data->uid = QString::number(VQNRandomDigitManager::simpleRandomDigit());
    data->datetime = platform::Clock::now();
    data->account = VQAppContext::getUsername();
    data->password = VQAppContext::getPassword();
    data->cashierUid = QString::number(found->uid);
    data->rechargeMoney = foundation::currencyString(rechargeMoney);
    data->giftMoney = foundation::currencyString(giftMoney);
    data->payMethod = payMethod;
    data->payMethodCode = VQPayMethodHelper::getRechargePaymethodCodeWithPayMetod(payMethod);
    data->rechargeType = 1;
    return data;
}

void VQNCashierLoginViewModel::processCompatibleMemberRechargeDatas()
{
    using vqncashierloginviewmodel_detail::amountOf;
    const QList<QVariantMap> infos = VQHandOverHelper::getOnlinePayAndMemberRechargeInfos();
    if (infos.isEmpty())
        return;
    // Each total with the records made from it; a total whose records could
    // not all be saved stays for the next login.
    QList<QPair<QVariantMap, QList<std::shared_ptr<VQRechargeData>>>> work;
    for (const QVariantMap& info : infos) {
        const QString job = info.value(QStringLiteral("CashierJobNumberKey")).toString();
        QList<std::shared_ptr<VQRechargeData>> records;
        const struct {
            const char16_t* payMethod;
            const char* rechargeKey;
            bool withGift;
        } kinds[] = {{u"现金", "MemberCashRechargeAmountKey", true},
                     {u"银联卡", "MemberUnionRechargeAmountKey", false},
                     {u"支付宝", "MemberAliRechargeAmountKey", false}};
        for (const auto& kind : kinds) {
            const platform::Decimal gift =
                kind.withGift ? amountOf(info, "MemberRechargeGiftAmountKey") : platform::Decimal::zero();
            if (auto record = createCompatibleRechargeDataWithPayMethod(QString::fromUtf16(kind.payMethod), job,
                                                                        amountOf(info, kind.rechargeKey), gift))
                records.append(record);
        }
        work.append({info, records});
    }
    QList<QVariantMap> kept;
    VQDatabase::inDatabase([&](DBConnection& db) {
        for (const auto& [info, records] : work) {
            bool saved = true;
            for (const auto& record : records)
                saved = VQRechargeDataDao::saveData(*record, db) && saved;
            if (!saved)
                kept.append(info);
        }
    });
    VQHandOverHelper::setOnlinePayAndMemberRechargeInfos(kept);
}

void VQNCashierLoginViewModel::processQuerySystemTimeWithCompletionBlock(ResultBlock block)
{
    LoginClockCheck(vqncashierloginviewmodel_detail::refusedClockCount).query(this, std::move(block));
}

void VQNCashierLoginViewModel::processExceptionalSystemTimeWithCompletionBlock(ResultBlock block)
{
    LoginClockCheck(vqncashierloginviewmodel_detail::refusedClockCount).refuseOrAsk(std::move(block));
}

void VQNCashierLoginViewModel::resetRefusedClockCountForTesting()
{
    vqncashierloginviewmodel_detail::refusedClockCount = 0;
}
