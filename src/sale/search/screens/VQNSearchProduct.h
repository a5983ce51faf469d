#pragma once

#include "catalog/VQProduct.h"
#include "catalog/VQType.h"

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

// The product search popup of the retail main screen and the reservation
// deposit editor: a search field over a list of every product the keyword
// finds, with price and stock. A unique match is listed like any other; only
// a row tap chooses (okBlock). In reservation-deposit mode only products that
// can be reserved are listed. The opener loads it from its interface file,
// sets the mode first when it needs it, then calls initWithKeyword, and
// removes the popup from either block. Main thread only.
class VQNSearchProduct : public QWidget {
    Q_OBJECT
public:
    using Products = QList<std::shared_ptr<VQProduct>>;
    using ProductBlock = std::function<void(const std::shared_ptr<VQProduct>& product)>;

    static constexpr int Width = 400;
    static constexpr int Height = 620;

    explicit VQNSearchProduct(QWidget* parent = nullptr);
    virtual void awakeFromNib();

    // Keeps the four values, builds the popup and searches the keyword.
    void initWithKeyword(const QString& keyword, const QList<std::shared_ptr<VQType>>& types,
                         std::function<void()> cancelBlock, ProductBlock okBlock);
    void setIsReservationDeposit(bool isReservationDeposit);
    void searchViewBecomeFirstResponder();
    // Empties the list, searches and lists the products found.
    void searchProduct(const QString& text);
    void cancel();

    QString keyword;
    QList<std::shared_ptr<VQType>> types;
    Products products;
    std::shared_ptr<VQProduct> product;
    bool isReservationDepositMode = false;
    bool isBecomeFirstResponder = false;
    std::function<void()> cancelBlock;
    ProductBlock okBlock;

    QPointer<VQNSearchView> searchView;
    QPointer<QWidget> actualView;
    QPointer<QLabel> titleLabel;
    QPointer<QAbstractButton> closeButton;
    QPointer<WELTableView> tableView;

private:
    void initUI();
    void didSelectRow(const platform::ui::IndexPath& path);
};
