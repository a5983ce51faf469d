#include "core/screens/BannerCarouselView.h"

#include "platform/dispatch/Clock.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/DispatchSourceTimer.h"
#include "platform/dispatch/ThreadChecks.h"

#include <QImageReader>
#include <QPainter>
#include <QPointer>

BannerCarouselView::BannerCarouselView(const QRect& frame, const QStringList& imagePaths, QWidget* parent)
    : QWidget(parent)
    , paths_(imagePaths)
{
    platform::assertMainThread();
    setObjectName(QStringLiteral("BannerCarouselView"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(frame);
    for (const QString& path : imagePaths) {
        QImageReader reader(path);
        reader.setAutoTransform(true);
        images_.append(reader.read());
    }
}

BannerCarouselView::~BannerCarouselView()
{
    if (timer_)
        timer_->cancel();
}

QStringList BannerCarouselView::imagePaths() const
{
    platform::assertMainThread();
    return paths_;
}

int BannerCarouselView::currentIndex() const
{
    platform::assertMainThread();
    return current_;
}

void BannerCarouselView::setCurrentIndex(int index)
{
    platform::assertMainThread();
    if (paths_.isEmpty() || index < 0 || index >= paths_.size() || index == current_)
        return;
    current_ = index;
    update();
    Q_EMIT currentIndexChanged(current_);
}

bool BannerCarouselView::autoScroll() const
{
    platform::assertMainThread();
    return autoScroll_;
}

void BannerCarouselView::setAutoScroll(bool autoScroll)
{
    platform::assertMainThread();
    autoScroll_ = autoScroll;
    restartTimer();
}

double BannerCarouselView::autoScrollTimeInterval() const
{
    platform::assertMainThread();
    return interval_;
}

void BannerCarouselView::setAutoScrollTimeInterval(double seconds)
{
    platform::assertMainThread();
    interval_ = seconds;
    restartTimer();
}

void BannerCarouselView::restartTimer()
{
    if (timer_) {
        timer_->cancel();
        timer_.reset();
    }
    if (!autoScroll_ || interval_ <= 0 || paths_.size() < 2)
        return;
    timer_ = platform::DispatchSourceTimer::create(platform::DispatchQueue::main());
    const auto interval = platform::Clock::fromSeconds(interval_);
    timer_->setTimer(interval, interval, std::chrono::milliseconds(100));
    QPointer<BannerCarouselView> self(this);
    timer_->setEventHandler([self] {
        if (self)
            self->advance();
    });
    timer_->resume();
}

void BannerCarouselView::advance()
{
    if (paths_.size() < 2)
        return;
    current_ = (current_ + 1) % static_cast<int>(paths_.size());
    update();
    Q_EMIT currentIndexChanged(current_);
}

void BannerCarouselView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (current_ < images_.size() && !images_.at(current_).isNull()) {
        // Fill the view, keeping the picture's proportions; the overflow is cut off.
        const QImage& image = images_.at(current_);
        const QSize scaled = image.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
        const QRect target((width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled.width(),
                           scaled.height());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, image);
    }
    // Page dots along the bottom edge.
    const int count = static_cast<int>(paths_.size());
    if (count < 2)
        return;
    const int dot = 8;
    const int gap = 8;
    const int total = count * dot + (count - 1) * gap;
    int x = (width() - total) / 2;
    const int y = height() - 24;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i, x += dot + gap) {
        painter.setBrush(i == current_ ? QColor(255, 255, 255) : QColor(255, 255, 255, 110));
        painter.drawEllipse(QRect(x, y, dot, dot));
    }
}
