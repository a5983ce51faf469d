#pragma once

#include <QList>

#include <cstdint>

class DBConnection;

// One pending stock change of a paid sale or refund: the product, its stock
// as the document line carried it, the quantity summed over the document's
// lines of that product, and whether it is a refund.
class VQProductPreUpdateInfo {
public:
    VQProductPreUpdateInfo() = default;
    VQProductPreUpdateInfo(std::int64_t productUid, double stock, double quantity, bool isRefund)
        : productUid_(productUid)
        , stock_(stock)
        , quantity_(quantity)
        , isRefund_(isRefund)
    { }

    std::int64_t productUid() const { return productUid_; }
    void setProductUid(std::int64_t value) { productUid_ = value; }
    double stock() const { return stock_; }
    void setStock(double value) { stock_ = value; }
    double quantity() const { return quantity_; }
    void setQuantity(double value) { quantity_ = value; }
    bool isRefund() const { return isRefund_; }
    void setIsRefund(bool value) { isRefund_ = value; }

    // Writes every change on the caller's connection (the order save's
    // transaction). Each starts from the stock stored now, not from `stock`,
    // so a change made since the line was read is never overwritten. Whether
    // every write succeeded.
    [[nodiscard]] static bool updateStocks(const QList<VQProductPreUpdateInfo>& infos, DBConnection& db);

private:
    std::int64_t productUid_ = 0;
    double stock_ = 0;
    double quantity_ = 0;
    bool isRefund_ = false;
};
