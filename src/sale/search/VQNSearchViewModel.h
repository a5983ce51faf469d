#pragma once

#include "catalog/VQProduct.h"
#include "catalog/VQType.h"
#include "platform/uikit/ObservableProperty.h"
#include "platform/uikit/IndexPath.h"

#include <QList>

#include <functional>
#include <memory>

// The rows of the dining search panel and the pulse that reloads its list.
// The panel fills `products` after each search and then assigns
// `refreshTableViewStatus`; every assignment reloads the list. Main thread only.
class VQNSearchViewModel {
public:
    using Products = QList<std::shared_ptr<VQProduct>>;
    using ProductBlock = std::function<void(const std::shared_ptr<VQProduct>& product)>;

    // A tap on row i: the product of that row goes to selectProductBlock;
    // a row past the end (a list that changed under the tap) chooses nothing.
    void didSelectWithIndexPath(const platform::ui::IndexPath& indexPath) const;

    Products products;
    // The panel's categories; kept for the opener, not used as a filter.
    QList<std::shared_ptr<VQType>> types;
    ProductBlock selectProductBlock;
    platform::ObservableProperty<bool> refreshTableViewStatus {false};
};
