#include "platform/uikit/ProgressHUD.h"

#include "platform/dispatch/Clock.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/ThreadChecks.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QVariantAnimation>

namespace platform::ui {

namespace progresshud_detail {

constexpr int BoxPadding = 20;
constexpr int SpinnerSize = 37;
constexpr int SpokeCount = 12;

} // namespace progresshud_detail

ProgressHUD::ProgressHUD(QWidget* view)
    : QWidget(nullptr)
    , label_(new QLabel(this))
    , spin_(new QTimer(this))
{
    platform::assertMainThread();
    setObjectName(QStringLiteral("ProgressHUD"));
    hide();
    if (view)
        resize(view->size());
    label_->setObjectName(QStringLiteral("ProgressHUDLabel"));
    label_->setAlignment(Qt::AlignCenter);
    label_->setWordWrap(true);
    label_->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    label_->hide();
    spin_->setInterval(80);
    connect(spin_, &QTimer::timeout, this, [this] {
        spinStep_ = (spinStep_ + 1) % progresshud_detail::SpokeCount;
        update(boxRect());
    });
}

ProgressHUD::~ProgressHUD()
{
    delegate_ = nullptr;
}

ProgressHUD::Mode ProgressHUD::mode() const
{
    platform::assertMainThread();
    return mode_;
}

void ProgressHUD::setMode(Mode mode)
{
    platform::assertMainThread();
    mode_ = mode;
    placeLabel();
    update();
}

QString ProgressHUD::labelText() const
{
    platform::assertMainThread();
    return label_->text();
}

void ProgressHUD::setLabelText(const QString& text)
{
    platform::assertMainThread();
    label_->setText(text);
    label_->setVisible(!text.isEmpty());
    placeLabel();
    update();
}

double ProgressHUD::progress() const
{
    platform::assertMainThread();
    return progress_;
}

void ProgressHUD::setProgress(double progress)
{
    platform::assertMainThread();
    progress_ = std::clamp(progress, 0.0, 1.0);
    update();
}

double ProgressHUD::minShowTime() const
{
    platform::assertMainThread();
    return minShowTime_;
}

void ProgressHUD::setMinShowTime(double seconds)
{
    platform::assertMainThread();
    minShowTime_ = std::max(0.0, seconds);
}

bool ProgressHUD::removeFromSuperViewOnHide() const
{
    platform::assertMainThread();
    return removeOnHide_;
}

void ProgressHUD::setRemoveFromSuperViewOnHide(bool remove)
{
    platform::assertMainThread();
    removeOnHide_ = remove;
}

ProgressHUDDelegate* ProgressHUD::delegate() const
{
    platform::assertMainThread();
    return delegate_;
}

void ProgressHUD::setDelegate(ProgressHUDDelegate* delegate)
{
    platform::assertMainThread();
    delegate_ = delegate;
}

QLabel* ProgressHUD::label() const
{
    platform::assertMainThread();
    return label_;
}

bool ProgressHUD::isShowing() const
{
    platform::assertMainThread();
    return showing_;
}

bool ProgressHUD::isHiding() const
{
    platform::assertMainThread();
    return hiding_;
}

void ProgressHUD::showAnimated(bool)
{
    platform::assertMainThread();
    if (QWidget* view = parentWidget()) {
        view->installEventFilter(this);
        setGeometry(view->rect());
    }
    showing_ = true;
    hiding_ = false;
    opacity_ = 1.0;
    shownAt_ = platform::Clock::monotonic();
    if (mode_ == Mode::Indeterminate)
        spin_->start();
    QWidget::show();
    raise();
    update();
}

void ProgressHUD::hideAnimated(bool animated)
{
    platform::assertMainThread();
    if (!showing_ || hiding_)
        return;
    hiding_ = true;
    const auto minimum = platform::Clock::fromSeconds(minShowTime_);
    const auto shownFor = platform::Clock::monotonic() - shownAt_;
    if (shownFor < minimum) {
        // Too soon: the indicator stays for its minimum time, so it never flickers.
        platform::DispatchQueue::main()->after(minimum - shownFor, [self = QPointer<ProgressHUD>(this), animated] {
            if (self)
                self->hideNow(animated);
        });
        return;
    }
    hideNow(animated);
}

void ProgressHUD::hideNow(bool animated)
{
    if (!animated) {
        finishHiding();
        return;
    }
    // The fade is drawn in real time; hiding ends on the platform clock.
    auto* fade = new QVariantAnimation(this);
    fade->setDuration(static_cast<int>(FadeSeconds * 1000));
    fade->setStartValue(1.0);
    fade->setEndValue(0.0);
    connect(fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        opacity_ = value.toDouble();
        update();
    });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
    platform::DispatchQueue::main()->after(FadeSeconds, [self = QPointer<ProgressHUD>(this)] {
        if (self)
            self->finishHiding();
    });
}

