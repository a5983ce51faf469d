#pragma once

#include "core/screens/VQViewController.h"

#include <QPointer>
#include <QString>

#include <cstdint>

class IndustryVersionMenu;
class QLabel;
class QPushButton;
class QWidget;
class VQNCashboxInputAmountView;
class VQNCashierLoginViewModel;
class VQTextField;

// The cashier login: an employee signs in with job number and password after
// the store is signed in, and the main screens come back here when the
// cashier signs out. It asks for the float amount when the store wants one,
// lists the job numbers of cashiers not handed over, switches the edition,
// and opens the handover records, the back office and the customer-service
// popup. The login itself is the view model's.
class VQNCashierLoginController : public VQViewController {
    Q_OBJECT
public:
    explicit VQNCashierLoginController(QObject* parent = nullptr);
    ~VQNCashierLoginController() override;

    // Set by the opener before the push.
    bool isSynchronizingCloudData = false;
    bool hasReLogin = false;

    // Made on first read with initData().
    VQNCashierLoginViewModel* viewModel();

    // True when no float amount is to be asked before the next login.
    bool inputRevolvingAmount = false;

    // The typed login: the server-time check, then loginActionWithCanLogin().
    void typedLogin();
    void loginActionWithCanLogin(bool canLogin);
    void executeLoginCommand();
    void popupInputRevolvingAmountView();
    void refreshInputRevolvingAmountStatus();
    void clearPasswordTextField();
    void pushMainController();

    void switchIndustryVersion();
    void selectIndustryVersion(int tag);

    void handoverRecord();
    void backAction();
    void contactCustomerServiceAction();
    void popVQAppletsCodeViewController();
    void dismissPopupViewController(platform::ui::ViewController* popup);
    void dismissPopupView(QWidget* popup);

    void textFieldDidEndOnExit(QWidget* field);
    void textFieldEditingDidBegin(QWidget* field);
    void resignTextFieldFirstResponder();

    // "工号,工号" of the cashiers whose orders are not handed over, each once,
    // in the order of their first order.
    QString getNoHandoverCashierNumber();

    void viewWillTransitionToSize(const QSize& size) override;

    QPointer<QLabel> logoImageView;
    QPointer<QPushButton> industryVersionButton;
    QPointer<QPushButton> versionButton;
    QPointer<QLabel> jobNumberLabel;
    QPointer<VQTextField> jobNumberTextField;
    QPointer<QLabel> passwordLabel;
    QPointer<VQTextField> passwordTextField;
    QPointer<QPushButton> loginButton;
    QPointer<QPushButton> handoverRecordButton;
    QPointer<QLabel> handoverRecordLabel;
    QPointer<QPushButton> managementBackButton;
    QPointer<QLabel> managementBackLabel;
    QPointer<QPushButton> contactCustomerServiceButton;
    QPointer<QLabel> contactCustomerServiceLabel;
    QPointer<QLabel> noHandoverCashierLabel;
    QList<QPointer<QPushButton>> buttons;
    QPointer<QWidget> blurView;
    QPointer<IndustryVersionMenu> menu;
    // The float popup while it is open.
    QPointer<VQNCashboxInputAmountView> inputAmountView;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void initUI();
    void initBind();
    void start();
    void afterLogin(int result);
    void startOldVersionDownload();

    QPointer<VQNCashierLoginViewModel> viewModel_;
    // The old-version download runs once per appearance, whatever the
    // network monitor reports.
    bool oldVersionDownloadRan_ = false;
};
