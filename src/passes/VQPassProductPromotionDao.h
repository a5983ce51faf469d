#pragma once

#include "passes/VQPassProductPromotion.h"

#include <QList>

#include <memory>

class DBConnection;

// Data access of `pass_product_promotion`, filled by the data synchronisation.
class VQPassProductPromotionDao {
public:
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    // The enabled promotions.
    static QList<std::shared_ptr<VQPassProductPromotion>> findAll();
};
