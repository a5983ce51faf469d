#include "foundation/time/VQDateFormatter.h"

VQDateFormatter::VQDateFormatter() : m_dateFormatter(std::make_shared<DateFormatter>()) {}

VQDateFormatter& VQDateFormatter::sharedInstance()
{
    static VQDateFormatter instance;
    return instance;
}

QDateTime VQDateFormatter::dateWithString(const QString& text, const QString& format)
{
    return sharedInstance().dateWithStringFormat(text, format);
}

QDateTime VQDateFormatter::dateWithStringFormat(const QString& text, const QString& format)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_dateFormatter)
        return QDateTime();
    m_dateFormatter->setDateFormat(format);
    return m_dateFormatter->dateFromString(text);
}

std::shared_ptr<DateFormatter> VQDateFormatter::dateFormatter() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_dateFormatter;
}

void VQDateFormatter::setDateFormatter(std::shared_ptr<DateFormatter> formatter)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_dateFormatter = std::move(formatter);
}
