#pragma once

#include "core/screens/VQViewController.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <functional>
#include <memory>

namespace platform::ui {
class KeyboardAvoidance;
}
class PolicyPageView;
class VQNRegisterViewModel;
class VQTextField;

// The free registration popup of the store login screen: account, password
// twice and mobile number, the register button, and the service agreement
// and privacy policy opened in a page area over the window.
class VQNRegisterController : public VQViewController {
    Q_OBJECT
public:
    using CancelBlock = std::function<void()>;
    using SuccessBlock = std::function<void(const QString& account, const QString& password, const QString& tel)>;

    static constexpr int Width = 560;
    static constexpr int Height = 520;
    // The band under the page that holds its close button.
    static constexpr int PageCloseBand = 80;

    explicit VQNRegisterController(QObject* parent = nullptr);
    ~VQNRegisterController() override;

    // Called once, before the view loads.
    void initWithCancelBlock(CancelBlock cancelBlock, SuccessBlock successBlock);

    void close();
    void ok();
    // Opens the page area over the window and loads the address there.
    void sendRequestWithURl(const QString& url);
    void disMissWebView();

    std::shared_ptr<VQNRegisterViewModel> viewModel();

    QPointer<QLabel> titleLabel;
    QPointer<QPushButton> closeButton;
    QPointer<QLabel> accountNameTitleLabel;
    QPointer<VQTextField> accountNameTextField;
    QPointer<QLabel> passwordTitleLabel;
    QPointer<VQTextField> passwordTextField;
    QPointer<QLabel> confirmPasswordTitleLabel;
    QPointer<VQTextField> confirmPasswordTextField;
    QPointer<QLabel> telTitleLabel;
    QPointer<VQTextField> telTextField;
    QPointer<QPushButton> okButton;
    QPointer<platform::ui::KeyboardAvoidance> keyboardUtil;
    QPointer<QLabel> firstLabel;
    QPointer<QLabel> secondLabel;
    QPointer<QPushButton> firstProtocolButton;
    QPointer<QPushButton> secondProtocolButton;
    // Not part of the screen's view tree: shown on the window while a page is open.
    QPointer<QWidget> webContentView;
    QPointer<PolicyPageView> webView;
    QPointer<QPushButton> closeProtocolButton;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    void bindViewModel();
    void setupWebView();
    void openPolicy(int kind);
    void setOkEnabled(bool enabled);

    CancelBlock cancelBlock_;
    SuccessBlock successBlock_;
    std::shared_ptr<VQNRegisterViewModel> viewModel_;
    // The first load's progress alert: made once per screen, so later loads show none.
    bool alertMade_ = false;
    bool alertShown_ = false;
};
