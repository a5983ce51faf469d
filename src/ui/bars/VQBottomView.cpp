#include "ui/bars/VQBottomView.h"

#include "core/screens/InterfaceFiles.h"
#include "core/screens/VQViewManager.h"
#include "foundation/screens/VQDrawLine.h"
#include "platform/uikit/EdgePin.h"

#include <QPalette>

namespace vqbottomview_detail {

const bool registered = InterfaceFiles::registerView<VQBottomView>(QStringLiteral("VQBottomView"));

} // namespace vqbottomview_detail

VQBottomView::VQBottomView(QWidget* parent)
    : QWidget(parent)
{
    resize(1024, 80);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void VQBottomView::awakeFromNib()
{
    VQDrawLine::drawLineToView(this, VQDrawLineDirectionTop, QColor::fromRgbF(0, 0, 0, 0.1), 1);
}

VQBottomView* VQBottomView::addBottomViewToView(QWidget* host)
{
    if (!host)
        return nullptr;
    auto* view = VQViewManager::loadViewOfClass<VQBottomView>();
    if (!view)
        return nullptr;
    view->setParent(host);
    platform::ui::pinEdges(view, host);
    view->lower();
    view->show();
    return view;
}
