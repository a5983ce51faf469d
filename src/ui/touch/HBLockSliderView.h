#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class HBLockSliderDelegate;

namespace platform::ui {
class ImageView;
class ViewAnimation;
}

// Slide to confirm: a track whose left part fills up to a thumb the person
// drags to the right. `value` runs from 0 to 1 and is 1 once the thumb's right
// edge reaches the end. The delegate hears every move and the release; then
// the thumb slides back to the start (unless thumbBack is off). With the thumb
// shown only a touch that starts on it moves it; with the thumb hidden the
// whole track takes touches and the fill jumps to the finger.
class HBLockSliderView : public QWidget {
    Q_OBJECT
public:
    static constexpr double ReturnSeconds = 0.5;
    static constexpr qreal DefaultThumbWidth = 15;

    explicit HBLockSliderView(QWidget* parent = nullptr);
    explicit HBLockSliderView(const QRect& frame, QWidget* parent = nullptr);
    ~HBLockSliderView() override;

    double value = 0;
    QString text;
    QFont font;
    QPixmap thumbImage;
    QPixmap finishImage;
    bool thumbHidden = false;
    bool thumbBack = true;
    // Not owned; clear it before the delegate goes.
    HBLockSliderDelegate* delegate = nullptr;

    QLabel* label;
    QWidget* foregroundView;
    platform::ui::ImageView* thumbImageView;
    QWidget* touchView;

    void setText(const QString& text);
    void setFont(const QFont& font);
    void setColorForBackgroud(const QColor& background, const QColor& foreground, const QColor& thumb,
                              const QColor& border, const QColor& textColor);
    void setThumbImage(const QPixmap& image);
    void setThumbBeginImage(const QPixmap& image, const QPixmap& finishImage);
    void setThumbHidden(bool hidden);
    void removeRoundCorners(bool corners, bool border);
    void setSliderValue(double value);
    void setSliderValue(double value, bool animation, std::function<void(bool finished)> completion);
    void fillForeGroundViewWithPoint(const QPointF& point);

    // The fill's and the thumb's frames as computed, before rounding to pixels.
    QRectF foregroundFrame() const { return foregroundFrame_; }
    QRectF thumbFrame() const { return thumbFrame_; }

    // A copy of the image drawn into `size` and clipped to rounded corners.
    static QPixmap imageAddCornerWithImage(const QPixmap& image, qreal radius, const QSizeF& size);
    // A rounded rectangle of `size`, filled and outlined.
    static QPixmap drawRoundedCornerImageWithSize(const QSizeF& size, qreal radius, qreal borderWidth,
                                                  const QColor& backgroundColor, const QColor& borderColor);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setupUI();
    qreal thumbWidth() const;
    void slideTo(qreal x, double seconds, std::function<void(bool)> completion);

    QColor background_;
    QColor border_;
    qreal cornerRadius_ = 5;
    qreal borderWidth_ = 0.2;
    QRectF foregroundFrame_;
    QRectF thumbFrame_;
    bool tracking_ = false;
    std::shared_ptr<platform::ui::ViewAnimation> slide_;
};
