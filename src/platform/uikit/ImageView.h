#pragma once

#include <QPixmap>
#include <QWidget>

namespace platform::ui {

// Shows one picture stretched over its whole frame ("scale to fill").
// Without a picture it draws nothing.
class ImageView : public QWidget {
    Q_OBJECT
public:
    explicit ImageView(QWidget* parent = nullptr);
    explicit ImageView(const QPixmap& image, QWidget* parent = nullptr);

    QPixmap image() const;
    void setImage(const QPixmap& image);
    bool hasImage() const;

    // Opacity from 0 (invisible) to 1.
    qreal alpha() const;
    void setAlpha(qreal alpha);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap image_;
    qreal alpha_ = 1.0;
};

} // namespace platform::ui
