#pragma once

#include "foundation/text/VQLanguageBundle.h"

#include <QString>

#include <memory>
#include <mutex>

// Posted (no object) after the interface language was switched and stored;
// views listening to it apply their texts again.
inline constexpr char ChangeLanguageNotification[] = "ChangeLanguageNotification";

// The interface language: every user-visible text is written in Chinese and
// passed through localizedText(), which answers it in the chosen language.
class VQInternationalControl {
public:
    static VQInternationalControl& sharedInstance();

    // The language folder in use, or nullptr.
    static std::shared_ptr<const VQLanguageBundle> bundle();
    std::shared_ptr<const VQLanguageBundle> instanceBundle() const;
    void setBundle(std::shared_ptr<const VQLanguageBundle> bundle);

    // The text in the interface language. With the user default
    // "vq_local_language" exactly "1" the chosen language's table answers,
    // otherwise the default table; a text without translation comes back
    // unchanged.
    static QString localizedText(const QString& text);
    // Chooses the language folder at launch (stores "zh-Hans" when none is chosen).
    static void initUserLanguage();
    // The chosen language ("zh-Hans" or "en"); chosen and stored from the
    // system's first preferred language when none is stored.
    static QString userLanguage();
    // Switches the language, stores the choice, then posts ChangeLanguageNotification.
    static void setUserlanguage(const QString& language);
    // Caption of the language switch: "EN" for "en", "中文" otherwise.
    static QString userLanguageText();
    // True unless the system's first preferred language contains "zh-Hans".
    static bool isOverseasEdition();

    // Tests: forgets the language folder in use.
    static void resetForTesting();

private:
    VQInternationalControl() = default;
    // Read from any thread, written at launch and on a switch.
    mutable std::mutex mutex_;
    std::shared_ptr<const VQLanguageBundle> bundle_;
};
