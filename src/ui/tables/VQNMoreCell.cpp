#include "ui/tables/VQNMoreCell.h"

#include "foundation/text/VQInternationalControl.h"

#include <QLabel>

VQNMoreCell::VQNMoreCell(QWidget* parent)
    : platform::ui::TableViewCell(Style::Default, QString(), parent)
{
    auto* label = new QLabel(this);
    label->setAlignment(Qt::AlignCenter);
    moreLabel = label;
}

VQNMoreCell::~VQNMoreCell() = default;

void VQNMoreCell::awakeFromNib()
{
    platform::ui::TableViewCell::awakeFromNib();
    localizationString();
}

void VQNMoreCell::localizationString()
{
    if (moreLabel)
        moreLabel->setText(VQInternationalControl::localizedText(QStringLiteral("加载更多")));
}

void VQNMoreCell::layoutSubviews()
{
    platform::ui::TableViewCell::layoutSubviews();
    if (moreLabel)
        moreLabel->setGeometry(rect());
}
