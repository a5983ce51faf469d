#pragma once

#include "EngineFixture.h"

#include "members/VQMember.h"
#include "promotion/VQPromotionProcessor.h"
#include "promotion/VQPromotionResult.h"

#include <QString>

#include <cstdint>
#include <memory>

// The engine's tables plus the catalogue's product table and the member
// category discounts, with helpers that seed rules and their rows and run a
// processor alone over a result.
class RuleTest : public EngineTest {
public:
    void SetUp() override;
    void TearDown() override;

    struct Product {
        std::int64_t uid;
        std::int64_t typeUid = 0;
        const char* sellingPrice = "10";
        const char* memberPrice = nullptr;
        bool isMemberDiscount = true;
        const char* sellPrice2 = nullptr;
    };
    static void addProduct(const Product& product);
    // A cart line of a catalogue product at the given price.
    static std::shared_ptr<VQItem> productLine(std::int64_t productUid, double quantity, const char* price,
                                               bool isMemberDiscount = true);
    // A rule of the type valid today; `columns` sets further rule columns ("`useType`=2, ...").
    static void addRule(std::int64_t uid, const QString& type, const QString& columns = QString());
    static void addSelectionRule(std::int64_t uid, bool includeAll);
    static void addSelectionItem(std::int64_t uid, std::int64_t ruleUid, const char* entityType, std::int64_t key,
                                 int includeType);
    // A member with its own rate, optionally a category with rate and discount type.
    static std::shared_ptr<VQMember> member(const char* discount, std::int64_t categoryUid = 0,
                                            const char* categoryDiscount = nullptr, int categoryDiscountType = 0);

    // A fresh result over copies of the lines, as the engine prepares it.
    static std::shared_ptr<VQPromotionResult> resultFor(const Items& lines,
                                                        std::shared_ptr<VQMember> member = nullptr);
    // The rules valid now and the run's date, with the cache's date set.
    static VQPromotionData runData();
    // Runs the processor over the result and returns it.
    static VQPromotionResult& run(VQPromotionProcessor& processor, VQPromotionResult& result);
    // Prices the cart with a fresh engine.
    static std::shared_ptr<VQPromotionResult> price(const Items& cart, std::shared_ptr<VQMember> member = nullptr);
    // The product uids of the lines, in order.
    static QList<std::int64_t> products(const Items& items);
    // The pool's quantity of a product.
    static double poolQuantity(const VQPromotionResult& result, std::int64_t productUid);

private:
    std::int64_t savedVersion_ = 0;
};
