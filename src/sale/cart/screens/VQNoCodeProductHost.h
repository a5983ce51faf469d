#pragma once

#include "platform/decimal/Decimal.h"
#include "sale/cart/screens/VQNoCodeProductView.h"
#include "ui/keypads/VQNSmallDigitalKeyboardViewDelegate.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class VQSummaryItem;

// What the dining and retail main screens do around the no-code product
// popup: the right check before it opens, the blurred layer and the popup in
// the middle of the screen, the input rule of the price field, and on OK the
// add request of an ad-hoc product at the typed price, handed to the screen's
// add path (the same as a product tap). Main thread only.
class VQNoCodeProductHost : public QObject, public VQNSmallDigitalKeyboardViewDelegate {
    Q_OBJECT
public:
    // Dining: at most 8 characters, digits and one point (not first), 2
    // decimals. Retail: no limit; a text that is not a number reads as 0.
    enum class InputRule { Dining, Retail };
    using AddItemBlock = std::function<void(VQSummaryItem& summaryItem)>;

    VQNoCodeProductHost(QWidget* hostView, InputRule rule, AddItemBlock addItemForProduct, QObject* parent = nullptr);
    ~VQNoCodeProductHost() override;

    // The no-code button: opens the popup once the signed-in cashier may add
    // products without a code, or another cashier who may signs in for it.
    void showNoCodeProductView();
    // The popup while it shows; null otherwise.
    VQNoCodeProductView* noCodeProductView() const { return view_; }

    // The add request for a no-code product at that price: a new product
    // (not written to the catalogue) named "无码商品" whose buying, selling,
    // wholesale and member prices are the price, quantity 1, no discount.
    // None for a price that is not above zero.
    static std::optional<VQSummaryItem> summaryItemWithPrice(const platform::Decimal& price);

    void okOnSmallDigitalKeyboardView() override;
    bool textField(platform::ui::TextField* textField, int start, int length,
                   const QString& replacementString) override;

private:
    void presentView();
    void closeView();

    QPointer<QWidget> hostView_;
    InputRule rule_;
    AddItemBlock addItemForProduct_;
    QPointer<VQNoCodeProductView> view_;
};
