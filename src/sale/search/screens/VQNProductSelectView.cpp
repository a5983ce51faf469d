#include "sale/search/screens/VQNProductSelectView.h"

#include "core/screens/InterfaceFiles.h"
#include "foundation/text/VQInternationalControl.h"
#include "foundation/text/VQRegularExpressionHelper.h"
#include "platform/uikit/ControlEvents.h"
#include "platform/uikit/IndexPath.h"
#include "platform/uikit/StyleClass.h"
#include "platform/uikit/TableView.h"
#include "sale/search/screens/VQNProductSelectCell.h"
#include "sale/search/screens/VQNProductSelectHeaderView.h"
#include "ui/controls/VQButton.h"
#include "ui/search/VQNSearchView.h"
#include "ui/tables/WELTableView.h"

#include <QLabel>
#include <QPalette>

#include <utility>

namespace vqnproductselectview_detail {

const bool registered = InterfaceFiles::registerView<VQNProductSelectView>(QStringLiteral("VQNProductSelectView"));

QString localized(const char16_t* text)
{
    return VQInternationalControl::localizedText(QString::fromUtf16(text));
}

// The code or name holds the text somewhere. The text is escaped first, so
// a typed "(" or "." stands for itself and never makes a pattern.
bool containsText(const QString& field, const QString& pattern)
{
    return !field.isEmpty() && VQRegularExpressionHelper::isMatch(field, pattern);
}

} // namespace vqnproductselectview_detail

using namespace vqnproductselectview_detail;
using platform::ui::ControlEvent;
using platform::ui::IndexPath;

VQNProductSelectView::VQNProductSelectView(QWidget* parent)
    : QWidget(parent)
{
    resize(400, 620);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    titleLabel = new QLabel(this);
    titleLabel->setGeometry(60, 0, 280, 60);
    titleLabel->setAlignment(Qt::AlignCenter);
    auto* close = new VQButton(this);
    close->setGeometry(340, 0, 60, 60);
    close->setText(QStringLiteral("×"));
    closeButton = close;
    actualView = new QWidget(this);
    actualView->setGeometry(0, 0, 400, 620);
    actualView->lower();
}

void VQNProductSelectView::awakeFromNib() {}

void VQNProductSelectView::initViewWithProducts(const Products& products,
                                                std::function<void(std::shared_ptr<VQProduct>)> okBlock,
                                                std::function<void()> cancelBlock)
{
    allProducts = products;
    this->okBlock = std::move(okBlock);
    this->cancelBlock = std::move(cancelBlock);
    initUI();
    initBind();
    searchProduct(keyword);
}

void VQNProductSelectView::initUI()
{
    titleLabel->setText(localized(u"商品选择"));
    platform::ui::setStyleClass(titleLabel, QStringLiteral("VQDarkGray20Label"));

    auto* search = WELTableView::loadViewOfClass(VQNSearchView::staticMetaObject);
    searchView = qobject_cast<VQNSearchView*>(search);
    if (!searchView) {
        delete search;
        searchView = new VQNSearchView;
    }
    searchView->setParent(actualView);
    searchView->setGeometry(0, 60, 400, 60);
    searchView->keyword = keyword;
    const QPointer<VQNProductSelectView> self(this);
    // The clear button reports an empty text through the same block.
    searchView->initWithPlaceholder(localized(u"输入条码、拼音码、品名搜索"), false,
                                    [self](const QString& text) {
                                        if (self)
                                            self->searchProduct(text);
                                    },
                                    false, true);
    searchView->show();

    auto* table = new WELTableView(platform::ui::TableView::Style::Plain, actualView);
    table->setGeometry(0, 120, 400, 500);
    table->initData();
    table->setupDataWithCellClass(platform::ui::ViewClass<platform::ui::TableViewCell>::of<VQNProductSelectCell>(),
                                  QStringLiteral("VQNProductSelectCellID"), 50, [self](const IndexPath& path) {
                                      if (self)
                                          self->didSelectRow(path);
                                  });
    table->setHeaderViewNibForClass(VQNProductSelectHeaderView::staticMetaObject, 40);
    table->show();
    tableView = table;
}

void VQNProductSelectView::initBind()
{
    platform::ui::addTarget(closeButton, ControlEvent::TouchUpInside, [this] { cancel(); }, this);
}

void VQNProductSelectView::searchProduct(const QString& text)
{
    tableView->removeModels();
    if (text.isEmpty()) {
        products = allProducts;
    } else {
        const QString pattern = QStringLiteral("^.*") + VQRegularExpressionHelper::escapedPattern(text)
            + QStringLiteral("+.*$");
        Products gathered;
        for (const auto& variant : allProducts) {
            if (variant->code == text || variant->name == text) {
                gathered.append(variant);
                break;
            }
            if (containsText(variant->code, pattern) || containsText(variant->name, pattern))
                gathered.append(variant);
        }
        products = gathered;
    }
    QList<WELDataSource::Model> models;
    models.reserve(products.size());
    for (const auto& variant : products)
        models.append(variant);
    tableView->addModels(models);
    tableView->reloadData();
}

void VQNProductSelectView::didSelectRow(const IndexPath& path)
{
    if (path.row() < 0 || path.row() >= products.size())
        return;
    product = products.at(path.row());
    if (okBlock)
        okBlock(product);
}

void VQNProductSelectView::cancel()
{
    if (cancelBlock)
        cancelBlock();
}
