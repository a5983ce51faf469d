#include "reservations/screens/VQNewReservationDepositOrderView.h"

#include "catalog/VQProduct.h"
#include "catalog/VQProductDao.h"
#include "foundation/images/ColorHelpers.h"

#include <QFile>
#include <QFont>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPaintEvent>
#include <QPixmap>
#include <algorithm>

namespace neworderview_detail {

QColor hex(const char* text, double alpha = 1)
{
    return foundation::colorWithHexString(QString::fromLatin1(text), alpha);
}

QPixmap image(const QString& name)
{
    const QString path = QStringLiteral(":/images/%1.png").arg(name);
    return QFile::exists(path) ? QPixmap(path) : QPixmap();
}

QFont font(int pixelSize, bool bold)
{
    QFont f;
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

QFont nameFont()
{
    return font(14, true);
}

QFont productFont()
{
    return font(12, false);
}

// One line of text, vertically centred in its box and cut at its right edge.
void drawLine(QPainter& painter, const QRect& box, const QStaticText& line, const QFont& font, const QColor& color)
{
    if (line.text().isEmpty() || box.width() <= 0)
        return;
    painter.save();
    painter.setClipRect(box);
    painter.setFont(font);
    painter.setPen(color);
    const double top = box.top() + (box.height() - line.size().height()) / 2;
    painter.drawStaticText(QPointF(box.left(), top), line);
    painter.restore();
}

} // namespace neworderview_detail

using namespace neworderview_detail;

VQNewReservationDepositOrderView::VQNewReservationDepositOrderView(QWidget* parent)
    : QWidget(parent)
{
    for (QStaticText* line : {&nameLine_, &productLines_[0], &productLines_[1], &productLines_[2]})
        line->setPerformanceHint(QStaticText::AggressiveCaching);
    setPeopleImage(QStringLiteral("user"));
}

VQNewReservationDepositOrderView::~VQNewReservationDepositOrderView() = default;

void VQNewReservationDepositOrderView::refreshFrame(const QRectF& frame,
                                                   const std::shared_ptr<VQNReservationDeposit>& deposit, bool hidden)
{
    setDeposit(deposit);
    hiddenViews(hidden);
    setGeometry(frame.toRect());
}

void VQNewReservationDepositOrderView::setDeposit(const std::shared_ptr<VQNReservationDeposit>& deposit)
{
    deposit_ = deposit;
    name_ = deposit_ ? deposit_->customerName : QString();
    setLine(nameLine_, name_);
    setBackColor();
    setProducts();
}

void VQNewReservationDepositOrderView::setLine(QStaticText& line, const QString& text)
{
    if (line.text() != text)
        line.setText(text);
    line.prepare(QTransform(), &line == &nameLine_ ? nameFont() : productFont());
}

QStringList VQNewReservationDepositOrderView::productTexts() const
{
    return {products_[0], products_[1], products_[2]};
}

void VQNewReservationDepositOrderView::hiddenViews(bool hidden)
{
    detailsHidden_ = hidden;
    update();
}

void VQNewReservationDepositOrderView::setBackColor()
{
    completeShown_ = false;
    setPeopleImage(QStringLiteral("user"));
    QColor background;
    QColor products;
    QColor name;
    switch (deposit_ ? deposit_->status : 0x7fffffff) {
    case 0:
        background = hex("FCF3F3");
        products = hex("FF353C", 0.8);
        name = hex("FF353C");
        setPeopleImage(QStringLiteral("user 3"));
        break;
    case 1:
        background = hex("F0F0F3");
        products = hex("333333", 0.8);
        name = hex("333333");
        completeShown_ = true;
        if (completeImage_.isNull())
            completeImage_ = image(QStringLiteral("n_done"));
        break;
    case 2:
    case -1:
    case -2:
        background = hex("EEF9F5");
        products = hex("00A94D", 0.8);
        name = hex("00A94D");
        setPeopleImage(QStringLiteral("user 2"));
        break;
    default:
        break; // transparent, default text colours
    }
    backgroundColor_ = background;
    nameColor_ = name;
    productColor_ = products;
    update();
}

void VQNewReservationDepositOrderView::setProducts()
{
    for (QString& text : products_)
        text.clear();
    if (deposit_ && deposit_->products) {
        const auto& list = *deposit_->products;
        for (qsizetype k = 0; k < std::min<qsizetype>(list.size(), 3); ++k) {
            if (!list[k])
                continue;
            // Positions do not close up: a product not found leaves its own line empty.
            if (const auto product = VQProductDao::findByUid(list[k]->productUid.toLongLong()))
                products_[k] = QStringLiteral("・%1").arg(product->name);
        }
        if (list.size() > 3)
            products_[2] += QStringLiteral("...");
    }
    for (int k = 0; k < 3; ++k)
        setLine(productLines_[k], products_[k]);
    update();
}

void VQNewReservationDepositOrderView::setPeopleImage(const QString& name)
{
    if (peopleImageName_ == name)
        return;
    peopleImageName_ = name;
    peopleImage_ = image(name);
}

void VQNewReservationDepositOrderView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int w = width();
    if (backgroundColor_.isValid()) {
        // Only the rows of the rounded corners go through the smoothed path:
        // a tall smoothed fill is handed to the raster engine's threads, a
        // cost paid by every block on every scroll frame. The body between
        // them is a plain rectangle.
        constexpr int Radius = 2;
        const QRect all = rect();
        painter.fillRect(all.adjusted(0, Radius, 0, -Radius), backgroundColor_);
        QPainterPath path;
        path.addRoundedRect(QRectF(all), Radius, Radius);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const QRect& cap : {QRect(0, 0, all.width(), Radius), QRect(0, all.height() - Radius, all.width(), Radius)}) {
            painter.setClipRect(cap);
            painter.fillPath(path, backgroundColor_);
        }
        painter.setClipping(false);
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
    if (detailsHidden_)
        return;
    const QColor text = palette().color(QPalette::WindowText);
    drawLine(painter, QRect(6, 4, std::max(0, w - 32), 18), nameLine_, nameFont(), nameColor_.isValid() ? nameColor_ : text);
    const QFont products = productFont();
    for (int k = 0; k < 3; ++k)
        drawLine(painter, QRect(6, 24 + 16 * k, std::max(0, w - 12), 16), productLines_[k], products,
                 productColor_.isValid() ? productColor_ : text);
    if (!peopleImage_.isNull())
        painter.drawPixmap(QRect(std::max(0, w - 22), 5, 16, 16), peopleImage_);
    if (completeShown_ && !completeImage_.isNull())
        painter.drawPixmap(QRect(std::max(0, w - 30), std::max(0, height() - 30), 26, 26), completeImage_);
}

void VQNewReservationDepositOrderView::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void VQNewReservationDepositOrderView::mouseReleaseEvent(QMouseEvent* event)
{
    const bool tap = pressed_ && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (tap && tapBlock)
        tapBlock(platform::ui::IndexPath::forRow(0, 0), deposit_);
}
