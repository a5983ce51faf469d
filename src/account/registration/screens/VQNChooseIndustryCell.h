#pragma once

#include "ui/base/VQNTableViewCell.h"

#include <QLabel>
#include <QPointer>

#include <memory>

// A row of the industry list: the industry's title, "#0099CC" while the row
// is selected and "#666666" otherwise.
class VQNChooseIndustryCell : public VQNTableViewCell {
    Q_OBJECT
public:
    explicit VQNChooseIndustryCell(QWidget* parent = nullptr);
    ~VQNChooseIndustryCell() override;

    void configureCellWithModel(const std::shared_ptr<VQObject>& model) override;
    void setSelected(bool selected, bool animated) override;
    void layoutSubviews() override;

    QPointer<QLabel> nameLabel;
};
