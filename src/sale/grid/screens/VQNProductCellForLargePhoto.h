#pragma once

#include "sale/grid/screens/ProductTile.h"

#include <QPointer>

class QLabel;
class QPushButton;

// The product tile with a large photo (display types 2 and 3), column width
// × 238: a 158-point photo area on top, the overlay covering it. A pass
// product is shown as its product. The sold-out label and the add button are
// kept hidden.
class VQNProductCellForLargePhoto : public ProductTile {
    Q_OBJECT
public:
    explicit VQNProductCellForLargePhoto(QWidget* parent = nullptr);

    void awakeFromNib() override;
    void localizationString() override;

    QPointer<QWidget> soldOutView;
    QPointer<QLabel> soldOutLabel;
    QPointer<QWidget> bottomView;
    QPointer<QPushButton> addButton;

protected:
    void placeParts() override;
    std::shared_ptr<VQObject> shownEntry(const std::shared_ptr<VQObject>& entry) const override;
    void afterRefresh() override;
};
