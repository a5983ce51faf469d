#include "ui/bars/VQTopView.h"

#include "core/screens/InterfaceFiles.h"
#include "core/screens/VQViewManager.h"
#include "core/screens/ViewHelpers.h"
#include "foundation/screens/VQDrawLine.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/uikit/Control.h"
#include "platform/uikit/ControlEvents.h"
#include "platform/uikit/ImageView.h"
#include "platform/uikit/StyleClass.h"
#include "ui/bars/VQControlManager.h"
#include "ui/controls/VQButton.h"
#include "ui/controls/VQLabel.h"

#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QResizeEvent>

#include <utility>

namespace vqtopview_detail {

const bool registered = InterfaceFiles::registerView<VQTopView>(QStringLiteral("VQTopView"));

QString localized(const char16_t* text)
{
    return VQInternationalControl::localizedText(QString::fromUtf16(text));
}

QPixmap imageNamed(const QString& name)
{
    if (name.isEmpty())
        return {};
    return QPixmap::fromImage(QImage(QStringLiteral(":/images/") + name));
}

// A tap target with a text beside it, as a group.
QWidget* group(QWidget* parent, QPointer<QAbstractButton>& button, QPointer<QLabel>& label)
{
    auto* view = new QWidget(parent);
    auto* tap = new VQButton(view);
    auto* text = new QLabel(view);
    text->setAlignment(Qt::AlignCenter);
    text->setAttribute(Qt::WA_TransparentForMouseEvents);
    button = tap;
    label = text;
    return view;
}

} // namespace vqtopview_detail

using namespace vqtopview_detail;

VQTopView::VQTopView(QWidget* parent)
    : QWidget(parent)
{
    resize(1024, 64);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    backView = group(this, backButton, backTitleLabel);
    titleLabel = new QLabel(this);
    titleLabel->setAlignment(Qt::AlignCenter);
    inputView = group(this, inputButton, inputTitleLabel);
    inputView->hide();
    helpView = group(this, helpButton, helpTitleLabel);
    placeFunctionControls();
}

void VQTopView::awakeFromNib()
{
    if (backTitleLabel)
        backTitleLabel->setText(localized(u"返回"));
    if (inputTitleLabel)
        inputTitleLabel->setText(localized(u"输入"));
    if (helpTitleLabel)
        helpTitleLabel->setText(localized(u"帮助"));
    VQDrawLine::drawLineToView(this, VQDrawLineDirectionBottom, QColor::fromRgbF(0, 0, 0, 0.1), 1);
}

VQTopView* VQTopView::addTopViewToView(QWidget* host, const QString& title, Action backBlock, Action helpBlock)
{
    if (!host)
        return nullptr;
    auto* bar = VQViewManager::loadViewOfClass<VQTopView>();
    if (!bar)
        return nullptr;
    bar->backBlock = std::move(backBlock);
    bar->helpBlock = std::move(helpBlock);
    bar->title = title;
    bar->move(0, 0);
    bar->setParent(host);
    bar->lower();
    bar->show();
    bar->initUI();
    // Top, left and right on the host's, 60 high.
    bar->host_ = host;
    host->installEventFilter(bar);
    bar->setGeometry(0, 0, host->width(), 60);
    return bar;
}

void VQTopView::initUI()
{
    using platform::ui::ControlEvent;
    backTaps_ = platform::ValueStream<int>::create();
    backTaps_->throttle(0.3)->subscribe(
        [this](const int&) {
            if (backBlock)
                backBlock();
        },
        this);
    if (backButton)
        platform::ui::addTarget(
            backButton, ControlEvent::TouchUpInside, [this] { backTaps_->send(0); }, this);
    if (inputButton)
        platform::ui::addTarget(
            inputButton, ControlEvent::TouchUpInside,
            [this] {
                if (inputCouponBlock)
                    inputCouponBlock();
            },
            this);
    if (helpButton)
        platform::ui::addTarget(
            helpButton, ControlEvent::TouchUpInside,
            [this] {
                if (helpBlock)
                    helpBlock();
            },
            this);
    if (titleLabel) {
        platform::ui::setStyleClass(titleLabel, QStringLiteral("VQLightDarkGray30PXLabel"));
        titleLabel->setText(title);
    }
    if (inputTitleLabel) {
        platform::ui::setStyleClass(inputTitleLabel, QStringLiteral("VQLightDarkGray20PXLabel"));
        foundation::customAdjustsFontSizeToFitWidth(inputTitleLabel.data());
    }
    if (helpTitleLabel) {
        platform::ui::setStyleClass(helpTitleLabel, QStringLiteral("VQLightDarkGray20PXLabel"));
        foundation::customAdjustsFontSizeToFitWidth(helpTitleLabel.data());
    }
}

void VQTopView::hideTitle(bool hide)
{
    if (titleLabel)
        titleLabel->setHidden(hide);
}

void VQTopView::hideLeftTitle(bool hide)
{
    if (backTitleLabel)
        backTitleLabel->setHidden(hide);
}

