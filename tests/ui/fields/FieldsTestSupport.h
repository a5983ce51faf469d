#pragma once

#include "platform/foundation/NotificationCenter.h"
#include "platform/uikit/TextField.h"
#include "platform/uikit/TextFieldDelegate.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace fieldstest {

// U+1F600: one character, two UTF-16 code units.
inline const QString Emoji = QString::fromUtf8("\xF0\x9F\x98\x80");

// Sends one key press and release per character (code point) with that
// character as the event's text, as a keyboard or a keyboard wedge types it.
inline void typeText(QWidget* widget, const QString& text)
{
    const QList<uint> codePoints = text.toUcs4();
    for (uint codePoint : codePoints) {
        const char32_t c = codePoint;
        const QString typed = QString::fromUcs4(&c, 1);
        const int key = codePoint < 0x80 ? QChar(static_cast<char16_t>(codePoint)).toUpper().unicode()
                                         : static_cast<int>(Qt::Key_unknown);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, typed);
        QApplication::sendEvent(widget, &release);
    }
}

inline void key(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(widget, &release);
}

// An input method composing `preedit` (no commit).
inline void compose(QWidget* widget, const QString& preedit)
{
    QInputMethodEvent event(preedit, {});
    QApplication::sendEvent(widget, &event);
}

// An input method committing `text` (ending any composition).
inline void commit(QWidget* widget, const QString& text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(widget, &event);
}

// A delegate that writes every question and notice into a log and answers the
// change question through `answer` (yes by default).
class RecordingDelegate : public platform::ui::TextFieldDelegate {
public:
    std::function<bool(int start, int length, const QString& replacement)> answer;
    bool beginAnswer = true;
    bool endAnswer = true;
    bool returnAnswer = true;
    bool clearAnswer = true;
    QStringList log;

    bool textFieldShouldBeginEditing(platform::ui::TextField*) override
    {
        log << QStringLiteral("shouldBegin");
        return beginAnswer;
    }
    void textFieldDidBeginEditing(platform::ui::TextField*) override { log << QStringLiteral("didBegin"); }
    bool textFieldShouldEndEditing(platform::ui::TextField*) override
    {
        log << QStringLiteral("shouldEnd");
        return endAnswer;
    }
    void textFieldDidEndEditing(platform::ui::TextField*) override { log << QStringLiteral("didEnd"); }
    bool shouldChangeCharactersInRange(platform::ui::TextField*, int start, int length,
                                       const QString& replacement) override
    {
        log << QStringLiteral("change %1 %2 '%3'").arg(start).arg(length).arg(replacement);
        return answer ? answer(start, length, replacement) : true;
    }
    bool textFieldShouldClear(platform::ui::TextField*) override
    {
        log << QStringLiteral("shouldClear");
        return clearAnswer;
    }
    bool textFieldShouldReturn(platform::ui::TextField*) override
    {
        log << QStringLiteral("shouldReturn");
        return returnAnswer;
    }
};

// Writes the field's signals and control events into a log.
inline void recordEvents(platform::ui::TextField* field, QStringList* log)
{
    using platform::ui::ControlEvent;
    QObject::connect(field, &QLineEdit::textChanged, field, [log] { *log << QStringLiteral("textChanged"); });
    QObject::connect(field, &QLineEdit::textEdited, field, [log] { *log << QStringLiteral("textEdited"); });
    QObject::connect(field, &platform::ui::TextField::editingChanged, field,
                     [log] { *log << QStringLiteral("editingChanged"); });
    field->addTarget(ControlEvent::EditingChanged, [log] { *log << QStringLiteral("EditingChanged"); });
    field->addTarget(ControlEvent::EditingDidBegin, [log] { *log << QStringLiteral("EditingDidBegin"); });
    field->addTarget(ControlEvent::EditingDidEnd, [log] { *log << QStringLiteral("EditingDidEnd"); });
}

// Records the notices of one name posted on the default centre while it lives.
class NoticeRecorder {
public:
    explicit NoticeRecorder(const QString& name)
    {
        token_ = platform::NotificationCenter::defaultCenter().addObserver(
            name, nullptr, [this](const platform::Notification& notice) { notices.append(notice); });
    }
    ~NoticeRecorder() { platform::NotificationCenter::defaultCenter().removeObserver(token_); }
    QList<platform::Notification> notices;

private:
    platform::NotificationCenter::Token token_;
};

} // namespace fieldstest
