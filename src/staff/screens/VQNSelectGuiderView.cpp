#include "staff/screens/VQNSelectGuiderView.h"

#include "core/screens/InterfaceFiles.h"
#include "foundation/text/VQInternationalControl.h"
#include "staff/VQGuider.h"

#include <QLabel>
#include <QPushButton>

namespace vqnselectguiderview_detail {

const bool registered = InterfaceFiles::registerView<VQNSelectGuiderView>(QStringLiteral("VQNSelectGuiderView"));

} // namespace vqnselectguiderview_detail

VQNSelectGuiderView::VQNSelectGuiderView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("VQNSelectGuiderView"));
    resize(Width, Height);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#VQNSelectGuiderView{background:white}"));
    titleLabel = new QLabel(VQInternationalControl::localizedText(QStringLiteral("选择导购员")), this);
    titleLabel->setGeometry(20, 10, 300, 40);
    guiderLabel = new QLabel(this);
    guiderLabel->setObjectName(QStringLiteral("guiderLabel"));
    guiderLabel->setGeometry(20, 70, Width - 40, 40);
    closeButton = new QPushButton(QStringLiteral("×"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setGeometry(Width - 50, 10, 40, 40);
    closeButton->setFlat(true);
    okButton = new QPushButton(VQInternationalControl::localizedText(QStringLiteral("确定")), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setGeometry(20, Height - 70, Width - 40, 50);
    QPointer<VQNSelectGuiderView> self(this);
    connect(closeButton, &QPushButton::clicked, this, [self] {
        if (self && self->cancelBlock)
            self->cancelBlock();
    });
    connect(okButton, &QPushButton::clicked, this, [self] {
        if (self && self->okBlock)
            self->okBlock(self->selectedGuider);
    });
}

VQNSelectGuiderView::~VQNSelectGuiderView() = default;

void VQNSelectGuiderView::initWithCancelBlock(CancelBlock cancel, OkBlock ok, std::shared_ptr<VQGuider> guider)
{
    cancelBlock = std::move(cancel);
    okBlock = std::move(ok);
    selectedGuider = std::move(guider);
    guiderLabel->setText(selectedGuider ? selectedGuider->name : QString());
}
