#include "account/screens/VQNSelectVersionController.h"

#include "account/screens/SignInScreens.h"
#include "account/screens/VQNCashierLoginController.h"
#include "sale/main/screens/VQNMainController.h"
#include "sale/retail/screens/VQNRetailMainController.h"
#include "account/screens/VQNSelectVersionCell.h"
#include "core/options/VQAppContext.h"
#include "core/screens/ViewHelpers.h"
#include "core/support/ApplicationInfo.h"
#include "devices/VQSocketClient.h"
#include "devices/VQSocketService.h"
#include "platform/uikit/NavigationController.h"
#include "ui/base/VQNCollectionView.h"
#include "ui/base/VQNCollectionViewFlowLayout.h"

#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <memory>

VQNSelectVersionController::VQNSelectVersionController(QObject* parent)
    : VQViewController(parent)
{
}

VQNSelectVersionController::~VQNSelectVersionController() = default;

const QList<VQNSelectVersionModel>& VQNSelectVersionController::selectVersionModels()
{
    if (!selectVersionModels_)
        selectVersionModels_ = VQNTradeVersionControl::selectVersionModels();
    return *selectVersionModels_;
}

void VQNSelectVersionController::loadView()
{
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("VQNSelectVersionView"));
    industryVersionButton = new QPushButton(view);
    industryVersionButton->setObjectName(QStringLiteral("industryVersionButton"));
    industryVersionButton->setFlat(true);
    versionButton = new QPushButton(view);
    versionButton->setObjectName(QStringLiteral("versionButton"));
    versionButton->setFlat(true);
    buttons = {industryVersionButton, versionButton};
    view->installEventFilter(this);
    setView(view);
}

void VQNSelectVersionController::viewDidLoad()
{
    VQViewController::viewDidLoad();
    initUI();
    initData();
}

void VQNSelectVersionController::viewWillAppear(bool animated)
{
    VQViewController::viewWillAppear(animated);
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(true);
}

void VQNSelectVersionController::initUI()
{
    titleLabel = new QLabel(signin::text("选择所属行业"), view());
    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    QFont font = titleLabel->font();
    font.setPointSizeF(24);
    font.setBold(true);
    titleLabel->setFont(font);
    titleLabel->setStyleSheet(QStringLiteral("color: #272727;"));
    titleLabel->adjustSize();
    industryVersionButton->setText(signin::text("选择所属行业"));
    foundation::customAdjustsFontSizeToFitWidth(industryVersionButton);
    foundation::customAdjustsFontSizeToFitWidth(versionButton);
    view()->setAutoFillBackground(true);
    QPalette palette = view()->palette();
    palette.setColor(QPalette::Window, QColor(QStringLiteral("#f5f5f5")));
    view()->setPalette(palette);
    initBoard();
    buttonSizeToFit();
    initSelectVersionView();
    place();
}

void VQNSelectVersionController::initData()
{
    versionButton->setText(QStringLiteral("%1: V%2").arg(signin::text("版本号"), ApplicationInfo::shortVersion()));
}

void VQNSelectVersionController::initBoard()
{
    QColor border(Qt::black);
    border.setAlphaF(0.1);
    foundation::modifyBorderWithColor(industryVersionButton, border, 1, 0);
    foundation::modifyBorderWithColor(versionButton, border, 1, 0);
}

void VQNSelectVersionController::buttonSizeToFit()
{
    for (const QPointer<QPushButton>& button : buttons) {
        if (button)
            foundation::customAdjustsFontSizeToFitWidth(button.data());
    }
}

void VQNSelectVersionController::initSelectVersionView()
{
    auto* collection = new VQNCollectionView(QRect(0, 115, 1024, 680), view());
    collection->setObjectName(QStringLiteral("versionCollectionView"));
    collection->setCellClass<VQNSelectVersionCell>();
    collection->setCellReuseIdentifier(QStringLiteral("%1ID").arg(QLatin1String("VQNSelectVersionCell")));
    auto layout = std::make_shared<VQNCollectionViewFlowLayout>();
    layout->setSectionInset(platform::ui::EdgeInsets{});
    layout->setItemSize(QSizeF(160, 216));
    layout->setMinimumLineSpacing(28);
    layout->setMinimumInteritemSpacing(20);
    collection->setFlowLayout(layout);
    collection->setItemEdgeInsets(platform::ui::EdgeInsets{60, 160, 0, 160});
    VQNCollectionView::ModelList models;
    for (const VQNSelectVersionModel& model : selectVersionModels())
        models << std::make_shared<VQNSelectVersionModel>(model);
    collection->setModelList(models);
    QPointer<VQNSelectVersionController> self(this);
    collection->didSelectCompletionBlock = [self](VQNCollectionView*, const platform::ui::IndexPath& path) {
        if (!self || path.item < 0 || path.item >= self->selectVersionModels().size())
            return;
        const std::int64_t type = self->selectVersionModels().at(path.item).versionType;
        if (type != VQNTradeVersionControl::kNoVersionType)
            self->selectWithVersionType(type);
    };
    collection->actionCompletionBlock = [self](VQNCollectionViewCell*, const VQNCollectionView::Model& data) {
        const auto model = std::dynamic_pointer_cast<VQNSelectVersionModel>(data);
        if (self && model)
            self->selectWithVersionType(model->versionType);
    };
    collection->setupCollectionView();
    versionCollectionView = collection;
}

bool VQNSelectVersionController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == viewIfLoaded() && event->type() == QEvent::Resize)
        place();
    return VQViewController::eventFilter(watched, event);
}

void VQNSelectVersionController::place()
{
    QWidget* host = viewIfLoaded();
    if (!host || !titleLabel)
        return;
    titleLabel->move((host->width() - titleLabel->width()) / 2, 98);
    const int top = titleLabel->geometry().bottom() + 1 + 20;
    if (versionCollectionView)
        versionCollectionView->setGeometry(0, top, host->width(), std::max(0, host->height() - top));
    industryVersionButton->setGeometry(24, 24, 160, 40);
    versionButton->setGeometry(host->width() - 184, 24, 160, 40);
}

void VQNSelectVersionController::selectWithVersionType(std::int64_t versionType)
{
    VQNTradeVersionControl::setVersion(versionType);
    VQSocketService::invalidateVersionType();
    VQSocketClient::invalidateVersionType();
    if (VQAppContext::getCashier() && isSkipCashierLoginUI)
        pushMainController();
    else
        pushCashierLoginController();
}

void VQNSelectVersionController::pushCashierLoginController()
{
    auto* cashierLogin = new VQNCashierLoginController;
    cashierLogin->isSynchronizingCloudData = false;
    cashierLogin->hasReLogin = !isSkipCashierLoginUI;
    navigationController()->pushViewController(cashierLogin, true);
}

void VQNSelectVersionController::pushMainController()
{
    if (VQNTradeVersionControl::isDiningVersionDisplayType())
        navigationController()->pushViewController(new VQNMainController, true);
    else
        navigationController()->pushViewController(new VQNRetailMainController, true);
}
