#include "sale/dining/screens/DiningCellSupport.h"

#include "catalog/VQProduct.h"
#include "foundation/screens/VQDrawLine.h"
#include "sale/VQNProductAssist.h"
#include "sale/cart/VQItem.h"

#include <QColor>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <utility>

namespace diningcells {

QString lineName(const VQProduct* product)
{
    if (!product)
        return QString();
    QString name = VQNProductAssist::getProductNameWithProduct(*product);
    if (!product->attribute6.isEmpty())
        name = QStringLiteral("%1(%2)").arg(name, product->attribute6);
    return name;
}

QLabel* label(QWidget* parent, const char* objectName, int alignment)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(objectName));
    l->setAlignment(Qt::Alignment(alignment));
    return l;
}

QPushButton* button(QWidget* parent, const char* objectName)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(objectName));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

void drawBorderLine(QWidget* view, QSet<QWidget*>& lineViewSet)
{
    for (QWidget* line : std::as_const(lineViewSet))
        delete line;
    lineViewSet = VQDrawLine::drawLineToView(view, VQDrawLineDirectionBottom, QColor(208, 209, 210), 1);
}

LineCopy copyLine(const std::shared_ptr<VQItem>& item)
{
    LineCopy copy;
    if (!item)
        return copy;
    copy.line = item->copy();
    const std::shared_ptr<VQProduct> product = item->product();
    copy.product = product ? std::make_shared<VQProduct>(*product) : nullptr;
    copy.line->setProduct(copy.product);
    return copy;
}

} // namespace diningcells
