#include "ui/tables/WELDataSource.h"

#include "platform/uikit/CollectionView.h"
#include "platform/uikit/CollectionViewCell.h"
#include "platform/uikit/TableView.h"
#include "platform/uikit/TableViewCell.h"
#include "ui/base/VQNTableViewCell.h"

#include <utility>

WELDataSource::WELDataSource(const QString& identifier, ConfigureBlock configureBlock)
    : cellIdentifier(identifier)
    , cellConfigureBefore(std::move(configureBlock))
{
}

void WELDataSource::addModels(const std::optional<QList<Model>>& models)
{
    if (!models)
        return;
    if (!models_)
        models_.emplace();
    models_->append(*models);
}

void WELDataSource::removeModels()
{
    if (models_)
        models_->clear();
}

WELDataSource::Model WELDataSource::modelsAtIndexPath(const platform::ui::IndexPath& path) const
{
    if (!models_ || path.row() < 0 || path.row() >= models_->size())
        return nullptr;
    return models_->at(path.row());
}

int WELDataSource::numberOfRowsInSection(platform::ui::TableView*, int)
{
    return models_ ? static_cast<int>(models_->size()) : 0;
}

platform::ui::TableViewCell* WELDataSource::cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                                  const platform::ui::IndexPath& path)
{
    platform::ui::TableViewCell* cell = tableView->dequeueReusableCell(cellIdentifier, path);
    const Model model = modelsAtIndexPath(path);
    if (cellConfigureBefore)
        cellConfigureBefore(cell, model, path);
    if (auto* configurable = qobject_cast<VQNTableViewCell*>(cell))
        configurable->configureCellWithModel(model);
    return cell;
}

int WELDataSource::numberOfItemsInSection(platform::ui::CollectionView*, int)
{
    return models_ ? static_cast<int>(models_->size()) : 0;
}

platform::ui::CollectionViewCell* WELDataSource::cellForItemAtIndexPath(platform::ui::CollectionView* collectionView,
                                                                        const platform::ui::IndexPath& path)
{
    platform::ui::CollectionViewCell* cell = collectionView->dequeueReusableCell(cellIdentifier, path);
    if (cellConfigureBefore)
        cellConfigureBefore(cell, modelsAtIndexPath(path), path);
    return cell;
}
