#pragma once

#include "core/database/VQObject.h"
#include "platform/uikit/CollectionViewDataSource.h"
#include "platform/uikit/TableViewDataSource.h"

#include <QColor>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The data source of a one-cell-class list (a table, or a collection of
// items): every row is a cell of the one reuse identifier, handed its model
// through configureCellWithModel when the cell has it (VQNTableViewCell and
// its subclasses). The models accumulate across addModels until
// removeModels. Main thread only.
class WELDataSource : public platform::ui::TableViewDataSource, public platform::ui::CollectionViewDataSource {
public:
    using Model = std::shared_ptr<VQObject>;
    // Runs on every row before the model is handed to the cell.
    using ConfigureBlock = std::function<void(QWidget* cell, const Model& model, const platform::ui::IndexPath& path)>;

    WELDataSource() = default;
    WELDataSource(const QString& identifier, ConfigureBlock configureBlock);

    // Appends the models in order; no list changes nothing.
    void addModels(const std::optional<QList<Model>>& models);
    void removeModels();
    // The model of the path's row (the section is not looked at), or nullptr
    // past the last one.
    Model modelsAtIndexPath(const platform::ui::IndexPath& path) const;
    // Absent until the first models are added.
    const std::optional<QList<Model>>& models() const { return models_; }

    QString cellIdentifier;
    ConfigureBlock cellConfigureBefore;
    // Kept for the owner; applied nowhere.
    QColor selectionColor;

    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& path) override;
    int numberOfItemsInSection(platform::ui::CollectionView* collectionView, int section) override;
    platform::ui::CollectionViewCell* cellForItemAtIndexPath(platform::ui::CollectionView* collectionView,
                                                             const platform::ui::IndexPath& path) override;

private:
    std::optional<QList<Model>> models_;
};
