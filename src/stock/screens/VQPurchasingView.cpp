#include "stock/screens/VQPurchasingView.h"

#include "core/database/VQOptionDao.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/uikit/Switch.h"

#include <QLabel>
#include <QLoggingCategory>
#include <QPushButton>

Q_LOGGING_CATEGORY(lcPurchasingView, "ledrix.stock.purchasing")

namespace {
QString purchasingText(const char* chinese)
{
    return VQInternationalControl::localizedText(QString::fromUtf8(chinese));
}
} // namespace

VQPurchasingView::VQPurchasingView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("VQPurchasingView"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#VQPurchasingView { background: white; }"));
    resize(300, 120);
    auto* title = new QLabel(purchasingText("设置"), this);
    title->setObjectName(QStringLiteral("titleLabel"));
    title->setGeometry(15, 10, 200, 30);
    closeButton_ = new QPushButton(QStringLiteral("×"), this);
    closeButton_->setObjectName(QStringLiteral("closeButton"));
    closeButton_->setGeometry(250, 5, 40, 40);
    auto* row = new QLabel(purchasingText(kOptionKey), this);
    row->setGeometry(15, 60, 200, 40);
    const bool on = VQOptionDao::optionValueForKey(QString::fromUtf8(kOptionKey)) == QStringLiteral("1");
    switch_ = platform::ui::Switch::createWithCenter(QPointF(255, 80), on, nullptr, this);
    switch_->setObjectName(QStringLiteral("supplierSwitch"));
    switch_->setOnBlock([this](bool value) { switchChanged(value); });
    connect(closeButton_, &QPushButton::clicked, this, [this] {
        if (closeBlock)
            closeBlock();
    });
}

VQPurchasingView::~VQPurchasingView() = default;

void VQPurchasingView::switchChanged(bool on)
{
    if (!VQOptionDao::setOptionValue(on ? QStringLiteral("1") : QStringLiteral("0"), QString::fromUtf8(kOptionKey))) {
        // The option was not kept: the switch goes back and nothing follows.
        qCWarning(lcPurchasingView) << "the supplier option could not be saved";
        switch_->setOn(!on);
        return;
    }
    if (refrshBlock)
        refrshBlock(on);
}
