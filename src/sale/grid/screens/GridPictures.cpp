#include "sale/grid/screens/GridPictures.h"

#include <QColor>
#include <QHash>
#include <QPainter>
#include <QPen>

namespace gridpictures_detail {

QPixmap badge(const QColor& colour, bool exceptional)
{
    QPixmap pixmap(40, 40);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QRectF(2, 2, 36, 36));
    p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (exceptional) {
        p.drawLine(QPointF(20, 10), QPointF(20, 23));
        p.drawPoint(QPointF(20, 30));
    } else {
        p.drawPolyline(QPolygonF({QPointF(11, 20), QPointF(18, 27), QPointF(29, 13)}));
    }
    return pixmap;
}

QPixmap shade(int width, int height)
{
    QPixmap pixmap(width, height);
    pixmap.fill(QColor(0, 0, 0, 110));
    return pixmap;
}

QPixmap drawn(const QString& name)
{
    if (name == QLatin1String("n_normal_stock"))
        return badge(QColor(0x2e, 0xa0, 0x4f), false);
    if (name == QLatin1String("n_exceptional_stock"))
        return badge(QColor(0xf0, 0x8a, 0x24), true);
    if (name == QLatin1String("n_product_outof_stock_null"))
        return shade(210, 80);
    if (name == QLatin1String("n_product_outof_stock_small"))
        return shade(80, 80);
    if (name == QLatin1String("n_product_outof_stock_large"))
        return shade(240, 158);
    return QPixmap();
}

} // namespace gridpictures_detail

QPixmap GridPictures::named(const QString& name)
{
    if (name.isEmpty())
        return QPixmap();
    static QHash<QString, QPixmap> cache;
    if (const auto found = cache.constFind(name); found != cache.constEnd())
        return *found;
    QPixmap pixmap(QStringLiteral(":/images/%1.png").arg(name));
    if (pixmap.isNull())
        pixmap = gridpictures_detail::drawn(name);
    cache.insert(name, pixmap);
    return pixmap;
}
