#include "reservations/screens/FLGridItem.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QWidget>
#include <cmath>
#include <algorithm>

namespace {

QFont systemFont14()
{
    QFont font;
    font.setPixelSize(14);
    return font;
}

double widthOf(const QWidget* view)
{
    return view ? view->width() : 0;
}

} // namespace

FLGridItem::FLGridItem(const QString& value)
    : FLGridItem(value, systemFont14(), QColor(Qt::black), std::nullopt)
{
}

FLGridItem::FLGridItem(const QString& value, const QFont& itemFont, const QColor& color,
                       const std::optional<QColor>& highlight)
    : text(value)
    , font(itemFont)
    , textColor(color)
    , highlightTextColor(highlight)
{
}

std::shared_ptr<FLGridItem> FLGridItem::withObj(std::shared_ptr<VQObject> object)
{
    auto item = std::make_shared<FLGridItem>();
    item->data = std::move(object);
    return item;
}

std::shared_ptr<FLGridItem> FLGridItem::withText(const QString& value, const QColor& color,
                                                 std::function<void()> clickHandleBlock)
{
    auto item = std::make_shared<FLGridItem>(value, systemFont14(), color, std::nullopt);
    item->clickHandleBlock = std::move(clickHandleBlock);
    return item;
}

FLGridItem::~FLGridItem()
{
    // The side views leave the screen with their item.
    delete leftView.data();
    delete rightView.data();
}

void FLGridItem::setLeftView(QWidget* view)
{
    if (!view && leftView) {
        leftView->hide();
        leftView->setParent(nullptr);
    }
    leftView = view;
}

void FLGridItem::setRightView(QWidget* view)
{
    if (!view && rightView) {
        rightView->hide();
        rightView->setParent(nullptr);
    }
    rightView = view;
}

double FLGridItem::calculateHeightForWidth(double width)
{
    if (stringSize.isNull() && !text.isEmpty()) {
        const double a = leftView ? leftView->width() + 5 : 0;
        const double b = rightView ? rightView->width() + 5 : 0;
        const QFontMetricsF metrics(font);
        const QRectF box(0, 0, std::max(0.0, width - (20 + a + b)), 1e6);
        const QRectF measured = metrics.boundingRect(box, Qt::TextWordWrap | Qt::AlignHCenter, text);
        stringSize = QSizeF(std::ceil(float(measured.width())), std::ceil(float(measured.height())));
    }
    double tallest = stringSize.height();
    if (leftView)
        tallest = std::max<double>(tallest, leftView->height());
    if (rightView)
        tallest = std::max<double>(tallest, rightView->height());
    return tallest + 10;
}

double FLGridItem::offsetX() const
{
    const int parts = (leftView ? 1 : 0) + (rightView ? 1 : 0) + (stringSize.width() > 0 ? 1 : 0);
    if (parts == 0)
        return frame.width() / 2 - stringSize.width() / 2;
    return (frame.width() - widthOf(leftView) - stringSize.width() - widthOf(rightView) - 5.0 * (parts - 1)) / 2;
}

QRectF FLGridItem::frameForText() const
{
    const double x = frame.x() + offsetX() + (leftView ? leftView->width() + 5 : 0);
    const double y = frame.y() + (frame.height() - stringSize.height()) / 2;
    return QRectF(QPointF(x, y), stringSize);
}

QRectF FLGridItem::frameForLeftView() const
{
    if (!leftView)
        return {};
    const QSizeF size = leftView->size();
    return QRectF(QPointF(frame.x() + offsetX(), frame.y() + (frame.height() - size.height()) / 2), size);
}

QRectF FLGridItem::frameForRightView() const
{
    if (!rightView)
        return {};
    const QSizeF size = rightView->size();
    return QRectF(QPointF(frame.x() + frame.width() - offsetX() - size.width(), frame.y() + (frame.height() - size.height()) / 2),
                  size);
}

void FLGridItem::layoutOtherViewsInView(QWidget* view)
{
    if (leftView) {
        leftView->setParent(view);
        leftView->setGeometry(frameForLeftView().toRect());
        leftView->show();
    }
    if (rightView) {
        rightView->setParent(view);
        rightView->setGeometry(frameForRightView().toRect());
        rightView->show();
    }
}

void FLGridItem::drawWithHighlight(QPainter& painter, bool highlight) const
{
    if (text.isEmpty())
        return;
    painter.setFont(font);
    painter.setPen(highlight && highlightTextColor ? *highlightTextColor : textColor);
    painter.drawText(frameForText(), Qt::AlignHCenter | Qt::TextWordWrap, text);
}

bool FLGridItem::isTouchable() const
{
    return highlightTextColor || clickHandleBlock || clickHandleItemFrameBlock || clickHandleItemHasTextFieldBlock;
}