void ProgressHUD::finishHiding()
{
    if (!showing_)
        return;
    showing_ = false;
    hiding_ = false;
    spin_->stop();
    QWidget::hide();
    if (QWidget* view = parentWidget())
        view->removeEventFilter(this);
    QPointer<ProgressHUD> self(this);
    if (delegate_)
        delegate_->hudWasHidden(this);
    if (!self)
        return;
    Q_EMIT wasHidden();
    if (self && removeOnHide_) {
        setParent(nullptr);
        deleteLater();
    }
}

QRect ProgressHUD::spinnerRect() const
{
    using namespace progresshud_detail;
    const QRect box = boxRect();
    return QRect(box.center().x() - SpinnerSize / 2, box.top() + BoxPadding, SpinnerSize, SpinnerSize);
}

void ProgressHUD::placeLabel()
{
    using namespace progresshud_detail;
    if (label_->text().isEmpty())
        return;
    const QRect box = boxRect();
    const int top = mode_ == Mode::Text ? box.top() + BoxPadding : spinnerRect().bottom() + 1 + BoxPadding / 2;
    label_->setGeometry(box.left() + BoxPadding, top, box.width() - 2 * BoxPadding,
                        box.bottom() - BoxPadding - top + 1);
}

void ProgressHUD::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeLabel();
}

QRect ProgressHUD::boxRect() const
{
    using namespace progresshud_detail;
    int w = SpinnerSize + 2 * BoxPadding;
    int h = SpinnerSize + 2 * BoxPadding;
    if (mode_ == Mode::Text)
        h = 2 * BoxPadding;
    if (!label_->text().isEmpty()) {
        const int textWidth = std::min(label_->sizeHint().width(), std::max(0, width() - 4 * BoxPadding));
        w = std::max(w, textWidth + 2 * BoxPadding);
        h += label_->heightForWidth(textWidth) > 0 ? label_->heightForWidth(textWidth) : label_->sizeHint().height();
        if (mode_ != Mode::Text)
            h += BoxPadding / 2;
    }
    return QRect((width() - w) / 2, (height() - h) / 2, w, h);
}

void ProgressHUD::paintEvent(QPaintEvent*)
{
    using namespace progresshud_detail;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(opacity_);
    const QRect box = boxRect();
    QPainterPath path;
    path.addRoundedRect(box, 10, 10);
    painter.fillPath(path, QColor(0, 0, 0, 204));

    const QRect spinner = spinnerRect();
    if (mode_ == Mode::Indeterminate) {
        const QPointF c = QRectF(spinner).center();
        for (int i = 0; i < SpokeCount; ++i) {
            const int age = (spinStep_ - i + SpokeCount) % SpokeCount;
            QColor color(255, 255, 255, 255 - age * 200 / SpokeCount);
            painter.save();
            painter.translate(c);
            painter.rotate(i * 360.0 / SpokeCount);
            painter.setPen(QPen(color, 3, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(QPointF(0, -SpinnerSize / 4.0), QPointF(0, -SpinnerSize / 2.0 + 2));
            painter.restore();
        }
    } else if (mode_ == Mode::DeterminateHorizontalBar) {
        const QRectF bar(spinner.left() - 20, spinner.center().y() - 4, spinner.width() + 40, 8);
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRoundedRect(bar, 4, 4);
        painter.fillRect(QRectF(bar.topLeft(), QSizeF(bar.width() * progress_, bar.height())), Qt::white);
    } else if (mode_ != Mode::Text && mode_ != Mode::CustomView) {
        painter.setPen(QPen(Qt::white, 2));
        painter.drawEllipse(spinner.adjusted(2, 2, -2, -2));
        painter.setBrush(Qt::white);
        painter.drawPie(spinner.adjusted(5, 5, -5, -5), 90 * 16, -static_cast<int>(progress_ * 360 * 16));
    }
}

bool ProgressHUD::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

bool ProgressHUD::event(QEvent* event)
{
    // The view under the indicator takes no input while it shows.
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        event->accept();
        return true;
    default:
        break;
    }
    return QWidget::event(event);
}

void ProgressHUD::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

} // namespace platform::ui
