#pragma once

#include "platform/uikit/NibLoading.h"
#include "ui/tables/VQNTableView.h"
#include "ui/tables/WELDataSource.h"
#include "ui/tables/WELTableDelegate.h"

#include <QMetaObject>
#include <QString>

#include <memory>
#include <optional>

// A list of one cell class in three calls: set it up (cell class, reuse
// identifier, row height, row callbacks), add models, reload. The table owns
// its data source and delegate; a second set-up keeps them (and the models)
// and replaces only the callbacks, height, identifier and registration.
// Main thread only.
class WELTableView : public VQNTableView {
    Q_OBJECT
public:
    using CellClass = platform::ui::ViewClass<platform::ui::TableViewCell>;
    using RowBlock = WELTableDelegate::RowBlock;

    explicit WELTableView(Style style = Style::Plain, QWidget* parent = nullptr);
    ~WELTableView() override;

    void setupDataWithCellClass(const CellClass& cellClass, const QString& cellIdentifier, qreal cellHeight,
                                RowBlock didSelectRow, RowBlock didDeselectRow);
    // The same, leaving the deselect callback as it was.
    void setupDataWithCellClass(const CellClass& cellClass, const QString& cellIdentifier, qreal cellHeight,
                                RowBlock didSelectRow);
    // The header (footer) of every section: views of the class at that
    // height. Call after set-up.
    void setHeaderViewNibForClass(const QMetaObject& viewClass, qreal height);
    void setFooterViewNibForClass(const QMetaObject& viewClass, qreal height);
    void registerNibForClass(const CellClass& cellClass, const QString& identifier);

    // None of these reloads: the owner reloads after them.
    void addModels(const std::optional<QList<WELDataSource::Model>>& models);
    void removeModels();
    WELDataSource::Model modelsAtIndexPath(const platform::ui::IndexPath& path) const;

    // The first view of the class from its interface file, or null.
    static QWidget* loadViewOfClass(const QMetaObject& viewClass);

    WELDataSource* wDataSource() const { return wDataSource_.get(); }
    WELTableDelegate* wDelegate() const { return wDelegate_.get(); }

private:
    void prepare(const CellClass& cellClass, const QString& cellIdentifier, qreal cellHeight, RowBlock didSelectRow);

    std::unique_ptr<WELDataSource> wDataSource_;
    std::unique_ptr<WELTableDelegate> wDelegate_;
};
