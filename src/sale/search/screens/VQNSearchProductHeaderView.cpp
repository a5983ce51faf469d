#include "sale/search/screens/VQNSearchProductHeaderView.h"

#include "core/screens/InterfaceFiles.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/uikit/StyleClass.h"

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QResizeEvent>

namespace vqnsearchproductheaderview_detail {

const bool registered =
    InterfaceFiles::registerView<VQNSearchProductHeaderView>(QStringLiteral("VQNSearchProductHeaderView"));

// The thin line under the titles, as under every row.
QWidget* separatorLine(QWidget* parent)
{
    auto* line = new QWidget(parent);
    line->setObjectName(QStringLiteral("separatorLine"));
    line->setAutoFillBackground(true);
    QPalette p = line->palette();
    p.setColor(QPalette::Window, QColor::fromRgbF(0, 0, 0, 0.1));
    line->setPalette(p);
    return line;
}

} // namespace vqnsearchproductheaderview_detail

using namespace vqnsearchproductheaderview_detail;

VQNSearchProductHeaderView::VQNSearchProductHeaderView(QWidget* parent)
    : QWidget(parent)
{
    resize(400, Height);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    for (QPointer<QLabel>* label : {&nameTitleLabel, &articleNumberLabel, &priceTitleLabel}) {
        *label = new QLabel(this);
        platform::ui::setStyleClass(*label, QStringLiteral("VQDarkGray16PXLabel"));
    }
    priceTitleLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    separatorLine(this);
}

void VQNSearchProductHeaderView::awakeFromNib()
{
    localization();
    platform::NotificationCenter::defaultCenter().addObserver(
        QString::fromLatin1(ChangeLanguageNotification), nullptr,
        [this](const platform::Notification&) { localization(); }, this);
}

void VQNSearchProductHeaderView::localization()
{
    nameTitleLabel->setText(VQInternationalControl::localizedText(QStringLiteral("条码/名称")));
    articleNumberLabel->setText(VQInternationalControl::localizedText(QStringLiteral("货号")));
    priceTitleLabel->setText(VQInternationalControl::localizedText(QStringLiteral("单价/库存")));
}

void VQNSearchProductHeaderView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The same columns as the rows.
    const int w = width();
    const int h = height();
    nameTitleLabel->setGeometry(15, 0, w * 45 / 100 - 15, h);
    articleNumberLabel->setGeometry(w * 45 / 100, 0, w * 25 / 100, h);
    priceTitleLabel->setGeometry(w * 70 / 100, 0, w * 30 / 100 - 15, h);
    if (auto* line = findChild<QWidget*>(QStringLiteral("separatorLine"), Qt::FindDirectChildrenOnly))
        line->setGeometry(0, h - 1, w, 1);
}
