#pragma once

#include "platform/uikit/TableViewCell.h"

#include <QPointer>

class QLabel;

// The "load more" row that paged lists show after their last record.
class VQNMoreCell : public platform::ui::TableViewCell {
    Q_OBJECT
public:
    explicit VQNMoreCell(QWidget* parent = nullptr);
    ~VQNMoreCell() override;

    void awakeFromNib() override;
    void localizationString();
    void layoutSubviews() override;

    QPointer<QLabel> moreLabel;
};
