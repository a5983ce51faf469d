#include "ui/bars/VQNBackView.h"

#include "core/screens/InterfaceFiles.h"
#include "core/screens/VQViewManager.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/uikit/ControlEvents.h"
#include "ui/controls/VQButton.h"

#include <QLabel>

#include <utility>

namespace vqnbackview_detail {

const bool registered = InterfaceFiles::registerView<VQNBackView>(QStringLiteral("VQNBackView"));

} // namespace vqnbackview_detail

VQNBackView::VQNBackView(QWidget* parent)
    : QWidget(parent)
{
    resize(120, 60);
    auto* button = new VQButton(this);
    button->setGeometry(0, 0, 120, 60);
    auto* label = new QLabel(this);
    label->setGeometry(40, 0, 80, 60);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    backButton = button;
    backTitleLabel = label;
}

void VQNBackView::awakeFromNib()
{
    if (backButton) {
        // The action belongs to the bar: it goes with it.
        platform::ui::addTarget(
            backButton, platform::ui::ControlEvent::TouchUpInside,
            [this] {
                if (backBlock)
                    backBlock();
            },
            this);
    }
    if (backTitleLabel)
        backTitleLabel->setText(VQInternationalControl::localizedText(QStringLiteral("返回")));
}

void VQNBackView::addBackViewToView(QWidget* host, std::function<void()> backBlock)
{
    if (!host)
        return;
    auto* view = VQViewManager::loadViewOfClass<VQNBackView>();
    if (!view)
        return;
    view->setParent(host);
    view->move(0, 0);
    view->show();
    view->backBlock = std::move(backBlock);
}
