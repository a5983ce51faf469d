#pragma once

#include <QImage>
#include <QList>
#include <QStringList>
#include <QWidget>

#include <memory>

namespace platform {
class DispatchSourceTimer;
}

// A full-size picture carousel: one picture at a time, scaled to fill the
// view, with a row of page dots; it moves on to the next picture every
// interval while automatic scrolling is on and there is more than one. A
// picture file that cannot be read shows as an empty page. Timing comes from
// the platform clock. Main thread only.
class BannerCarouselView : public QWidget {
    Q_OBJECT
public:
    BannerCarouselView(const QRect& frame, const QStringList& imagePaths, QWidget* parent = nullptr);
    ~BannerCarouselView() override;

    QStringList imagePaths() const;
    int currentIndex() const;
    void setCurrentIndex(int index);

    bool autoScroll() const;
    void setAutoScroll(bool autoScroll);
    // Seconds per picture; 0 or less stops the scrolling.
    double autoScrollTimeInterval() const;
    void setAutoScrollTimeInterval(double seconds);

Q_SIGNALS:
    void currentIndexChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void restartTimer();
    void advance();

    QStringList paths_;
    QList<QImage> images_;
    int current_ = 0;
    bool autoScroll_ = true;
    double interval_ = 0;
    std::shared_ptr<platform::DispatchSourceTimer> timer_;
};
