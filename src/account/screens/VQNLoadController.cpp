#include "account/screens/VQNLoadController.h"

#include "account/SignInSettings.h"
#include "account/VQNUserLoginViewModel.h"
#include "account/screens/SignInScreens.h"
#include "platform/uikit/GestureRecognizer.h"
#include "platform/uikit/NavigationController.h"
#include "ui/web/WebPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace vqnloadcontroller_detail {

constexpr int kBarSteps = 1000;

} // namespace vqnloadcontroller_detail

VQNLoadController::VQNLoadController(QObject* parent)
    : platform::ui::ViewController(parent)
{
}

VQNLoadController::~VQNLoadController() = default;

void VQNLoadController::loadView()
{
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("VQNLoadView"));
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, Qt::white);
    view->setPalette(palette);

    progressView = new QProgressBar;
    progressView->setObjectName(QStringLiteral("progressView"));
    bottomView = new QWidget;
    bottomView->setObjectName(QStringLiteral("bottomView"));
    bottomView->setFixedHeight(120);
    bottomLabel = new QLabel(bottomView);
    bottomLabel->setObjectName(QStringLiteral("bottomLabel"));
    bottomLabel->setAlignment(Qt::AlignCenter);
    auto* bottomLayout = new QVBoxLayout(bottomView);
    bottomLayout->setContentsMargins(120, 16, 120, 16);
    bottomLayout->addWidget(progressView);
    bottomLayout->addWidget(bottomLabel);

    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch(1);
    layout->addWidget(bottomView);
    setView(view);
}

void VQNLoadController::viewDidLoad()
{
    platform::ui::ViewController::viewDidLoad();
    // 1. The bar: a plain fill, grey track, green fill, white percentage.
    progressView->setRange(0, vqnloadcontroller_detail::kBarSteps);
    progressView->setValue(0);
    progressView->setTextVisible(true);
    progressView->setAlignment(Qt::AlignCenter);
    progressView->setFixedHeight(24);
    progressView->setStyleSheet(QStringLiteral(
        "QProgressBar { background-color: rgb(193, 193, 193); border: none; border-radius: 0px; color: white; }"
        "QProgressBar::chunk { background-color: rgb(120, 197, 52); border-radius: 0px; }"));

    // 2. The banner page fills the area above the bottom.
    webView_ = WebPage::make();
    if (QWidget* page = webView_->view()) {
        auto* layout = static_cast<QVBoxLayout*>(view()->layout());
        delete layout->takeAt(0); // the stretch that held the place
        layout->insertWidget(0, page, 1);
        page->show();
    }
    // No address, no page: the area stays empty.
    webView_->load(SignInSettings::bannerPageUrl());

    // 3. The waiting text.
    bottomLabel->setText(signin::text("正在访问云端数据..."));

    // 4. The bar follows the view model.
    if (viewModel) {
        setProgress(viewModel->progress());
        connect(viewModel, &VQNUserLoginViewModel::progressChanged, this, [this](double p) { setProgress(p); });
        // 5. A resume or a re-login starts half way.
        if (VQNUserLoginViewModel::isLogin())
            setProgress(0.5);
    }
}

void VQNLoadController::viewWillAppear(bool animated)
{
    platform::ui::ViewController::viewWillAppear(animated);
    if (platform::ui::NavigationController* navigation = navigationController()) {
        navigation->setNavigationBarHidden(true);
        navigation->interactivePopGestureRecognizer()->setEnabled(false);
    }
}

void VQNLoadController::viewWillDisappear(bool animated)
{
    platform::ui::ViewController::viewWillDisappear(animated);
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->interactivePopGestureRecognizer()->setEnabled(true);
}

double VQNLoadController::progress() const
{
    return progress_;
}

void VQNLoadController::setProgress(double progress)
{
    progress_ = std::clamp(progress, 0.0, 1.0);
    if (progressView)
        progressView->setValue(static_cast<int>(std::lround(progress_ * vqnloadcontroller_detail::kBarSteps)));
}
