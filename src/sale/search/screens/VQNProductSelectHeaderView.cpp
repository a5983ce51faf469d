#include "sale/search/screens/VQNProductSelectHeaderView.h"

#include "core/screens/InterfaceFiles.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/uikit/StyleClass.h"

#include <QLabel>
#include <QPalette>
#include <QResizeEvent>

namespace vqnproductselectheaderview_detail {
const bool registered =
    InterfaceFiles::registerView<VQNProductSelectHeaderView>(QStringLiteral("VQNProductSelectHeaderView"));
} // namespace vqnproductselectheaderview_detail

VQNProductSelectHeaderView::VQNProductSelectHeaderView(QWidget* parent)
    : QWidget(parent)
{
    resize(400, 40);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(QStringLiteral("#F5F5F5")));
    setPalette(p);
    for (QPointer<QLabel>* label : {&codeAndNameLabel, &additionalLabel, &sellPriceLabel}) {
        *label = new QLabel(this);
        platform::ui::setStyleClass(*label, QStringLiteral("VQDarkGray18PXLabel"));
    }
}

void VQNProductSelectHeaderView::awakeFromNib()
{
    localization();
    platform::NotificationCenter::defaultCenter().addObserver(
        QString::fromLatin1(ChangeLanguageNotification), nullptr,
        [this](const platform::Notification&) { localization(); }, this);
}

void VQNProductSelectHeaderView::localization()
{
    codeAndNameLabel->setText(VQInternationalControl::localizedText(QStringLiteral("条码/名称")));
    additionalLabel->setText(VQInternationalControl::localizedText(QStringLiteral("属性")));
    sellPriceLabel->setText(VQInternationalControl::localizedText(QStringLiteral("单价")));
}

void VQNProductSelectHeaderView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Columns: code and name, attributes, unit price (as the rows lay them out).
    const int w = width();
    codeAndNameLabel->setGeometry(15, 0, w * 45 / 100 - 15, height());
    additionalLabel->setGeometry(w * 45 / 100, 0, w * 30 / 100, height());
    sellPriceLabel->setGeometry(w * 75 / 100, 0, w / 4 - 15, height());
    sellPriceLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}
