#pragma once

#include <QString>
#include <functional>

namespace platform::ui {

// One button of an alert controller and what tapping it does. The handler
// receives the action itself, so one handler can serve every button and tell
// them apart by title.
class AlertAction {
public:
    // Fixed numbers.
    enum class Style { Default = 0, Cancel = 1, Destructive = 2 };
    using Handler = std::function<void(const AlertAction&)>;

    AlertAction(const QString& title, Style style, Handler handler)
        : title_(title)
        , style_(style)
        , handler_(std::move(handler))
    {
    }

    static AlertAction actionWithTitle(const QString& title, Style style, Handler handler)
    {
        return AlertAction(title, style, std::move(handler));
    }

    QString title() const { return title_; }
    Style style() const { return style_; }
    const Handler& handler() const { return handler_; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

private:
    QString title_;
    Style style_;
    Handler handler_;
    bool enabled_ = true;
};

} // namespace platform::ui
