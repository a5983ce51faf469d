#include "sale/grid/screens/VQNSecondLevelTypeCell.h"

#include "catalog/VQType.h"

#include <QLabel>

namespace vqnsecondleveltypecell_detail {

void paintBackground(QWidget* widget, const QColor& colour)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

} // namespace vqnsecondleveltypecell_detail

VQNSecondLevelTypeCell::VQNSecondLevelTypeCell(QWidget* parent)
    : VQNCollectionViewCell(parent)
{
    nameLabel = new QLabel(this);
    nameLabel->setObjectName(QStringLiteral("nameLabel"));
    nameLabel->setAlignment(Qt::AlignCenter);
    nameLabel->setWordWrap(true);
}

void VQNSecondLevelTypeCell::awakeFromNib()
{
    VQNCollectionViewCell::awakeFromNib();
    initColor();
    auto* selected = new QWidget;
    vqnsecondleveltypecell_detail::paintBackground(selected, selectedBackgroundColor);
    setSelectedBackgroundView(selected);
}

void VQNSecondLevelTypeCell::initColor()
{
    vqnsecondleveltypecell_detail::paintBackground(this, QColor::fromRgbF(1, 1, 1, 0.8f));
    selectedBackgroundColor = QColor(0, 0, 0);
    didDeselectLabelColor = QColor(0, 0, 0);
    didSelectLabelColor = Qt::white;
}

void VQNSecondLevelTypeCell::setLabelColor(const QColor& colour)
{
    QPalette palette = nameLabel->palette();
    palette.setColor(QPalette::WindowText, colour);
    nameLabel->setPalette(palette);
}

void VQNSecondLevelTypeCell::refreshUI(const std::shared_ptr<VQObject>& model, qint64 index)
{
    VQNCollectionViewCell::refreshUI(model, index);
    setLabelColor(isSelected() ? didSelectLabelColor : didDeselectLabelColor);
    selectedIndex = index;
    type = std::dynamic_pointer_cast<VQType>(model);
    nameLabel->setText(type ? type->name : QString());
}

void VQNSecondLevelTypeCell::didSelectItem(const platform::ui::IndexPath&)
{
    setLabelColor(didSelectLabelColor);
}

void VQNSecondLevelTypeCell::didDeselectItem(const platform::ui::IndexPath&)
{
    setLabelColor(didDeselectLabelColor);
}

void VQNSecondLevelTypeCell::didHighlightItem(const platform::ui::IndexPath&)
{
    setLabelColor(didSelectLabelColor);
}

void VQNSecondLevelTypeCell::didUnhighlightItem(const platform::ui::IndexPath&)
{
    setLabelColor(didDeselectLabelColor);
}

void VQNSecondLevelTypeCell::layoutSubviews()
{
    VQNCollectionViewCell::layoutSubviews();
    nameLabel->setGeometry(rect());
}
