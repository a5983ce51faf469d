#pragma once

#include "core/database/VQObject.h"

#include <QString>

#include <cstdint>
#include <mutex>
#include <optional>

// The product grid's two display choices, kept as numbers in the user
// defaults: how a product picture fills its frame ("ProductImageContentModeKey":
// 0 "自适应", 1 "等比例缩放"; default 0) and how tiles are drawn
// ("ProductCellDisplayTypeKey": 0 "无图", 1 "小图", 2 "大图", 3 "沉浸式";
// default 1). The names are shown on the settings page in the interface
// language and chosen back from there. Each setting is read from the user
// defaults at most once per process.
class VQOptionControl : public VQObject {
public:
    static VQOptionControl& sharedInstance();

    static std::int64_t productImageContentMode();
    // The localised name of the current mode; a value without a name gets the name of 0.
    static QString nameForProductImageContentMode();
    // Takes the value whose localised name equals the text (a text matching
    // none keeps the current value) and stores it.
    static void setProductImageContentModeWithName(const QString& name);

    static std::int64_t productCellDisplayType();
    static QString nameForProductCellDisplayType();
    static void setProductCellDisplayTypeWithName(const QString& name);

    static constexpr const char* ProductImageContentModeKey = "ProductImageContentModeKey";
    static constexpr const char* ProductCellDisplayTypeKey = "ProductCellDisplayTypeKey";

    // Tests: forgets the values read, as after a restart.
    static void resetForTesting();

private:
    VQOptionControl() = default;

    std::mutex mutex_;
    std::optional<std::int64_t> productImageContentMode_;
    std::optional<std::int64_t> productCellDisplayType_;
};
