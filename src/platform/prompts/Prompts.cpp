#include "platform/prompts/Prompts.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMetaObject>
#include <mutex>

namespace platform {

namespace prompts_detail {

Q_LOGGING_CATEGORY(lcPrompts, "ledrix.prompts")

// Runs `block` later on the main thread; dropped when no application runs.
void answerLater(std::function<void()> block)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    QMetaObject::invokeMethod(app, std::move(block), Qt::QueuedConnection);
}

QStringList buttonTitles(const QList<Prompts::Button>& buttons)
{
    QStringList titles;
    for (const auto& button : buttons)
        titles.append(button.title);
    return titles;
}

// Nobody can answer: log what was asked (never what a secure field holds)
// and cancel.
class SilentPrompts final : public Prompts {
public:
    void alert(const Alert& alert, std::function<void(int)> completion) override
    {
        qCDebug(lcPrompts) << "alert" << alert.title << alert.message
                           << buttonTitles(alert.buttons);
        const int answer = cancelButtonIndex(alert);
        if (completion)
            answerLater([completion = std::move(completion), answer] { completion(answer); });
    }

    void textPrompt(const TextPrompt& prompt,
                    std::function<void(std::optional<QString>)> completion) override
    {
        qCDebug(lcPrompts) << "text prompt" << prompt.title << prompt.message
                           << "secure:" << prompt.secure;
        if (completion)
            answerLater([completion = std::move(completion)] { completion(std::nullopt); });
    }

    void credentialsPrompt(const QString& title, const QString& message,
                           std::function<void(std::optional<Credentials>)> completion) override
    {
        qCDebug(lcPrompts) << "credentials prompt" << title << message;
        if (completion)
            answerLater([completion = std::move(completion)] { completion(std::nullopt); });
    }

    void formPrompt(const FormPrompt& prompt,
                    std::function<void(std::optional<QStringList>)> completion) override
    {
        qCDebug(lcPrompts) << "form prompt" << prompt.title << prompt.message << prompt.fields.size() << "fields";
        if (completion)
            answerLater([completion = std::move(completion)] { completion(std::nullopt); });
    }

    void showProgress(const QString& text) override
    {
        qCDebug(lcPrompts) << "progress" << text;
    }

    void hideProgress() override { qCDebug(lcPrompts) << "progress hidden"; }

    void toast(const QString& title, const QString& subtitle, ToastStyle style,
               double seconds) override
    {
        qCDebug(lcPrompts) << "toast" << title << subtitle << static_cast<int>(style) << seconds;
    }
};

std::mutex& mutex()
{
    static std::mutex m;
    return m;
}

std::shared_ptr<Prompts>& installed()
{
    static std::shared_ptr<Prompts> prompts;
    return prompts;
}

const std::shared_ptr<Prompts>& silent()
{
    static const std::shared_ptr<Prompts> prompts = std::make_shared<SilentPrompts>();
    return prompts;
}

// What shared() hands out: each call goes to the implementation installed at
// that moment, which stays alive until the call returns.
class ForwardingPrompts final : public Prompts {
public:
    void alert(const Alert& alert, std::function<void(int)> completion) override
    {
        Prompts::current()->alert(alert, std::move(completion));
    }

    void textPrompt(const TextPrompt& prompt,
                    std::function<void(std::optional<QString>)> completion) override
    {
        Prompts::current()->textPrompt(prompt, std::move(completion));
    }

    void credentialsPrompt(const QString& title, const QString& message,
                           std::function<void(std::optional<Credentials>)> completion) override
    {
        Prompts::current()->credentialsPrompt(title, message, std::move(completion));
    }

    void formPrompt(const FormPrompt& prompt,
                    std::function<void(std::optional<QStringList>)> completion) override
    {
        Prompts::current()->formPrompt(prompt, std::move(completion));
    }

    void showProgress(const QString& text) override { Prompts::current()->showProgress(text); }

    void hideProgress() override { Prompts::current()->hideProgress(); }

    void toast(const QString& title, const QString& subtitle, ToastStyle style,
               double seconds) override
    {
        Prompts::current()->toast(title, subtitle, style, seconds);
    }
};

} // namespace prompts_detail

Prompts& Prompts::shared()
{
    static prompts_detail::ForwardingPrompts forwarding;
    return forwarding;
}

void Prompts::install(std::shared_ptr<Prompts> prompts)
{
    std::shared_ptr<Prompts> previous;
    {
        std::lock_guard lock(prompts_detail::mutex());
        previous = std::exchange(prompts_detail::installed(), std::move(prompts));
    }
    // `previous` may go here, outside the lock.
}

std::shared_ptr<Prompts> Prompts::current()
{
    {
        std::lock_guard lock(prompts_detail::mutex());
        if (const auto& prompts = prompts_detail::installed())
            return prompts;
    }
    return prompts_detail::silent();
}

int Prompts::cancelButtonIndex(const Alert& alert)
{
    for (qsizetype i = alert.buttons.size() - 1; i >= 0; --i) {
        if (alert.buttons.at(i).style == ButtonStyle::Cancel)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace platform
