#pragma once

#include "api/VQError.h"
#include "foundation/text/AttributedString.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>

// The store login: what the store login screen and its loading screen show,
// and the chain that signs a store in. Login model 1 signs in with the store
// account and its password; model 2 with the store account, a cashier's job
// number and the cashier's password, the cashier being signed in with the
// store. The chain: area configuration, store login (model 2: shop sign-in),
// the context written, device clock check, version check, store information,
// first download, then the success block. Everything runs on the main thread;
// the chain's blocks hold the view model weakly, so a chain stops when it goes.
class VQNUserLoginViewModel : public QObject {
    Q_OBJECT

public:
    using FailureBlock = std::function<void(const VQError& error)>;
    using ContinueBlock = std::function<void(bool goOn)>;

    explicit VQNUserLoginViewModel(QObject* parent = nullptr);
    ~VQNUserLoginViewModel() override;

    // What the form holds. Each change re-evaluates enableLogin().
    QString account() const { return account_; }
    void setAccount(const QString& account);
    // Model 1: the store password; model 2: the cashier's password.
    QString password() const { return password_; }
    void setPassword(const QString& password);
    QString jobNumber() const { return jobNumber_; }
    void setJobNumber(const QString& jobNumber);
    std::int64_t loginModel() const { return loginModel_; }
    void setLoginModel(std::int64_t loginModel);

    // Set by the screen before a login; handed to the success block.
    bool isSkipCashierLoginUI = false;
    // Set by the screen. The success block gets whether the cashier was signed
    // in with the store (model 2 with a known cashier and the flag above).
    std::function<void(bool skipCashierLogin)> loginSuccessBlock;
    std::function<void()> loginFailBlock;

    // 0 to 1; progressChanged() reports every value set.
    double progress() const { return progress_; }
    // Account and password present and, in model 2, the job number too.
    bool enableLogin() const;

    // Texts of the screen in the interface language (localizationString()).
    QString userTextFieldPlaceholder;
    QString passwordTextFieldPlaceholder;
    QString jobNumberTextFieldPlaceholder;
    QString loginButtonTitle;
    QString accountTitle;
    QString passwordTitle;
    QString jobNumberTitle;
    QString experienceAccountTitle;
    QString contactCustomerServiceTitle;
    QString accountAndJobLogoLabelTitle;
    QString versionTitle;
    AttributedString logon;

    // The login from the form.
    void login();
    // Resumes a store that is still signed in.
    void synchronize();
    // Signs the stored account in again after its service area changed,
    // wiping the local data first.
    void reLogin();

    // The context holds a store user id.
    static bool isLogin();
    bool isLoginByToken() const { return loginModel_ == 2; }
    void switchLoginModel();
    // The context's area differs from the loaded configuration's.
    static bool isReLogin();
    static void refreshAreaId();
    // The form from the context: account, job number (the signed-in cashier's
    // when there is one), the matching password, and the model they imply.
    void refreshLocalDatas();
    // Forgets the account's area configuration and stops the push channel and
    // the LAN link.
    static void clearRequestDataWithAccount(const QString& account);
    void localizationString();

    // Steps of the chain, callable by themselves.
    void actualLogin();
    // The success block gets the login answer and the store password derived
    // from the shop sign-in (model 2; a null text when there is none).
    void actualRequestUserLoginWithSuccessBlock(std::function<void(const QJsonObject& answer,
                                                                   const QString& storePassword)> successBlock,
                                                FailureBlock failureBlock);
    void loginSucceeded(const QJsonObject& answer, const QString& storePassword);
    void processQuerySystemTimeWithCompletionBlock(ContinueBlock block);
    void processExceptionalSystemTimeWithCompletionBlock(ContinueBlock block);
    void checkAppVersion(std::function<void()> block);
    void getUserInfoWithSuccessBlock(std::function<void()> successBlock, FailureBlock failureBlock);
    void processSyncDatas(const QJsonObject& answer);
    void syncInfo();
    void saveCashier();
    void loadCompletion();
    void loginFail(const VQError& error);
    void requestQueryAreaDomainConfigWithSuccessBlock(std::function<void()> successBlock,
                                                      std::function<void(const QString& message)> failureBlock);

    // Tests: the process-wide count of logins refused for a wrong clock.
    static void resetRefusedClockCountForTesting();

Q_SIGNALS:
    void progressChanged(double progress);
    void enableLoginChanged(bool enabled);

private:
    void setProgress(double progress);
    void inputChanged();
    // Steps 4 to 10 of the chain, after a successful store login.
    void continueAfterStoreLogin(const QJsonObject& answer, const QString& storePassword);
    // The download; `completion` runs after its success.
    void download(std::function<void()> completion);
    // The chain ends without a message of its own.
    void endFailed();

    QString account_;
    QString password_;
    QString jobNumber_;
    std::int64_t loginModel_ = 1;
    double progress_ = 0;
    // Model 2: whether the download delivered the job number's cashier.
    bool cashierSignedIn_ = false;
};
