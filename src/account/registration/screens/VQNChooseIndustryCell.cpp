#include "account/registration/screens/VQNChooseIndustryCell.h"

#include "account/VQNTradeVersionControl.h"

#include <QColor>

VQNChooseIndustryCell::VQNChooseIndustryCell(QWidget* parent)
    : VQNTableViewCell(Style::Default, QString(), parent)
{
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("nameLabel"));
    label->setAlignment(Qt::AlignCenter);
    nameLabel = label;
    setSelectedBackgroundColor(QColor(Qt::white));
    setAttribute(Qt::WA_TranslucentBackground);
    setSelected(false, false);
}

VQNChooseIndustryCell::~VQNChooseIndustryCell() = default;

void VQNChooseIndustryCell::configureCellWithModel(const std::shared_ptr<VQObject>& model)
{
    const auto version = std::dynamic_pointer_cast<VQNIndustryVersion>(model);
    if (nameLabel)
        nameLabel->setText(version ? version->title : QString());
}

void VQNChooseIndustryCell::setSelected(bool selected, bool animated)
{
    VQNTableViewCell::setSelected(selected, animated);
    if (nameLabel) {
        nameLabel->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
                                     .arg(selected ? QStringLiteral("#0099CC") : QStringLiteral("#666666")));
    }
}

void VQNChooseIndustryCell::layoutSubviews()
{
    VQNTableViewCell::layoutSubviews();
    if (nameLabel)
        nameLabel->setGeometry(0, 0, width(), height());
}
