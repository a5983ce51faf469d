#include "sale/menu/screens/VQNMenuView.h"

#include "account/VQNTradeVersionControl.h"
#include "core/options/VQAppContext.h"
#include "core/options/VQNConfigControl.h"
#include "core/options/VQUserConfigAssist.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"
#include "sale/menu/VQNMenuViewModel.h"

#include <QButtonGroup>
#include <QIcon>
#include <QPalette>

namespace menuview_detail {

QString text(const char* chinese)
{
    return VQInternationalControl::localizedText(QString::fromUtf8(chinese));
}

void fillBackground(QWidget* widget, const QColor& colour)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

} // namespace menuview_detail

using namespace menuview_detail;

VQNMenuView::VQNMenuView(QWidget* parent)
    : QWidget(parent)
{
    resize(1024, Height);
    menuView_ = new QWidget(this);
    menuView_->setGeometry(0, 0, 1024, Height);
    auto button = [this](int x, const QString& title) {
        auto* b = new QPushButton(title, menuView_);
        b->setGeometry(x, 0, ButtonWidth, Height);
        return b;
    };
    // The dining layout: menu, search, no-code, messages, network light;
    // recharge hidden until its integration is on.
    settingButton_ = button(0, QString());
    searchButton_ = button(120, text("搜索"));
    noCodeButton_ = button(180, text("无码商品"));
    messageButton_ = button(MessageButtonX, text("消息"));
    wifiButton_ = button(MessageButtonX + ButtonWidth, QString());
    zqvRechargeButton_ = button(MessageButtonX + 2 * ButtonWidth, text("充值"));
    zqvRechargeButton_->setVisible(false);
    untreatedMessageCountView_ = new QWidget(menuView_);
    untreatedMessageCountView_->setGeometry(235, 6, 20, 20);
    untreatedMessageCountLabel_ = new QLabel(untreatedMessageCountView_);
    untreatedMessageCountLabel_->setGeometry(0, 0, 20, 20);
    untreatedMessageCountLabel_->setAlignment(Qt::AlignCenter);
    segmentedView_ = new QWidget(menuView_);
}

VQNMenuView::~VQNMenuView() = default;

void VQNMenuView::initViewWithViewModel(VQNMenuViewModel* viewModel)
{
    initUI();
    viewModel_ = viewModel;
    if (viewModel_)
        viewModel_->initViewModel();
    initBind();
    localization();
    initNotification();
}

void VQNMenuView::initUI()
{
    if (VQNTradeVersionControl::isRetailVersionDisplayType()) {
        searchButton_->setVisible(false);
        const int w = searchButton_->width();
        const int h = searchButton_->height();
        const QPoint origin = messageButton_->pos();
        zqvRechargeButton_->setGeometry(origin.x(), origin.y(), w, h);
        noCodeButton_->setGeometry(origin.x() + w, origin.y(), w, h);
        messageButton_->setGeometry(origin.x() + 2 * w, origin.y(), w, h);
        wifiButton_->setGeometry(wifiButton_->x() + w, wifiButton_->y(), w, h);
    }
    const int badgeX = VQNTradeVersionControl::isRetailVersionDisplayType() ? 275 : 235;
    untreatedMessageCountView_->move(badgeX, untreatedMessageCountView_->y());
    segmentedView_->setGeometry(badgeX - 140, 0, 80, 60);
    untreatedMessageCountView_->setStyleSheet(
        QStringLiteral("border: 1px solid white; border-radius: %1px;").arg(untreatedMessageCountView_->width() / 2));
    refreshMainColor();
    selfHelpUI();
    zqvRechargeButton_->setVisible(VQUserConfigAssist::isZQVVIPCard());
}

void VQNMenuView::selfHelpUI()
{
    messageButton_->setVisible(!VQAppContext::getIsSelfHelp());
    menuView_->setVisible(false);
    initLanguageUI();
    menuView_->setVisible(true);
}

void VQNMenuView::initLanguageUI()
{
    if (segmentedControl_)
        return;
    fillBackground(segmentedView_, Qt::transparent);
    segmentedControl_ = new QButtonGroup(this);
    segmentedControl_->setExclusive(true);
    const QString titles[] = {QStringLiteral("中文"), QStringLiteral("EN")};
    for (int i = 0; i < 2; ++i) {
        auto* item = new QPushButton(titles[i], segmentedView_);
        item->setCheckable(true);
        item->setGeometry(i * 40, 15, 40, 30);
        segmentedControl_->addButton(item, i);
    }
    const int selected = VQInternationalControl::userLanguageText() == QStringLiteral("EN") ? 1 : 0;
    segmentedControl_->button(selected)->setChecked(true);
    connect(segmentedControl_, &QButtonGroup::idClicked, this, [this](int id) { segmentedControlValueChanged(id); });
}

QPushButton* VQNMenuView::languageItem(int index) const
{
    return segmentedControl_ ? qobject_cast<QPushButton*>(segmentedControl_->button(index)) : nullptr;
}

void VQNMenuView::segmentedControlValueChanged(int index)
{
    if (index == 0)
        VQInternationalControl::setUserlanguage(QStringLiteral("zh-Hans"));
    else if (index == 1)
        VQInternationalControl::setUserlanguage(QStringLiteral("en"));
    segmentedView_->update();
}

void VQNMenuView::initBind()
{
    if (!viewModel_)
        return;
    VQNMenuViewModel* model = viewModel_;
    const std::pair<QPushButton*, VQNMenuViewModel::ButtonStream> buttons[] = {
        {settingButton_, model->settingSignal}, {messageButton_, model->messageSignal},
        {wifiButton_, model->wifiSignal},       {noCodeButton_, model->noCodeSignal},
        {searchButton_, model->searchSignal},   {zqvRechargeButton_, model->rechargeSignal},
    };
    for (const auto& [button, stream] : buttons) {
        connect(button, &QPushButton::clicked, this, [button = button, stream = stream] { stream->send(button); });
    }
    QPointer<QWidget> badge = untreatedMessageCountView_;
    QPointer<QLabel> label = untreatedMessageCountLabel_;
    QPointer<QPushButton> wifi = wifiButton_;
    model->untreatedMessageCountViewHidden.observe([badge](const bool& hidden) {
        if (badge)
            badge->setVisible(!hidden);
    }, this);
    model->untreatedMessageCountString.observe([label](const QString& text) {
        if (label)
            label->setText(text);
    }, this);
    model->wifiButtonImage.observe([wifi](const QString& image) {
        if (wifi && !image.isEmpty())
            wifi->setIcon(QIcon(QStringLiteral(":/images/%1.png").arg(image)));
        if (wifi)
            wifi->setProperty("imageName", image);
    }, this);
}

void VQNMenuView::initNotification()
{
    platform::NotificationCenter::defaultCenter().addObserver(
        QString::fromLatin1(ChangeLanguageNotification), nullptr,
        [this](const platform::Notification&) { localization(); }, this);
}

void VQNMenuView::refreshMainColor()
{
    fillBackground(menuView_, VQNConfigControl::mainColor());
}

void VQNMenuView::localization()
{
    settingButton_->setText(text("菜单"));
    segmentedView_->setVisible(platform::UserDefaults::standard().string(QStringLiteral("vq_local_language"))
                               == QStringLiteral("1"));
}

double VQNMenuView::messageButtonCenterX() const
{
    return messageButton_->x() + messageButton_->width() / 2.0;
}
