#include "sale/search/screens/VQNSearchProduct.h"

#include "catalog/VQCombProductItemDao.h"
#include "core/database/DBConnection.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQOptionDao.h"
#include "core/screens/InterfaceFiles.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/uikit/ControlEvents.h"
#include "platform/uikit/IndexPath.h"
#include "platform/uikit/NibLoading.h"
#include "platform/uikit/StyleClass.h"
#include "platform/uikit/TableView.h"
#include "sale/VQNProductAssist.h"
#include "sale/search/VQSearchProductsControl.h"
#include "sale/search/screens/VQNSearchProductCell.h"
#include "sale/search/screens/VQNSearchProductHeaderView.h"
#include "ui/controls/VQButton.h"
#include "ui/search/VQNSearchView.h"
#include "ui/tables/WELTableView.h"

#include <QLabel>
#include <QPalette>

#include <optional>
#include <utility>

namespace vqnsearchproduct_detail {

const bool registered = InterfaceFiles::registerView<VQNSearchProduct>(QStringLiteral("VQNSearchProduct"));

constexpr int kBarHeight = 60;
constexpr int kFieldHeight = 60;
constexpr int kListHeight = 500;

// A combination product's stock follows from its item products. The row gets
// a copy, so a product object shared with a cache keeps its stored figure;
// a read that does not complete leaves the stored figure shown.
std::shared_ptr<VQProduct> withItemStock(const std::shared_ptr<VQProduct>& product)
{
    platform::Decimal stock;
    const bool read = VQDatabase::inTransaction([&](DBConnection& db, bool&) {
        stock = VQCombProductItemDao::calStock(QString::number(product->uid), db);
    });
    if (!read)
        return product;
    auto copy = std::make_shared<VQProduct>(*product);
    copy->stock = stock;
    return copy;
}

} // namespace vqnsearchproduct_detail

using namespace vqnsearchproduct_detail;
using platform::ui::ControlEvent;
using platform::ui::IndexPath;

VQNSearchProduct::VQNSearchProduct(QWidget* parent)
    : QWidget(parent)
{
    resize(Width, Height);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    actualView = new QWidget(this);
    actualView->setGeometry(0, 0, Width, Height);
    titleLabel = new QLabel(this);
    titleLabel->setGeometry(60, 0, Width - 120, kBarHeight);
    titleLabel->setAlignment(Qt::AlignCenter);
    auto* close = new VQButton(this);
    close->setGeometry(Width - 60, 0, 60, kBarHeight);
    close->setText(QStringLiteral("×"));
    closeButton = close;
}

void VQNSearchProduct::awakeFromNib() {}

void VQNSearchProduct::initWithKeyword(const QString& keyword, const QList<std::shared_ptr<VQType>>& types,
                                       std::function<void()> cancelBlock, ProductBlock okBlock)
{
    this->keyword = keyword;
    this->types = types;
    this->cancelBlock = std::move(cancelBlock);
    this->okBlock = std::move(okBlock);
    initUI();
    searchProduct(this->keyword);
}

void VQNSearchProduct::setIsReservationDeposit(bool isReservationDeposit)
{
    isReservationDepositMode = isReservationDeposit;
}

void VQNSearchProduct::searchViewBecomeFirstResponder()
{
    isBecomeFirstResponder = true;
    if (searchView)
        searchView->customBecomeFirstResponder();
}

void VQNSearchProduct::initUI()
{
    // A second call keeps the parts built by the first.
    if (tableView)
        return;
    titleLabel->setText(VQInternationalControl::localizedText(QStringLiteral("商品搜索")));
    platform::ui::setStyleClass(titleLabel, QStringLiteral("VQDarkGray20Label"));

    auto* search = WELTableView::loadViewOfClass(VQNSearchView::staticMetaObject);
    searchView = qobject_cast<VQNSearchView*>(search);
    if (!searchView) {
        delete search;
        searchView = platform::ui::instantiateFromNib<VQNSearchView>();
    }
    searchView->setParent(actualView);
    searchView->setGeometry(0, kBarHeight, Width, kFieldHeight);
    searchView->keyword = keyword;
    const QPointer<VQNSearchProduct> self(this);
    searchView->initWithPlaceholder(
        VQInternationalControl::localizedText(QStringLiteral("输入条码、拼音码、品名搜索")), false,
        [self](const QString& text) {
            if (self)
                self->searchProduct(text);
        },
        isBecomeFirstResponder, VQOptionDao::statusForKey(QStringLiteral("vq_real_time_search"), true));
    searchView->show();

    auto* table = new WELTableView(platform::ui::TableView::Style::Plain, actualView);
    table->setGeometry(0, kBarHeight + kFieldHeight, Width, kListHeight);
    table->initData();
    table->setupDataWithCellClass(platform::ui::ViewClass<platform::ui::TableViewCell>::of<VQNSearchProductCell>(),
                                  QStringLiteral("VQNSearchProductCellID"), VQNSearchProductCell::RowHeight,
                                  [self](const IndexPath& path) {
                                      if (self)
                                          self->didSelectRow(path);
                                  });
    table->setHeaderViewNibForClass(VQNSearchProductHeaderView::staticMetaObject, VQNSearchProductHeaderView::Height);
    table->show();
    tableView = table;

    platform::ui::addTarget(closeButton, ControlEvent::TouchUpInside, [this] { cancel(); }, this);
}

void VQNSearchProduct::searchProduct(const QString& text)
{
    if (!tableView)
        return;
    tableView->removeModels();
    products.clear();

    std::optional<Products> found;
    // Only the list counts here: a unique match is listed like any other.
    VQSearchProductsControl::searchProductsWithKeywords(
        text, [&](const std::optional<Products>& list, const std::shared_ptr<VQObject>&) { found = list; });

    Products kept;
    for (const auto& candidate : found.value_or(Products {})) {
        if (!candidate)
            continue;
        if (isReservationDepositMode && !VQNProductAssist::canAppointedByProductUid(candidate->uid))
            continue;
        kept.append(candidate->isMixedSale() ? withItemStock(candidate) : candidate);
    }
    products = kept;

    QList<WELDataSource::Model> models;
    models.reserve(products.size());
    for (const auto& row : products)
        models.append(row);
    tableView->addModels(models);
    tableView->reloadData();
}

void VQNSearchProduct::didSelectRow(const IndexPath& path)
{
    if (path.row() < 0 || path.row() >= products.size())
        return;
    product = products.at(path.row());
    // Copied: the opener removes this popup from inside the block.
    if (const ProductBlock block = okBlock)
        block(product);
}

void VQNSearchProduct::cancel()
{
    if (const auto block = cancelBlock)
        block();
}
