#pragma once

#include "account/VQCashier.h"
#include "account/VQNCashierLoginRequestViewModel.h"
#include "members/VQRechargeData.h"
#include "platform/decimal/Decimal.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

// The cashier login: the typed job number and password checked against the
// local cashier table, the clock and version checks, and the steps that make
// the cashier current (cloud sign-in, context, shift start, old recharge
// totals, float amount). Main thread only; the blocks of its cloud calls hold
// it weakly.
class VQNCashierLoginViewModel : public QObject {
    Q_OBJECT

public:
    using ResultBlock = std::function<void(bool)>;
    enum class LoginKind { Typed, Automatic };

    explicit VQNCashierLoginViewModel(QObject* parent = nullptr);

    QString jobNumberLabelTitle;
    QString passwordLabelTitle;
    QString jobNumberTextFieldPlaceholder;
    QString passwordTextFieldPlaceholder;
    QString loginButtonTitle;
    QString handoverRecordLabelTitle;
    QString managementBackLabelTitle;
    QString contactCustomerServiceLabelTitle;

    QString jobNumber() const { return jobNumber_; }
    void setJobNumber(const QString& value);
    QString jobPassword() const { return jobPassword_; }
    void setJobPassword(const QString& value);
    // Both fields hold at least one character; enableLoginChanged() on every change.
    bool enableLogin() const { return !jobNumber_.isEmpty() && !jobPassword_.isEmpty(); }

    std::optional<platform::Decimal> revolvingAmount; // the float amount entered, none until entered
    std::int32_t areaId = 2147483647;
    bool hasReLogin = false;
    std::shared_ptr<const VQCashier> cashier;
    QDateTime cashierLoginDateTime;
    VQNCashierLoginRequestViewModel& requestViewModel() { return requestViewModel_; }

    void initData();
    // The service-area check; the block gets true when the store must sign in again.
    void requestQueryAreaDomainConfigWithCompletionBlock(ResultBlock block);
    static void clearRequestDataWithAccount(const QString& account);
    // What the area check stopped, started again when the area stands: the push
    // channel, and the LAN server on a host, the LAN client elsewhere.
    static void restartNetServices();
    // The automatic login for a still-enabled context cashier, else the version query.
    void loadComplete();
    // The cloud clock check; the block gets true when the login may go on.
    void processQuerySystemTimeWithCompletionBlock(ResultBlock block);
    void processExceptionalSystemTimeWithCompletionBlock(ResultBlock block);

    // Runs one login; `done` (and loginResult()) get 1 when the cashier is
    // signed in, 0 otherwise. False, and nothing runs, while a login runs.
    bool executeLogin(LoginKind kind, std::function<void(int)> done = {});
    bool isLoggingIn() const { return loggingIn_; }

    bool checkLogin();
    bool isCashierLogin() const;
    // The block gets true when the login must stop.
    void checkAppVersion(ResultBlock block);
    void loginSuccess();
    void processCashierLogin();
    void processCompatibleMemberRechargeDatas();
    std::shared_ptr<VQRechargeData> createCompatibleRechargeDataWithPayMethod(const QString& payMethod,
                                                                              const QString& cashierCode,
                                                                              const platform::Decimal& rechargeMoney,
                                                                              const platform::Decimal& giftMoney);
    void localizationString();

    // Tests: the abnormal-clock counter back to 0.
    static void resetRefusedClockCountForTesting();

Q_SIGNALS:
    void enableLoginChanged(bool enabled);
    void loginResult(int result);

private:
    QString jobNumber_;
    QString jobPassword_;
    bool loggingIn_ = false;
    VQNCashierLoginRequestViewModel requestViewModel_;
};
