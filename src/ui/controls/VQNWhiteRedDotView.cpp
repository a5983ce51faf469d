#include "ui/controls/VQNWhiteRedDotView.h"

#include "core/screens/InterfaceFiles.h"
#include "core/screens/ViewHelpers.h"

#include <QPaintEvent>
#include <QPainter>

namespace vqnwhitereddotview_detail {

const bool registered = InterfaceFiles::registerView<VQNWhiteRedDotView>(QStringLiteral("VQNWhiteRedDotView"));

} // namespace vqnwhitereddotview_detail

VQNWhiteRedDotView::VQNWhiteRedDotView(QWidget* parent)
    : QWidget(parent)
{
    resize(10, 10);
}

void VQNWhiteRedDotView::awakeFromNib()
{
    foundation::modifyBorderWithColor(this, Qt::white, 1, 0);
}

void VQNWhiteRedDotView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(251, 62, 63));
    painter.drawEllipse(QRectF(rect()).adjusted(2, 2, -2, -2));
}
