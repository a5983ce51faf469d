#pragma once

#include <QList>

#include <memory>
#include <optional>

class VQTicketPayment;

// The payment lines chosen on the open pay screen, process-wide. The
// promotion engine's pay-method filter follows them: storing a list also
// hands its pay-method codes to the engine, and an empty list (stored when
// the pay screen disappears) lets every promotion apply again. Main thread
// only, like the pay screen and the promotion runs it starts.
class OCPayMethodHelper {
public:
    using Payments = QList<std::shared_ptr<VQTicketPayment>>;

    static OCPayMethodHelper& sharedInstance();

    // Keeps a copy of the list (the lines themselves are shared).
    void setCurrentPayMethodList(const Payments& list);
    // The stored list; none before the first store.
    const std::optional<Payments>& getCurrentPayMethodList() const { return payMethodList; }

private:
    OCPayMethodHelper() = default;
    std::optional<Payments> payMethodList;
};
