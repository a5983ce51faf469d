#pragma once

#include "ui/base/VQNCollectionViewCell.h"

#include <QColor>
#include <QPointer>

#include <memory>

class QLabel;
class VQType;

// A first-level category tile of the category bar: the name, and under it a
// mark when the category has second-level categories on offer; uid 0 is the
// tile that adds a category (its image only). White text on the main colour,
// the main colour on light white when selected; the beauty and art-training
// editions use dark text on white.
class VQNTypeCell : public VQNCollectionViewCell {
    Q_OBJECT
public:
    explicit VQNTypeCell(QWidget* parent = nullptr);

    void awakeFromNib() override;
    void refreshUI(const std::shared_ptr<VQObject>& model, qint64 selectedIndex) override;
    void didSelectItem(const platform::ui::IndexPath& indexPath) override;
    void didDeselectItem(const platform::ui::IndexPath& indexPath) override;
    void refreshSecondTypeUI();
    void layoutSubviews() override;

    std::shared_ptr<VQType> type;
    qint64 selectedIndex = 0;
    QPointer<QLabel> nameLabel;
    QPointer<QLabel> ellipsisLabel;
    QPointer<QLabel> addImageView;
    QColor didSelectLabelColor;
    QColor didDeselectLabelColor;
    QColor selectBeautyColor;
    QColor deselectBeautyColor;

private:
    void setLabelColor(const QColor& colour);
    void setSelectedBackgroundColor(const QColor& colour);
    void applySelectionLook(bool selected);

    QPointer<QWidget> selectedBackground_;
    bool beauty_ = false;
};
