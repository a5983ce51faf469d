#pragma once

#include "platform/prompts/Prompts.h"

#include <memory>

namespace platform::ui {

// The prompts shown with widgets, as overlays inside the active window (or
// the key window), never with a nested event loop: the caller returns at
// once and hears the answer through its completion, on the main thread.
// Calls may come from any thread; they are carried to the main thread.
//
// - alert, text, credentials: a dimmed overlay that blocks the window, with a
//   centred panel; Escape cancels, Return takes the last button that is not
//   Cancel-style (the confirm button of text prompts).
// - progress: one blocking overlay; showing it again replaces its text, one
//   hideProgress() takes it away (however often it was shown).
// - toast: a panel at the top that lets input through and hides itself.
//
// Object names for style sheets and tests: "PromptOverlay", "PromptPanel",
// "PromptTitle", "PromptMessage", "PromptButton", "PromptTextField",
// "PromptAccountField", "PromptPasswordField", "PromptFormField", "ProgressOverlay",
// "ToastOverlay".
class WidgetPrompts : public Prompts {
public:
    WidgetPrompts();
    ~WidgetPrompts() override;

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
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace platform::ui
