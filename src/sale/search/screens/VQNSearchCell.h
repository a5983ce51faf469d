#pragma once

#include "ui/base/VQNTableViewCell.h"

#include <QList>
#include <QPointer>

#include <functional>
#include <memory>

class QAbstractButton;
class QLabel;
class VQProduct;

// A row of the dining search panel: barcode, full name, unit price and, in
// the retail display editions, the article number, with a detail button at
// the end. A selected row shows its texts in white.
class VQNSearchCell : public VQNTableViewCell {
    Q_OBJECT
public:
    using ProductBlock = std::function<void(const std::shared_ptr<VQProduct>& product)>;

    static constexpr int RowHeight = 60;
    // Where the price column starts when the article-number column is hidden.
    static constexpr int PriceColumnX = 500;
    static constexpr int ArticleNumberWidth = 150;

    explicit VQNSearchCell(QWidget* parent = nullptr);

    void configureCellWithModel(const std::shared_ptr<VQObject>& model) override;
    void setSelected(bool selected, bool animated) override;
    // Reports the row's product through popupProductDetailViewBlock.
    void detail();
    // The article-number column shows in the retail display editions only.
    void processArticleNumberUI();

    QPointer<QLabel> barcodeLabel;
    QPointer<QLabel> nameLabel;
    QPointer<QLabel> sellPriceLabel;
    QPointer<QLabel> articleNumberLabel;
    QList<QPointer<QLabel>> labels;
    QPointer<QAbstractButton> detailButton;
    std::shared_ptr<VQProduct> product;
    ProductBlock popupProductDetailViewBlock;
    // Width of the article-number column (0 while it is hidden).
    int articleNumberLayout = ArticleNumberWidth;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyTextColour(bool selected);
    void layoutColumns();
};
