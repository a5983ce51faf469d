#pragma once

#include "ui/base/VQNTableViewCell.h"

#include <QLabel>
#include <QPointer>

#include <memory>

// A row of the data selection popup: a discard reason shows its text, a
// product unit its name, anything else nothing.
class VQNDataSelectViewCell : public VQNTableViewCell {
    Q_OBJECT
public:
    explicit VQNDataSelectViewCell(QWidget* parent = nullptr);
    ~VQNDataSelectViewCell() override;

    void configureCellWithModel(const std::shared_ptr<VQObject>& model) override;
    void layoutSubviews() override;

    QPointer<QLabel> titleLabel;
    QPointer<QWidget> splitLineView;
    std::shared_ptr<VQObject> obj;
};
