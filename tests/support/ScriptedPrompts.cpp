#include "support/ScriptedPrompts.h"

#include "platform/dispatch/DispatchQueue.h"

#include <QCoreApplication>

namespace testsupport {

namespace scriptedprompts_detail {

// Through the main queue: its hand-over is one that ThreadSanitizer can see.
void answerLater(std::function<void()> block)
{
    if (QCoreApplication::instance())
        platform::dispatchMain(std::move(block));
}

template <typename T>
std::optional<T> takeFront(std::deque<T>& queue)
{
    if (queue.empty())
        return std::nullopt;
    T value = std::move(queue.front());
    queue.pop_front();
    return value;
}

} // namespace scriptedprompts_detail

std::shared_ptr<ScriptedPrompts> ScriptedPrompts::install()
{
    auto prompts = std::make_shared<ScriptedPrompts>();
    platform::Prompts::install(prompts);
    return prompts;
}

void ScriptedPrompts::answerAlert(int buttonIndex)
{
    std::lock_guard lock(mutex_);
    alertAnswers_.push_back(buttonIndex);
}

void ScriptedPrompts::answerText(std::optional<QString> text)
{
    std::lock_guard lock(mutex_);
    textAnswers_.push_back(std::move(text));
}

void ScriptedPrompts::answerCredentials(std::optional<Credentials> credentials)
{
    std::lock_guard lock(mutex_);
    credentialAnswers_.push_back(std::move(credentials));
}

void ScriptedPrompts::answerForm(std::optional<QStringList> texts)
{
    std::lock_guard lock(mutex_);
    FormAnswer answer;
    answer.cancelled = !texts.has_value();
    if (texts)
        answer.texts = *texts;
    formAnswers_.push_back(answer);
}

QList<ScriptedPrompts::Request> ScriptedPrompts::requests() const
{
    std::lock_guard lock(mutex_);
    return requests_;
}

QList<ScriptedPrompts::Request> ScriptedPrompts::requests(Kind kind) const
{
    std::lock_guard lock(mutex_);
    QList<Request> matching;
    for (const Request& request : requests_) {
        if (request.kind == kind)
            matching.append(request);
    }
    return matching;
}

bool ScriptedPrompts::progressShown() const
{
    std::lock_guard lock(mutex_);
    return progressShown_;
}

void ScriptedPrompts::record(Request request)
{
    // Callers hold the lock.
    requests_.append(std::move(request));
}

void ScriptedPrompts::alert(const Alert& alert, std::function<void(int)> completion)
{
    int answer = cancelButtonIndex(alert);
    {
        std::lock_guard lock(mutex_);
        Request request;
        request.kind = Kind::Alert;
        request.title = alert.title;
        request.message = alert.message;
        for (const Button& button : alert.buttons)
            request.buttons.append(button.title);
        record(std::move(request));
        if (auto scripted = scriptedprompts_detail::takeFront(alertAnswers_))
            answer = *scripted;
    }
    if (completion)
        scriptedprompts_detail::answerLater(
            [completion = std::move(completion), answer] { completion(answer); });
}

void ScriptedPrompts::textPrompt(const TextPrompt& prompt,
                                 std::function<void(std::optional<QString>)> completion)
{
    std::optional<QString> answer;
    {
        std::lock_guard lock(mutex_);
        Request request;
        request.kind = Kind::Text;
        request.title = prompt.title;
        request.message = prompt.message;
        request.secure = prompt.secure;
        if (!prompt.secure)
            request.text = prompt.text;
        record(std::move(request));
        if (auto scripted = scriptedprompts_detail::takeFront(textAnswers_))
            answer = std::move(*scripted);
    }
    if (completion)
        scriptedprompts_detail::answerLater(
            [completion = std::move(completion), answer = std::move(answer)] { completion(answer); });
}

void ScriptedPrompts::credentialsPrompt(const QString& title, const QString& message,
                                        std::function<void(std::optional<Credentials>)> completion)
{
    std::optional<Credentials> answer;
    {
        std::lock_guard lock(mutex_);
        Request request;
        request.kind = Kind::Credentials;
        request.title = title;
        request.message = message;
        request.secure = true;
        record(std::move(request));
        if (auto scripted = scriptedprompts_detail::takeFront(credentialAnswers_))
            answer = std::move(*scripted);
    }
    if (completion)
        scriptedprompts_detail::answerLater(
            [completion = std::move(completion), answer = std::move(answer)] { completion(answer); });
}

void ScriptedPrompts::formPrompt(const FormPrompt& prompt,
                                 std::function<void(std::optional<QStringList>)> completion)
{
    std::optional<QStringList> answer;
    {
        std::lock_guard lock(mutex_);
        Request request;
        request.kind = Kind::Form;
        request.title = prompt.title;
        request.message = prompt.message;
        request.buttons = QStringList{prompt.cancelTitle, prompt.confirmTitle};
        for (const FormField& field : prompt.fields) {
            request.placeholders << field.placeholder;
            request.secureFields << field.secure;
            request.secure = request.secure || field.secure;
        }
        record(std::move(request));
        if (!formAnswers_.empty()) {
            if (!formAnswers_.front().cancelled)
                answer = formAnswers_.front().texts;
            formAnswers_.pop_front();
        }
    }
    if (completion)
        scriptedprompts_detail::answerLater(
            [completion = std::move(completion), answer = std::move(answer)] { completion(answer); });
}

void ScriptedPrompts::showProgress(const QString& text)
{
    std::lock_guard lock(mutex_);
    Request request;
    request.kind = Kind::ShowProgress;
    request.message = text;
    record(std::move(request));
    progressShown_ = true;
}

void ScriptedPrompts::hideProgress()
{
    std::lock_guard lock(mutex_);
    Request request;
    request.kind = Kind::HideProgress;
    record(std::move(request));
    progressShown_ = false;
}

void ScriptedPrompts::toast(const QString& title, const QString& subtitle, ToastStyle style,
                            double seconds)
{
    std::lock_guard lock(mutex_);
    Request request;
    request.kind = Kind::Toast;
    request.title = title;
    request.message = subtitle;
    request.toastStyle = style;
    request.seconds = seconds;
    record(std::move(request));
}

} // namespace testsupport
