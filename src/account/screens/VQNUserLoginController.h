#pragma once

#include "core/screens/VQViewController.h"

#include <QPointer>

#include <functional>

class QLabel;
class QPushButton;
class QWidget;
class VQNUserLoginViewModel;
class VQTextField;

namespace platform::ui {
class ViewController;
}

// The store login, the first screen and the bottom of the root navigation
// for the whole run. A store signs in with its account and password (login
// model 1) or with its account and a cashier's job number and password
// (model 2). The view model runs the chain while the loading screen covers
// this one; its end leads to the edition choice, the cashier login or the
// main screen. Each time the screen comes into view it carries out a pending
// re-login or resumes a store still signed in, unless the last chain failed:
// then the next try is the person's tap.
class VQNUserLoginController : public VQViewController {
    Q_OBJECT
public:
    explicit VQNUserLoginController(QObject* parent = nullptr);
    ~VQNUserLoginController() override;

    // Created on first read, with its success and failure blocks; the loading
    // screen shares it.
    VQNUserLoginViewModel* viewModel();

    // The free registration. Whoever builds it installs the handler at start;
    // it gets this screen, which shows the registration's popups with
    // presentPopup() and dismissPopupViewController().
    static void setLogonHandler(std::function<void(VQNUserLoginController*)> handler);
    void logon();

    void switchLoginModelAction();
    // The return key of one of the three fields.
    void textFieldDidEndOnExit(QWidget* field);
    void contactCustomerServiceAction();

    void login();
    void verifyAndLogin();
    void pushLoadController();
    void pushSelectVersionController(bool isSkipCashierLoginUI);
    void pushCashierLoginController(bool isSkipCashierLoginUI);
    void pushMainController();

    // A popup over this screen on a real-time blur, and its removal.
    void presentPopup(platform::ui::ViewController* popup);
    void dismissPopupViewController(platform::ui::ViewController* popup);
    void popVQAppletsCodeViewController();

    // The height the job-number row is given: 67 in model 2, 0 in model 1.
    int jobViewLayoutConstraint() const { return jobViewHeight_; }

    QPointer<QLabel> logoImageView;
    QPointer<QLabel> accountTitleLabel;
    QPointer<VQTextField> userTextField;
    QPointer<QLabel> passwordTitleLabel;
    QPointer<VQTextField> passwordTextField;
    QPointer<QWidget> jobView;
    QPointer<QLabel> jobNumberLabel;
    QPointer<VQTextField> jobNumberTextField;
    QPointer<QPushButton> loginButton;
    QPointer<QPushButton> logonButton;
    QPointer<QLabel> accountAndJobLogoLabel;
    QPointer<QPushButton> switchLoginModelButton;
    QPointer<QPushButton> experienceAccountButton;
    QPointer<QLabel> contactCustomerServiceLabel;
    QPointer<QPushButton> contactCustomerServiceButton;
    QPointer<QLabel> versionLabel;
    QPointer<QWidget> blurView;

Q_SIGNALS:
    // The registration was asked for (after the installed handler ran).
    void logonRequested();

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void initUI();
    void initBind();
    void applyTexts();
    void setJobViewHeight(int height);
    void chainEnded();

    QPointer<VQNUserLoginViewModel> viewModel_;
    int jobViewHeight_ = 0;
    // A chain runs that the screen started by itself.
    bool automaticRun_ = false;
    // After a failed chain the next appearance starts nothing by itself: the
    // next try is the person's tap.
    bool lastRunFailed_ = false;
};
