#include "account/VQNUserLoginViewModel.h"

#include "account/LoginClockCheck.h"
#include "account/VQCashier.h"
#include "account/VQCashierDao.h"
#include "account/VQWipeData.h"
#include "api/VQAPIDispatcher.h"
#include "api/VQNMainHttpManager.h"
#include "api/VQUpdateAddressOpener.h"
#include "closing/VQCashierSigninAndSignoutSubmission.h"
#include "closing/VQHandOverHelper.h"
#include "core/database/VQOptionDao.h"
#include "core/options/VQAppContext.h"
#include "core/options/VQUserConfigAssist.h"
#include "core/support/ApplicationInfo.h"
#include "devices/VQSocketClient.h"
#include "devices/VQSocketService.h"
#include "foundation/json/JsonHelpers.h"
#include "foundation/text/AlertHelpers.h"
#include "foundation/text/StringTransforms.h"
#include "foundation/text/VQAttributeGenerator.h"
#include "foundation/text/VQInternationalControl.h"
#include "foundation/text/VQUserAddressControl.h"
#include "foundation/time/DateFormats.h"
#include "platform/dispatch/Clock.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/ThreadChecks.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/prompts/Prompts.h"
#include "push/VQNewNotificationService.h"
#include "sync/VQSyncHandler.h"

#include <QColor>
#include <QLoggingCategory>
#include <QPointer>
#include <QVariantMap>

#include <cstdlib>
#include <utility>

Q_DECLARE_LOGGING_CATEGORY(lcStoreLogin)
Q_LOGGING_CATEGORY(lcStoreLogin, "ledrix.account.login")

namespace vqnuserloginviewmodel_detail {

// Logins refused for a wrong device clock, for the life of the process (main
// thread only); the third attempt may go through.
int refusedClockCount = 0;

QString text(const char* chinese)
{
    return VQInternationalControl::localizedText(QString::fromUtf8(chinese));
}

// A value of a cloud answer: at its top level, else inside its "data".
QJsonValue answerValue(const QJsonObject& answer, const QString& key)
{
    const auto found = answer.constFind(key);
    if (found != answer.constEnd())
        return found.value();
    return answer.value(QStringLiteral("data")).toObject().value(key);
}

QString now()
{
    return DateFormats::string(platform::Clock::now());
}

// The localised format with its "%@" placeholders replaced in order (the
// values may hold any character, so QString::arg is not used).
QString formatted(const char* format, const QStringList& values)
{
    return StringTransforms::fillingPlaces(text(format), values);
}

void alert(const QString& title, const QString& message, const QList<platform::Prompts::Button>& buttons,
           std::function<void(int)> completion)
{
    platform::Prompts::Alert alert;
    alert.title = title;
    alert.message = message;
    alert.buttons = buttons;
    platform::Prompts::shared().alert(alert, std::move(completion));
}

// An alert without title whose one button is the localised "OK".
void alertOK(const QString& message)
{
    alert(QString(), message, {{text("OK"), platform::Prompts::ButtonStyle::Default}}, [](int) {});
}

void setOption(const QString& value, const char* key)
{
    if (!VQOptionDao::setOptionValue(value, QString::fromLatin1(key)))
        qCWarning(lcStoreLogin, "the store information could not be kept as %s", key);
}

} // namespace vqnuserloginviewmodel_detail

namespace loginvm = vqnuserloginviewmodel_detail;

VQNUserLoginViewModel::VQNUserLoginViewModel(QObject* parent)
    : QObject(parent)
{
    localizationString();
    // A download that failed for good asks for a fresh one.
    platform::NotificationCenter::defaultCenter().addObserver(
        QStringLiteral("RetrySyncAPIRequestNotification"), nullptr,
        [](const platform::Notification&) { VQSyncHandler::syncInitRequest(); }, this);
}

