#pragma once

#include "ui/base/VQNTableViewCell.h"

#include <QPointer>

#include <functional>
#include <memory>

class QAbstractButton;
class QLabel;
class VQGuider;
class VQNTitleAndDetailObjectModel;

// A form row: title on the left, a button showing the chosen staff member
// ("job number name", or "无") that asks the owner for another one.
class VQNTitleAndButtonCell : public VQNTableViewCell {
    Q_OBJECT
public:
    using Completion = std::function<void(std::shared_ptr<VQGuider>)>;
    using TapButtonBlock = std::function<void(std::shared_ptr<VQGuider> current, Completion completion)>;

    explicit VQNTitleAndButtonCell(QWidget* parent = nullptr);
    void awakeFromNib() override;

    void configureCellWithModel(const std::shared_ptr<VQObject>& model) override;
    void refreshUI();
    void processControlEditable();
    void initBind();
    using VQNTableViewCell::setSeparatorColor;
    void setSeparatorColor(const QColor& color) override;

    QPointer<QLabel> customTitleLabel;
    QPointer<QAbstractButton> descButton;
    std::shared_ptr<VQNTitleAndDetailObjectModel> obj;
    TapButtonBlock tapButtonBlock;

protected:
    void resizeEvent(QResizeEvent* event) override;
};
