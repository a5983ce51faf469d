#pragma once

#include "ui/base/VQNTableViewCell.h"

#include <QPointer>

#include <memory>

class QLabel;
class VQProduct;

// A row of the retail search popup: barcode over name, the article number,
// and price over stock. The stock shows only to a cashier allowed to see
// stock figures ("***" otherwise) and never for a case product.
class VQNSearchProductCell : public VQNTableViewCell {
    Q_OBJECT
public:
    static constexpr int RowHeight = 50;

    explicit VQNSearchProductCell(QWidget* parent = nullptr);

    using VQNTableViewCell::setSeparatorColor;
    void setSeparatorColor(const QColor& color) override;
    void configureCellWithModel(const std::shared_ptr<VQObject>& model) override;

    QPointer<QLabel> barcodeLabel;
    QPointer<QLabel> nameLabel;
    QPointer<QLabel> priceLabel;
    QPointer<QLabel> stockLabel;
    QPointer<QLabel> articleNumberLabel;
    std::shared_ptr<VQProduct> product;

protected:
    void resizeEvent(QResizeEvent* event) override;
};
