#pragma once

#include "foundation/time/DateFormatter.h"

#include <QDateTime>
#include <QString>
#include <memory>
#include <mutex>

// The one date formatter shared by every caller that parses through it (parked
// orders, online orders). Setting the pattern and parsing are one step under a
// lock, so callers on different threads never see each other's pattern.
class VQDateFormatter {
public:
    static VQDateFormatter& sharedInstance();

    // The shared instance's dateWithStringFormat().
    static QDateTime dateWithString(const QString& text, const QString& format);

    // Sets the pattern on dateFormatter(), then parses the text in the device's
    // time zone; a null date when the text does not fit.
    QDateTime dateWithStringFormat(const QString& text, const QString& format);

    std::shared_ptr<DateFormatter> dateFormatter() const;
    void setDateFormatter(std::shared_ptr<DateFormatter> formatter);

    VQDateFormatter();
    VQDateFormatter(const VQDateFormatter&) = delete;
    VQDateFormatter& operator=(const VQDateFormatter&) = delete;

private:
    mutable std::mutex m_mutex;
    std::shared_ptr<DateFormatter> m_dateFormatter;
};
