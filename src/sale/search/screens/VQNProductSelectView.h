#pragma once

#include "catalog/VQProduct.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QAbstractButton;
class QLabel;
class VQNSearchView;
class WELTableView;
namespace platform::ui {
struct IndexPath;
}

// The popup in which the cashier picks one concrete variant of a tapped
// product: a search field that filters as the cashier types and a list of the
// variants with code, name, attributes and unit price. Each row tap hands the
// row's product to okBlock; the close button calls cancelBlock. The opener
// removes the popup; it never closes itself.
class VQNProductSelectView : public QWidget {
    Q_OBJECT
public:
    using Products = QList<std::shared_ptr<VQProduct>>;

    explicit VQNProductSelectView(QWidget* parent = nullptr);
    virtual void awakeFromNib();

    void initViewWithProducts(const Products& products, std::function<void(std::shared_ptr<VQProduct>)> okBlock,
                              std::function<void()> cancelBlock);
    void initUI();
    void initBind();
    // Shows the variants whose code or name equals or contains the text
    // (letter case counts); all of them for an empty text.
    void searchProduct(const QString& text);
    void cancel();

    Products allProducts;
    Products products;
    QString keyword;
    std::shared_ptr<VQProduct> product;
    std::function<void(std::shared_ptr<VQProduct>)> okBlock;
    std::function<void()> cancelBlock;

    QPointer<QWidget> actualView;
    QPointer<QLabel> titleLabel;
    QPointer<QAbstractButton> closeButton;
    QPointer<VQNSearchView> searchView;
    QPointer<WELTableView> tableView;

private:
    void didSelectRow(const platform::ui::IndexPath& path);
};