void VQTopView::hideRightTitle(bool hide)
{
    if (helpView)
        helpView->setHidden(hide);
}

void VQTopView::setLeftTitle(const QString& text)
{
    if (backTitleLabel)
        backTitleLabel->setText(text);
}

void VQTopView::setRightTitle(const QString& text)
{
    if (helpTitleLabel)
        helpTitleLabel->setText(text);
}

void VQTopView::displayInputView(Action inputCouponBlock)
{
    if (inputView)
        inputView->show();
    this->inputCouponBlock = std::move(inputCouponBlock);
}

platform::ui::Control* VQTopView::createFunctionalControlWithImageName(const QString& imageName, const QString& text,
                                                                       const QColor& textColor,
                                                                       const QPointF& center, const QColor& bgColor,
                                                                       Action callBack)
{
    using platform::ui::ControlEvent;
    auto* control = new platform::ui::Control;
    control->setGeometry(0, 0, 90, 60);
    if (bgColor.alpha() > 0) {
        control->setAutoFillBackground(true);
        QPalette p = control->palette();
        p.setColor(QPalette::Window, bgColor);
        control->setPalette(p);
    }
    control->setGeometry(qRound(center.x() - 45), qRound(center.y() - 30), 90, 60);

    auto* button = new VQButton(control);
    button->setGeometry(0, 0, 90, 60);

    const QPixmap image = imageNamed(imageName);
    auto* imageView = new platform::ui::ImageView(image, control);
    imageView->setAttribute(Qt::WA_TransparentForMouseEvents);
    imageView->setGeometry(0, (60 - image.height()) / 2, image.width(), image.height());

    const int x = imageView->x() + imageView->width() + 6;
    QFont font = control->font();
    font.setPixelSize(20);
    VQLabel* label = VQControlManager::createVQLabel(QRect(x, 0, 90 - x - 5, 60), text, textColor, font, Qt::AlignLeft);
    label->setParent(control);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    foundation::customAdjustsFontSizeToFitWidth(label);

    auto run = [callBack] {
        if (callBack)
            callBack();
    };
    platform::ui::addTarget(button, ControlEvent::TouchUpInside, run, control);
    control->addTarget(ControlEvent::TouchUpInside, run, control);
    return control;
}

platform::ui::Control* VQTopView::addFunctionControl(const QString& imageName, const QString& text,
                                                     const QPointF& center, Action callBack)
{
    auto* control = createFunctionalControlWithImageName(imageName, text, QColor(0x99, 0x99, 0x99), center,
                                                         Qt::transparent, std::move(callBack));
    control->setParent(this);
    control->raise();
    control->show();
    return control;
}

platform::ui::Control* VQTopView::addSettingControlWithCallBack(Action callBack)
{
    return addButtonControlWithTitle(localized(u"设置"), QStringLiteral("netOrde_setting.png"), std::move(callBack));
}

platform::ui::Control* VQTopView::addButtonControlWithTitle(const QString& title, const QString& imageName,
                                                            Action callBack)
{
    auto* control = addFunctionControl(imageName, title, QPointF(280, 30), std::move(callBack));
    rightControl_ = control;
    placeFunctionControls();
    return control;
}

void VQTopView::addDetailControlWithCallBack(Action callBack)
{
    const int hostWidth = parentWidget() ? parentWidget()->width() : width();
    auto* control =
        addFunctionControl(QStringLiteral("detailList@2x.png"), localized(u"明细"), QPointF(hostWidth - 150, 30),
                           std::move(callBack));
    detailControl_ = control;
    if (inputView)
        inputView->installEventFilter(this);
    placeFunctionControls();
}

void VQTopView::placeFunctionControls()
{
    const int w = width();
    if (backView) {
        backView->setGeometry(0, 0, 120, 60);
        backButton->setGeometry(0, 0, 120, 60);
        backTitleLabel->setGeometry(30, 0, 90, 60);
    }
    if (helpView) {
        helpView->setGeometry(w - 100, 0, 100, 60);
        helpButton->setGeometry(0, 0, 100, 60);
        helpTitleLabel->setGeometry(0, 0, 100, 60);
    }
    if (inputView) {
        inputView->setGeometry(w - 195, 0, 90, 60);
        inputButton->setGeometry(0, 0, 90, 60);
        inputTitleLabel->setGeometry(0, 0, 90, 60);
    }
    if (titleLabel)
        titleLabel->setGeometry(200, 0, qMax(0, w - 400), 60);
    if (rightControl_)
        rightControl_->setGeometry(w - 180 - 90, 0, 90, 60);
    if (detailControl_ && inputView)
        detailControl_->setGeometry(inputView->geometry());
}

void VQTopView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeFunctionControls();
}

bool VQTopView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == host_ && event->type() == QEvent::Resize)
        setGeometry(0, 0, host_->width(), 60);
    else if (watched == inputView && detailControl_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        detailControl_->setGeometry(inputView->geometry());
    return QWidget::eventFilter(watched, event);
}
