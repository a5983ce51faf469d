#pragma once

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class VQItem;
class VQNutrient;

// The nutrient table at the end of receipts and pre-statements: one row per
// nutrient (ingredient in the beauty edition) with the amount of all lines
// together and, outside the beauty edition, the daily intake.
namespace receiptnutrients {

using NutrientLookup = std::function<std::shared_ptr<VQNutrient>(std::int64_t nutrientUid)>;

// The table text for lines `items` on a line `width` columns wide; empty when
// no line has a nutrient. 58 mm rows fill the 32-column line: name 15,
// content 7, daily intake 8 (beauty: name 15, content 16).
QString table(const QList<std::shared_ptr<VQItem>>& items, double width, bool is58, const NutrientLookup& lookup);

// The first nutrient of that uid among all nutrients, or an empty one.
std::shared_ptr<VQNutrient> nutrientByUid(std::int64_t nutrientUid);

} // namespace receiptnutrients
