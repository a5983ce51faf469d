#include "sale/cartpanel/screens/CartHeaderSupport.h"

#include "foundation/images/ColorHelpers.h"
#include "foundation/screens/VQDrawLine.h"

namespace cartheader {

QLabel* titleLabel(QWidget* parent, const char* objectName)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QWidget* drawBottomLine(QWidget* view)
{
    const QSet<QWidget*> lines = VQDrawLine::drawLineToView(
        view, VQDrawLineDirectionBottom, foundation::colorWithHexString(QStringLiteral("#CCCCCC"), 1), 1);
    return lines.isEmpty() ? nullptr : *lines.begin();
}

void layOutColumns(QWidget* view, std::initializer_list<std::pair<QLabel*, double>> columns)
{
    double x = 0;
    for (const auto& [label, share] : columns) {
        const double w = share * view->width();
        if (label)
            label->setGeometry(int(x), 0, int(x + w) - int(x), view->height());
        x += w;
    }
}

} // namespace cartheader
