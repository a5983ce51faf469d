#pragma once

#include "ui/base/VQNCollectionViewCell.h"

#include <QColor>
#include <QPointer>

#include <memory>

class QLabel;
class VQType;

// A second-level category tile of the popup: black text on light white,
// white text on black while selected or highlighted.
class VQNSecondLevelTypeCell : public VQNCollectionViewCell {
    Q_OBJECT
public:
    explicit VQNSecondLevelTypeCell(QWidget* parent = nullptr);

    void awakeFromNib() override;
    void initColor();
    void refreshUI(const std::shared_ptr<VQObject>& model, qint64 selectedIndex) override;
    void didSelectItem(const platform::ui::IndexPath& indexPath) override;
    void didDeselectItem(const platform::ui::IndexPath& indexPath) override;
    void didHighlightItem(const platform::ui::IndexPath& indexPath) override;
    void didUnhighlightItem(const platform::ui::IndexPath& indexPath) override;
    void layoutSubviews() override;

    std::shared_ptr<VQType> type;
    qint64 selectedIndex = 0;
    QPointer<QLabel> nameLabel;
    QColor selectedBackgroundColor;
    QColor didSelectLabelColor;
    QColor didDeselectLabelColor;

private:
    void setLabelColor(const QColor& colour);
};
