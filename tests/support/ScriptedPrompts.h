#pragma once

#include "platform/prompts/Prompts.h"

#include <QList>
#include <deque>
#include <memory>
#include <mutex>

namespace testsupport {

// Prompts a test scripts: every request is recorded (never a secret) and
// answered from a queue of answers per kind; with nothing queued an alert
// gets its cancel answer (Prompts::cancelButtonIndex) and the other prompts
// nullopt. Answers reach the completion later, on the main thread, as the
// real prompts would. Requests may come from any thread.
class ScriptedPrompts : public platform::Prompts {
public:
    enum class Kind { Alert, Text, Credentials, Form, ShowProgress, HideProgress, Toast };

    struct Request {
        Kind kind = Kind::Alert;
        QString title;
        QString message;
        QStringList buttons;           // alert buttons, in order
        QString text;                  // initial text of a text prompt that is not secure
        bool secure = false;
        QStringList placeholders;      // a form's fields, in order
        QList<bool> secureFields;      // which of them hide their text
        ToastStyle toastStyle = ToastStyle::Info;
        double seconds = 0;
    };

    // Makes one, installs it as Prompts::shared() and returns it.
    static std::shared_ptr<ScriptedPrompts> install();

    void answerAlert(int buttonIndex);
    void answerText(std::optional<QString> text);
    void answerCredentials(std::optional<Credentials> credentials);
    void answerForm(std::optional<QStringList> texts);

    QList<Request> requests() const;
    QList<Request> requests(Kind kind) const;
    // Whether a progress indicator shows now.
    bool progressShown() const;

    void alert(const Alert& alert, std::function<void(int)> completion) override;
    void textPrompt(const TextPrompt& prompt,
                    std::function<void(std::optional<QString>)> completion) override;
    void credentialsPrompt(const QString& title, const QString& message,
                           std::function<void(std::optional<Credentials>)> completion) override;
    void formPrompt(const FormPrompt& prompt,
                    std::function<void(std::optional<QStringList>)> completion) override;
    void showProgress(const QString& text) override;
    void hideProgress() override;
    void toast(const QString& title, const QString& subtitle, ToastStyle style,
               double seconds) override;

private:
    void record(Request request);

    mutable std::mutex mutex_;
    QList<Request> requests_;
    std::deque<int> alertAnswers_;
    std::deque<std::optional<QString>> textAnswers_;
    std::deque<std::optional<Credentials>> credentialAnswers_;
    // A form answer: the texts, or none for a cancel. Kept without std::optional:
    // GCC's optimiser wrongly sees a moved optional list as maybe uninitialised.
    struct FormAnswer {
        bool cancelled = true;
        QStringList texts;
    };
    std::deque<FormAnswer> formAnswers_;
    bool progressShown_ = false;
};

} // namespace testsupport