VQNUserLoginViewModel::~VQNUserLoginViewModel()
{
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

// ---- The form -----------------------------------------------------------------

void VQNUserLoginViewModel::setAccount(const QString& account)
{
    account_ = account;
    inputChanged();
}

void VQNUserLoginViewModel::setPassword(const QString& password)
{
    password_ = password;
    inputChanged();
}

void VQNUserLoginViewModel::setJobNumber(const QString& jobNumber)
{
    jobNumber_ = jobNumber;
    inputChanged();
}

void VQNUserLoginViewModel::setLoginModel(std::int64_t loginModel)
{
    loginModel_ = loginModel;
    // The job number's weight changes with the model.
    inputChanged();
}

void VQNUserLoginViewModel::switchLoginModel()
{
    setLoginModel(loginModel_ == 2 ? 1 : 2);
}

bool VQNUserLoginViewModel::enableLogin() const
{
    return !account_.isEmpty() && !password_.isEmpty() && (!isLoginByToken() || !jobNumber_.isEmpty());
}

void VQNUserLoginViewModel::inputChanged()
{
    Q_EMIT enableLoginChanged(enableLogin());
}

void VQNUserLoginViewModel::setProgress(double progress)
{
    progress_ = progress;
    Q_EMIT progressChanged(progress);
}

void VQNUserLoginViewModel::localizationString()
{
    jobNumberTitle = loginvm::text("工号:");
    accountTitle = loginvm::text("账号:");
    passwordTitle = loginvm::text("密码:");
    userTextFieldPlaceholder = loginvm::text("账户名称");
    jobNumberTextFieldPlaceholder = loginvm::text("请输入工号");
    experienceAccountTitle = loginvm::text("体验账号");
    contactCustomerServiceTitle = loginvm::text("客服");
    accountAndJobLogoLabelTitle = loginvm::text("账号+工号登录");
    versionTitle = QStringLiteral("%1:%2").arg(loginvm::text("版本号"), ApplicationInfo::shortVersion());
    passwordTextFieldPlaceholder = loginvm::text("输入密码");
    loginButtonTitle = loginvm::text("账户登录");
    logon = VQAttributeGenerator::generateAttributeWithNames(
        {loginvm::text("没有账户") + QStringLiteral("?"), loginvm::text("免费注册")},
        {QColor(QStringLiteral("#999999")), QColor(QStringLiteral("#0099CC"))});
}

// ---- Context -----------------------------------------------------------------

bool VQNUserLoginViewModel::isLogin()
{
    return !VQAppContext::getUserid().isEmpty();
}

bool VQNUserLoginViewModel::isReLogin()
{
    return VQAppContext::getAreaId() != VQAPIDispatcher::getCurrentAreaId();
}

void VQNUserLoginViewModel::refreshAreaId()
{
    VQAppContext::setAreaId(VQAPIDispatcher::getCurrentAreaId());
}

void VQNUserLoginViewModel::refreshLocalDatas()
{
    account_ = VQAppContext::getUsername();
    jobNumber_ = VQAppContext::getJobNumber();
    password_ = jobNumber_.isEmpty() ? VQAppContext::getPassword() : VQAppContext::getJobPassword();
    if (const auto cashier = VQAppContext::getCashier())
        jobNumber_ = cashier->code;
    setLoginModel(jobNumber_.isEmpty() ? 1 : 2);
}

void VQNUserLoginViewModel::clearRequestDataWithAccount(const QString& account)
{
    VQAPIDispatcher::clearCache(account);
    VQNewNotificationService::stop();
    VQSocketService::stop();
    VQSocketClient::stop();
}

// ---- The chain -------------------------------------------------------------------

void VQNUserLoginViewModel::login()
{
    platform::assertMainThread();
    account_ = account_.trimmed();
    clearRequestDataWithAccount(account_);
    setProgress(0.01);
    QPointer<VQNUserLoginViewModel> self(this);
    // The area configuration answers on a worker thread; the store login is
    // tried whatever it says (an unknown area falls back to the defaults).
    auto goOn = [self] {
        platform::dispatchMain([self] {
            if (self)
                self->actualLogin();
        });
    };
    VQNMainHttpManager::requestQueryAreaDomainConfigWithAcount(account_, goOn, [goOn](const VQError&) { goOn(); });
}

void VQNUserLoginViewModel::actualLogin()
{
    QPointer<VQNUserLoginViewModel> self(this);
    actualRequestUserLoginWithSuccessBlock(
        [self](const QJsonObject& answer, const QString& storePassword) {
            if (self)
                self->continueAfterStoreLogin(answer, storePassword);
        },
        [self](const VQError& error) {
            if (self)
                self->loginFail(error);
        });
}

void VQNUserLoginViewModel::actualRequestUserLoginWithSuccessBlock(
    std::function<void(const QJsonObject& answer, const QString& storePassword)> successBlock,
    FailureBlock failureBlock)
{
    const QString account = account_;
    const QString password = password_;
    const QString jobNumber = jobNumber_;
    if (loginModel_ != 2) {
        VQNMainHttpManager::requestUserLoginWithAccount(
            account, password, [successBlock](const QJsonObject& answer) { successBlock(answer, QString()); },
            failureBlock);
        return;
    }
    VQNMainHttpManager::requestUserLoginWithAccount(
        account, jobNumber, password,
        [account, jobNumber, password, successBlock, failureBlock](const QJsonObject& loginAnswer) {
            VQNMainHttpManager::requestMyShopSignIn(
                account, jobNumber, password,
                [loginAnswer, successBlock](const QJsonObject& shopAnswer) {
                    // The store password is the shop's name without its last
                    // two characters; a name of two or fewer is kept whole.
                    QString storePassword = foundation::textValue(loginvm::answerValue(shopAnswer, QStringLiteral("name")));
                    if (storePassword.size() > 2)
                        storePassword.chop(2);
                    successBlock(loginAnswer, storePassword);
                },
                failureBlock);
        },
        failureBlock);
}

void VQNUserLoginViewModel::loginSucceeded(const QJsonObject& answer, const QString& storePassword)
{
    VQAppContext::setLoginModell(loginModel_);
    const QString userId = foundation::textValue(loginvm::answerValue(answer, QStringLiteral("userId")));
    if (!userId.isNull())
        VQAppContext::setUserid(userId);
    VQAppContext::setUsername(account_);
    if (loginModel_ == 2) {
        if (!storePassword.isNull())
            VQAppContext::setPassword(storePassword);
        VQAppContext::setJobPassword(password_);
    } else {
        VQAppContext::setPassword(password_);
    }
    VQAppContext::setJobNumber(jobNumber_);
    VQAppContext::setSyncDate(QString());
    VQAppContext::setIsMasterAccount(foundation::boolValue(loginvm::answerValue(answer, QStringLiteral("isMaster"))));
    VQAppContext::setIsChainStore(foundation::boolValue(loginvm::answerValue(answer, QStringLiteral("isChainStore"))));
    VQAppContext::setAreaId(VQAPIDispatcher::getCurrentAreaId());
}

void VQNUserLoginViewModel::continueAfterStoreLogin(const QJsonObject& answer, const QString& storePassword)
{
    loginSucceeded(answer, storePassword);
    QPointer<VQNUserLoginViewModel> self(this);
    processQuerySystemTimeWithCompletionBlock([self, answer](bool goOn) {
        if (!self)
            return;
        if (!goOn) {
            // The clock alert has been shown already.
            self->endFailed();
            return;
        }
        self->checkAppVersion([self, answer] {
            if (!self)
                return;
            self->getUserInfoWithSuccessBlock(
                [self, answer] {
                    if (self)
                        self->processSyncDatas(answer);
                },
                [self](const VQError& error) {
                    if (self)
                        self->loginFail(error);
                });
        });
    });
}

void VQNUserLoginViewModel::processQuerySystemTimeWithCompletionBlock(ContinueBlock block)
{
    LoginClockCheck(loginvm::refusedClockCount).query(this, std::move(block));
}

void VQNUserLoginViewModel::processExceptionalSystemTimeWithCompletionBlock(ContinueBlock block)
{
    LoginClockCheck(loginvm::refusedClockCount).refuseOrAsk(std::move(block));
}

void VQNUserLoginViewModel::checkAppVersion(std::function<void()> block)
{
    QPointer<VQNUserLoginViewModel> self(this);
    VQNMainHttpManager::requestVersionWithNewVersion(
        [self, block](bool newVersion, bool forced, const QString& latest, const QString& local, const QString& url) {
            if (!self)
                return;
            if (!newVersion) {
                block();
                return;
            }
            using Button = platform::Prompts::Button;
            using Style = platform::Prompts::ButtonStyle;
            QList<Button> buttons;
            if (!forced)
                buttons << Button{loginvm::text("忽略此版本"), Style::Cancel};
            buttons << Button{loginvm::text("更新"), Style::Default};
            const qsizetype update = buttons.size() - 1;
            const QString message =
                loginvm::formatted(forced ? "客户端最新版本为:%@,本机版本%@。请更新" : "客户端最新版本为:%@,本机版本%@。是否进行更新？",
                          {latest, local});
            loginvm::alert(loginvm::text("更新提示"), message, buttons, [self, block, url, update](int index) {
                if (!self)
                    return;
                if (index == update) {
                    // The offer stands until it is taken: ask again.
                    VQUpdateAddressOpener::openUpdateAddressString(url);
                    self->checkAppVersion(block);
                } else if (index >= 0) {
                    block();
                } else {
                    // A forced update nobody could answer: the login cannot go on.
                    self->endFailed();
                }
            });
        });
}

void VQNUserLoginViewModel::getUserInfoWithSuccessBlock(std::function<void()> successBlock, FailureBlock failureBlock)
{
    VQNMainHttpManager::requestUserInfoWithAccount(
        account_, password_,
        [successBlock](const QJsonObject& answer) {
            const auto value = [&answer](const char* key) {
                return foundation::textValue(loginvm::answerValue(answer, QString::fromLatin1(key)));
            };
            loginvm::setOption(value("industry"), "vq_store_industry");
            loginvm::setOption(value("company"), "vq_store_name");
            const QString address = value("address");
            loginvm::setOption(address.isNull() ? address : VQUserAddressControl::getRightAddress(address), "vq_store_address");
            loginvm::setOption(value("tel"), "vq_store_telephone");
            successBlock();
        },
        std::move(failureBlock));
}

void VQNUserLoginViewModel::processSyncDatas(const QJsonObject& answer)
{
    if (isLoginByToken()) {
        VQAppContext::setParentUserId(foundation::textValue(loginvm::answerValue(answer, QStringLiteral("parentUserId"))));
        // The cashier signed in with the store: nothing is left to send later.
        VQCashierSigninAndSignoutSubmission::processCashierInfoNoSignin(
            QVariantMap{{QStringLiteral("cashierJobNumber"), jobNumber_},
                        {QStringLiteral("cashierPassword"), password_},
                        {QStringLiteral("loginDateTime"), loginvm::now()}},
            false);
    } else {
        setProgress(0.05);
    }
    syncInfo();
}

void VQNUserLoginViewModel::syncInfo()
{
    QPointer<VQNUserLoginViewModel> self(this);
    download([self] {
        if (!self)
            return;
        self->setProgress(1);
        VQSyncHandler::updateSynchronizedDate(loginvm::now());
        self->saveCashier();
        self->loadCompletion();
        VQNewNotificationService::serve();
    });
}

void VQNUserLoginViewModel::download(std::function<void()> completion)
{
    setProgress(0.1);
    QPointer<VQNUserLoginViewModel> self(this);
    VQSyncHandler::syncInitRequestWithCompleteBlock(
        [self](double progress) {
            if (self)
                self->setProgress(progress);
        },
        std::move(completion),
        [self](const VQError& error, bool final) {
            // The download starts again by itself after a failure that is not final.
            if (!self || !final)
                return;
            loginvm::alertOK(error.errorMessage);
            self->endFailed();
        });
}

void VQNUserLoginViewModel::saveCashier()
{
    cashierSignedIn_ = false;
    if (!isLoginByToken())
        return;
    const QDateTime loginTime = platform::Clock::now();
    VQSyncHandler::sharedInstance().handleLocalSyncData();
    const std::shared_ptr<VQCashier> cashier = VQCashierDao::findByCode(jobNumber_);
    if (!cashier) {
        // No enabled cashier has the job number: nobody's shift starts, and
        // the cashier login follows.
        qCInfo(lcStoreLogin, "no enabled cashier has the job number the store signed in with");
        return;
    }
    VQAppContext::setCashier(cashier);
    VQAppContext::setCashierLoginDateTime(loginTime);
    VQHandOverHelper::setCashierLoginTimeForNOHandover(loginTime, cashier->uid);
    cashierSignedIn_ = true;
}

void VQNUserLoginViewModel::loadCompletion()
{
    if (VQAppContext::getIsHost())
        VQSocketService::start();
    const bool skip = isSkipCashierLoginUI && (!isLoginByToken() || cashierSignedIn_);
    if (loginSuccessBlock)
        loginSuccessBlock(skip);
}

void VQNUserLoginViewModel::loginFail(const VQError& error)
{
    setProgress(0);
    foundation::alert(error.errorMessage);
    if (loginFailBlock)
        loginFailBlock();
}

void VQNUserLoginViewModel::endFailed()
{
    setProgress(0);
    if (loginFailBlock)
        loginFailBlock();
}

// ---- Resume and re-login -----------------------------------------------------

void VQNUserLoginViewModel::requestQueryAreaDomainConfigWithSuccessBlock(
    std::function<void()> successBlock, std::function<void(const QString& message)> failureBlock)
{
    const QString account = VQAppContext::getUsername();
    clearRequestDataWithAccount(account);
    VQNMainHttpManager::requestQueryAreaDomainConfigWithAcount(
        account, [successBlock] { platform::dispatchMain(successBlock); },
        [failureBlock](const VQError& error) {
            platform::dispatchMain([failureBlock, message = error.errorMessage] { failureBlock(message); });
        });
}

void VQNUserLoginViewModel::synchronize()
{
    platform::assertMainThread();
    setProgress(0.5);
    QPointer<VQNUserLoginViewModel> self(this);
    const auto completed = [self] {
        if (!self)
            return;
        VQSyncHandler::updateSynchronizedDate(loginvm::now());
        self->setProgress(1);
        self->cashierSignedIn_ = false;
        self->loadCompletion();
    };
    if (!VQAppContext::getSyncDate().isEmpty()) {
        completed();
        return;
    }
    requestQueryAreaDomainConfigWithSuccessBlock(
        [self, completed] {
            if (!self)
                return;
            VQWipeData::startNetServices();
            self->download(completed);
        },
        [self](const QString& message) {
            if (!self)
                return;
            loginvm::alertOK(message);
            self->endFailed();
        });
}

void VQNUserLoginViewModel::reLogin()
{
    platform::assertMainThread();
    setProgress(0.01);
    refreshLocalDatas();
    clearRequestDataWithAccount(account_);
    VQWipeData::wipeDatas();
    QPointer<VQNUserLoginViewModel> self(this);
    VQNMainHttpManager::requestQueryAreaDomainConfigWithAcount(
        account_,
        [self] {
            platform::dispatchMain([self] {
                if (!self)
                    return;
                // The form keeps what refreshLocalDatas() read before the wipe:
                // the wipe took the passwords out of the context and the keychain.
                self->actualRequestUserLoginWithSuccessBlock(
                    [self](const QJsonObject& answer, const QString& storePassword) {
                        if (!self)
                            return;
                        VQAppContext::setIsReLogin(false);
                        self->continueAfterStoreLogin(answer, storePassword);
                    },
                    [self](const VQError& error) {
                        if (self)
                            self->loginFail(error);
                    });
            });
        },
        [self](const VQError& error) {
            platform::dispatchMain([self, message = error.errorMessage] {
                if (!self)
                    return;
                loginvm::alertOK(message);
                self->endFailed();
            });
        });
}

void VQNUserLoginViewModel::resetRefusedClockCountForTesting()
{
    loginvm::refusedClockCount = 0;
}
