#pragma once

#include "platform/uikit/ViewController.h"

#include <QPointer>

#include <memory>

class QLabel;
class QProgressBar;
class QWidget;
class VQNUserLoginViewModel;
class WebPage;

// The loading screen that covers the store login while its chain runs: the
// chain's progress as a bar with a percentage, the banner page above it and
// a waiting text below. It has no controls and no way back: the chain's end
// takes it away (the store login pops it after a failure and pushes the next
// screen over it after a success).
class VQNLoadController : public platform::ui::ViewController {
    Q_OBJECT
public:
    explicit VQNLoadController(QObject* parent = nullptr);
    ~VQNLoadController() override;

    // The store login's view model, set before the push.
    QPointer<VQNUserLoginViewModel> viewModel;

    QPointer<QProgressBar> progressView;
    QPointer<QWidget> bottomView;
    QPointer<QLabel> bottomLabel;
    // The banner page; empty when no banner address is set.
    WebPage* webView() const { return webView_.get(); }

    // The bar's value, 0 to 1.
    double progress() const;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void setProgress(double progress);

    std::unique_ptr<WebPage> webView_;
    double progress_ = 0;
};
