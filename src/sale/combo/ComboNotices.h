#pragma once

// Posted on the main thread when a product detail opened for a combo tile is
// confirmed; its user info holds the edited working copy (std::shared_ptr<VQNItem>)
// under "nItem".
inline constexpr char ComboViewProductDetailNotification[] = "ComboViewProductDetailNotification";
inline constexpr char ComboViewProductDetailItemKey[] = "nItem";

#include "sale/cart/VQNItem.h"

#include <QMetaType>

#include <memory>

Q_DECLARE_METATYPE(std::shared_ptr<VQNItem>)
