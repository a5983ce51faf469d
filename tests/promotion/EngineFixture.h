#pragma once

#include "PromotionFixture.h"

#include "platform/decimal/Decimal.h"
#include "sale/cart/VQItem.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <cstdint>
#include <memory>
#include <string_view>

using Items = QList<std::shared_ptr<VQItem>>;

// The promotion tables plus the option tables the engine reads, at a fixed time.
class EngineTest : public PromotionTest {
public:
    void SetUp() override;
    void TearDown() override;

    static void setMergeProduct(bool on);
    // Configuration 181 as a text, or no row for a null text.
    static void setComboConfig(const QString& value);

    // A cart line; `uid` is the product uid plus the remark's first character.
    static std::shared_ptr<VQItem> line(std::int64_t productUid, double quantity, const char* price,
                                        const char* discount = "100", const QString& remark = QString());
    static std::shared_ptr<VQItem> withAttribute(std::shared_ptr<VQItem> item, const char* id, const char* price);
    // Quantities summed per product.
    static QMap<std::int64_t, double> quantities(const Items& items);
};

inline platform::Decimal dec(const char* text)
{
    return platform::Decimal::fromString(std::string_view(text));
}
