#include "sale/grid/screens/VQOutOfStockView.h"

#include "foundation/text/VQInternationalControl.h"
#include "sale/grid/screens/GridPictures.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QResizeEvent>

#include <numbers>

namespace vqoutofstockview_detail {

// A label drawn turned about its centre, its font shrunk until the text fits its width.
class TurnedLabel : public QLabel {
public:
    explicit TurnedLabel(QWidget* parent)
        : QLabel(parent)
    {
    }
    static constexpr qreal kAngle = -30.0; // degrees: -π/6

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QFont f = font();
        f.setBold(true);
        qreal size = 28;
        f.setPointSizeF(size);
        while (size > 6 && QFontMetricsF(f).horizontalAdvance(text()) > width()) {
            size -= 1;
            f.setPointSizeF(size);
        }
        p.setFont(f);
        p.setPen(Qt::white);
        p.translate(width() / 2.0, height() / 2.0);
        p.rotate(kAngle);
        const QRectF box(-width() / 2.0, -height() / 2.0, width(), height());
        p.drawText(box, Qt::AlignCenter, text());
    }
};

} // namespace vqoutofstockview_detail

VQOutOfStockView::VQOutOfStockView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("outOfStockView"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    outOfStockImageView = new QLabel(this);
    outOfStockImageView->setObjectName(QStringLiteral("outOfStockImageView"));
    outOfStockImageView->setScaledContents(true);
    outOfStockImageView->setPixmap(GridPictures::named(QStringLiteral("n_product_outof_stock_small")));
    outOfStockLabel = new vqoutofstockview_detail::TurnedLabel(this);
    outOfStockLabel->setObjectName(QStringLiteral("outOfStockLabel"));
    outOfStockLabel->setText(VQInternationalControl::localizedText(QStringLiteral("售罄")));
}

void VQOutOfStockView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    outOfStockImageView->setGeometry(rect());
    const int w = width() / 2;
    const int h = height() / 2;
    outOfStockLabel->setGeometry((width() - w) / 2, (height() - h) / 2, w, h);
}
