#pragma once

#include <QLabel>
#include <QPointer>
#include <QWidget>

class QLabel;

// The "售罄" overlay of a product tile: a shading picture under a label
// turned by -30°, centred, half the view's width and height, its font shrunk
// to fit.
class VQOutOfStockView : public QWidget {
    Q_OBJECT
public:
    explicit VQOutOfStockView(QWidget* parent = nullptr);

    QPointer<QLabel> outOfStockImageView;
    QPointer<QLabel> outOfStockLabel;

protected:
    void resizeEvent(QResizeEvent* event) override;
};
