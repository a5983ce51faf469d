#pragma once

#include "ui/base/VQNTableViewCell.h"

#include <QPointer>

#include <cstdint>
#include <memory>

class QLabel;
class VQProduct;

// A row of the variant chooser: code, name, attribute text and unit price.
// The texts are worked out off the main thread and shown only while the row
// still stands for the same product.
class VQNProductSelectCell : public VQNTableViewCell {
    Q_OBJECT
public:
    explicit VQNProductSelectCell(QWidget* parent = nullptr);

    using VQNTableViewCell::setSeparatorColor;
    void setSeparatorColor(const QColor& color) override;
    void configureCellWithModel(const std::shared_ptr<VQObject>& model) override;

    QPointer<QLabel> codeLabel;
    QPointer<QLabel> nameLabel;
    QPointer<QLabel> additionalLabel;
    QPointer<QLabel> sellPriceLabel;
    std::shared_ptr<VQProduct> product;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::uint64_t generation_ = 0;
};
