#pragma once

#include <QPixmap>
#include <QWidget>

// The picture area of a product tile: draws its picture scaled to fit inside
// (keeping the proportions) or to fill it (cropping the overflow), and
// reports a tap (press and release inside) instead of letting the tile take it.
class ProductPictureView : public QWidget {
    Q_OBJECT
public:
    enum class Mode { AspectFit, AspectFill };

    explicit ProductPictureView(QWidget* parent = nullptr);

    QPixmap image() const { return image_; }
    void setImage(const QPixmap& image);
    Mode mode() const { return mode_; }
    void setMode(Mode mode);
    // Where the picture lands in the view's coordinates (may exceed the view when filling).
    QRectF imageRect() const;

Q_SIGNALS:
    void tapped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap image_;
    Mode mode_ = Mode::AspectFill;
    bool pressed_ = false;
};
