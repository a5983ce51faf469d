#include "ui/tables/WELTableView.h"

#include "core/screens/VQViewManager.h"

#include <utility>

WELTableView::WELTableView(Style style, QWidget* parent)
    : VQNTableView(style, parent)
{
}

WELTableView::~WELTableView()
{
    // The table keeps plain pointers to both.
    setDataSource(nullptr);
    setDelegate(nullptr);
}

void WELTableView::prepare(const CellClass& cellClass, const QString& cellIdentifier, qreal cellHeight,
                           RowBlock didSelectRow)
{
    if (!wDelegate_) {
        wDelegate_ = std::make_unique<WELTableDelegate>();
        setDelegate(wDelegate_.get());
    }
    wDelegate_->didSelectRowBlock = std::move(didSelectRow);
    wDelegate_->cellHeight = cellHeight;
    if (!wDataSource_) {
        wDataSource_ = std::make_unique<WELDataSource>();
        setDataSource(wDataSource_.get());
    }
    wDataSource_->cellIdentifier = cellIdentifier;
    registerNibForClass(cellClass, cellIdentifier);
}

void WELTableView::setupDataWithCellClass(const CellClass& cellClass, const QString& cellIdentifier, qreal cellHeight,
                                          RowBlock didSelectRow, RowBlock didDeselectRow)
{
    prepare(cellClass, cellIdentifier, cellHeight, std::move(didSelectRow));
    wDelegate_->didDeselectRowBlock = std::move(didDeselectRow);
}

void WELTableView::setupDataWithCellClass(const CellClass& cellClass, const QString& cellIdentifier, qreal cellHeight,
                                          RowBlock didSelectRow)
{
    prepare(cellClass, cellIdentifier, cellHeight, std::move(didSelectRow));
}

void WELTableView::setHeaderViewNibForClass(const QMetaObject& viewClass, qreal height)
{
    if (!wDelegate_)
        return;
    wDelegate_->headerViewClass = &viewClass;
    wDelegate_->headerViewHeight = height;
}

void WELTableView::setFooterViewNibForClass(const QMetaObject& viewClass, qreal height)
{
    if (!wDelegate_)
        return;
    wDelegate_->footerViewClass = &viewClass;
    wDelegate_->footerViewHeight = height;
}

void WELTableView::registerNibForClass(const CellClass& cellClass, const QString& identifier)
{
    registerCellClass(cellClass, identifier);
    if (wDataSource_)
        wDataSource_->cellIdentifier = identifier;
}

void WELTableView::addModels(const std::optional<QList<WELDataSource::Model>>& models)
{
    if (wDataSource_)
        wDataSource_->addModels(models);
}

void WELTableView::removeModels()
{
    if (wDataSource_)
        wDataSource_->removeModels();
}

WELDataSource::Model WELTableView::modelsAtIndexPath(const platform::ui::IndexPath& path) const
{
    return wDataSource_ ? wDataSource_->modelsAtIndexPath(path) : nullptr;
}

QWidget* WELTableView::loadViewOfClass(const QMetaObject& viewClass)
{
    return qobject_cast<QWidget*>(VQViewManager::loadViewOfClass(viewClass));
}
