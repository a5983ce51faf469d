#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace platform {

// How logic asks the person at the counter. Every call is non-blocking and may
// come from any thread; implementations show things on the main thread and call
// completions on the main thread. ledrix_gui implements it with widgets; tests
// install a scripted one.
class Prompts {
public:
    enum class ButtonStyle { Default, Cancel, Destructive };
    struct Button {
        QString title;
        ButtonStyle style = ButtonStyle::Default;
    };
    enum class AlertStyle { Alert, ActionSheet };
    enum class ToastStyle { Info, Success, Warning, Error };

    struct Alert {
        QString title;
        QString message;
        QList<Button> buttons;
        AlertStyle style = AlertStyle::Alert;
    };
    struct TextPrompt {
        QString title;
        QString message;
        QString placeholder;
        QString text;            // initial text
        bool secure = false;     // password entry: never echoed, never logged
        QString confirmTitle;
        QString cancelTitle;
    };

    virtual ~Prompts() = default;

    // completion gets the index of the tapped button, or -1 when the alert went
    // away without one of its buttons (it had none, or nobody could answer).
    virtual void alert(const Alert& alert, std::function<void(int)> completion) = 0;
    // completion gets the text, or nullopt when cancelled.
    virtual void textPrompt(const TextPrompt& prompt,
                            std::function<void(std::optional<QString>)> completion) = 0;
    // Job number and password together (re-login, rights override); nullopt when cancelled.
    struct Credentials {
        QString account;
        QString password;
    };
    virtual void credentialsPrompt(const QString& title, const QString& message,
                                   std::function<void(std::optional<Credentials>)> completion) = 0;
    // Several input fields at once (the store's re-login: account name, job
    // number, password). Each field starts empty; a secure one is never echoed,
    // logged or recorded.
    struct FormField {
        QString placeholder;
        bool secure = false;
    };
    struct FormPrompt {
        QString title;
        QString message;
        QList<FormField> fields;
        QString confirmTitle;
        QString cancelTitle;
    };
    // completion gets the fields' texts in their order, as typed (nothing
    // trimmed, empty ones included), or nullopt when cancelled.
    virtual void formPrompt(const FormPrompt& prompt,
                            std::function<void(std::optional<QStringList>)> completion) = 0;
    virtual void showProgress(const QString& text) = 0;
    virtual void hideProgress() = 0;
    virtual void toast(const QString& title, const QString& subtitle, ToastStyle style,
                       double seconds) = 0;

    // The installed implementation; a silent one that cancels everything until
    // the application or a test installs its own. The reference stays valid
    // for good: it passes each call to whatever is installed at that moment.
    static Prompts& shared();
    // Thread-safe; nullptr goes back to the silent default.
    static void install(std::shared_ptr<Prompts> prompts);
    // What is installed now (the silent default when nothing is).
    static std::shared_ptr<Prompts> current();

    // The answer of an alert that is cancelled: the last Cancel-style button,
    // or -1 when it has none.
    static int cancelButtonIndex(const Alert& alert);
};

} // namespace platform
