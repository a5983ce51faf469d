#include "ui/quantity/VQNDataSelectViewCell.h"

#include "catalog/VQProductUnit.h"
#include "stock/VQDiscardReason.h"

VQNDataSelectViewCell::VQNDataSelectViewCell(QWidget* parent)
    : VQNTableViewCell(Style::Default, QString(), parent)
{
    auto* title = new QLabel(this);
    title->setObjectName(QStringLiteral("titleLabel"));
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    titleLabel = title;
    auto* line = new QWidget(this);
    line->setObjectName(QStringLiteral("splitLineView"));
    line->setStyleSheet(QStringLiteral("background: #EEEEEE;"));
    splitLineView = line;
}

VQNDataSelectViewCell::~VQNDataSelectViewCell() = default;

void VQNDataSelectViewCell::configureCellWithModel(const std::shared_ptr<VQObject>& model)
{
    obj = model;
    QString text = QStringLiteral("");
    if (const auto reason = std::dynamic_pointer_cast<VQDiscardReason>(model))
        text = reason->detail;
    else if (const auto unit = std::dynamic_pointer_cast<VQProductUnit>(model))
        text = unit->name;
    if (titleLabel)
        titleLabel->setText(text);
}

void VQNDataSelectViewCell::layoutSubviews()
{
    VQNTableViewCell::layoutSubviews();
    if (titleLabel)
        titleLabel->setGeometry(12, 0, width() - 24, height() - 1);
    if (splitLineView)
        splitLineView->setGeometry(0, height() - 1, width(), 1);
}
