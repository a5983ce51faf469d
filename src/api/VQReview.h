#pragma once

#include <QString>
#include <QVariant>

// The outcome of a request record's self-check.
class VQReview {
public:
    bool success = true;
    QString errorMessage;
    QVariant outputExtraData; // what the check hands back

    explicit VQReview(const QVariant& inputExtraData = QVariant()) : inputExtraData_(inputExtraData) {}
    const QVariant& inputExtraData() const { return inputExtraData_; }

private:
    QVariant inputExtraData_;
};
