#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QWidget;
class VQProduct;
class VQType;

namespace retailsearch {

using Types = QList<std::shared_ptr<VQType>>;
using CancelBlock = std::function<void()>;
using OkBlock = std::function<void(const std::shared_ptr<VQProduct>& product)>;

// Makes the product search popup of the retail screen for a keyword and the
// category list: it searches the keyword at once, lists the results and
// answers through one of the two blocks. Null when no popup can be made; the
// screen then shows nothing.
using Loader = std::function<QWidget*(const QString& keyword, const std::optional<Types>& types, CancelBlock cancel,
                                      OkBlock ok)>;

} // namespace retailsearch
