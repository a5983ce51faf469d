#pragma once

#include "platform/uikit/ControlEvents.h"
#include "platform/uikit/TextRange.h"

#include <QColor>
#include <QLineEdit>
#include <QPointer>
#include <QString>

#include <functional>

class QAction;

namespace platform::ui {

class TextFieldDelegate;

// A one-line text field whose every edit can be vetoed by its delegate.
//
// Every change of the text that does not come from code asks the delegate's
// shouldChangeCharactersInRange() first, with the UTF-16 range to replace and
// the replacement: typed keys, backspace and delete (also by word or to the
// line's end), cut, paste (keys, menu, middle button), drops, input-method
// commits, the clear button, and the keypad API insertText() /
// deleteBackward() / replaceCharactersInRange(). A refused edit changes
// nothing: text, caret, selection, clipboard and events stay as they were. An
// accepted edit is applied, the caret goes after the replacement, and then
// the field reports it: textChanged, textEdited, editingChanged() and the
// EditingChanged control event. Undo and redo are switched off, since they
// would change the text behind the delegate's back.
//
// Text set from code (setText(), and QLineEdit's own insert(), del(),
// backspace(), clear()) asks nobody and sends no editing events; Qt's
// textChanged still reports it.
//
// Editing: the field edits while it is first responder. It becomes first
// responder through becomeFirstResponder() or when it takes the keyboard
// focus (click, tab), each time with the delegate's consent; it stops through
// resignFirstResponder() or when the focus moves to another widget of its
// window. Losing the focus because the window was deactivated or a popup
// opened does not end editing. At most one field edits at a time.
//
// Input view: a widget shown in place of an on-screen keyboard while the
// field edits. It is docked along the bottom of the field's window (full
// width, its own height), shown above the window's other views, and the
// keyboard notices of KeyboardNotifications.h are posted with its frame. When
// editing ends it goes back to where it was. Its widgets never take the
// focus from the field (InputViewHost::makeKeyboardLike). An empty
// (zero-height) view shows nothing but keeps the system keyboard away.
// Without an input view the desktop's own keyboard types and no notice is
// posted.
//
// Composition: while an input method composes (preedit), the marked text is
// shown at the caret but is not part of text(); the commit then goes to the
// delegate like typing. A refused commit ends the composition and leaves the
// text alone.
//
// Main thread only.
class TextField : public QLineEdit {
    Q_OBJECT
public:
    // When the clear button shows (only with a non-empty text).
    enum class ClearButtonMode { Never, WhileEditing, UnlessEditing, Always };
    // The kind of on-screen keyboard the text asks for, with fixed numbers;
    // it becomes input-method hints.
    enum class KeyboardType {
        Default = 0,
        ASCIICapable = 1,
        NumbersAndPunctuation = 2,
        URL = 3,
        NumberPad = 4,
        PhonePad = 5,
        NamePhonePad = 6,
        EmailAddress = 7,
        DecimalPad = 8,
        Twitter = 9,
        WebSearch = 10,
        ASCIICapableNumberPad = 11,
    };
    // The label of the keyboard's Return key (an input-method hint).
    enum class ReturnKeyType { Default, Go, Search, Send, Next, Done };

    explicit TextField(QWidget* parent = nullptr);
    ~TextField() override;

    // Not owned; clear it before the delegate goes.
    TextFieldDelegate* delegate() const;
    void setDelegate(TextFieldDelegate* delegate);

    // Sets the text from code: no question, no editing events; the caret goes
    // to the end. Virtual from here on (it hides QLineEdit::setText), so that
    // fields that check their own text see every text set through a
    // TextField.
    virtual void setText(const QString& text);

    // The selection, or the caret as an empty range.
    TextRange selectedRange() const;
    // Selects the range (clamped to the text); an empty range places the caret.
    void setSelectedRange(const TextRange& range);

    // The edit path every input takes: asks the delegate, and on yes replaces
    // the range, puts the caret after the replacement and reports the change.
    // A range outside the text is refused without asking. Answers whether the
    // edit was applied.
    bool replaceCharactersInRange(int start, int length, const QString& replacement);
    // As typing: replaces the selection, or inserts at the caret. A text that
    // is exactly "\n" is the Return key instead (see textFieldShouldReturn).
    bool insertText(const QString& text);
    // As the backspace key: deletes the selection, else the character (a
    // whole grapheme, so a surrogate pair goes at once) before the caret.
    // Nothing to delete answers false without asking.
    bool deleteBackward();
    // As the delete key: the selection, else the character after the caret.
    bool deleteForward();
    bool hasText() const;

    // The edit menu's actions, through the edit path. They hide QLineEdit's
    // slots of the same names.
    void cut();
    void paste();
    // The clear button's action: asks textFieldShouldClear(), then the change
    // question for the whole text.
    bool clearText();

    ClearButtonMode clearButtonMode() const;
    void setClearButtonMode(ClearButtonMode mode);

    KeyboardType keyboardType() const;
    // Virtual so that fields that derive rules from the keyboard see it.
    virtual void setKeyboardType(KeyboardType type);
    ReturnKeyType returnKeyType() const;
    void setReturnKeyType(ReturnKeyType type);
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    // Editing.
    bool isEditing() const;
    bool isFirstResponder() const { return isEditing(); }
    // Asks textFieldShouldBeginEditing(), ends the editing of any other field
    // (which may refuse), takes the focus and begins: textFieldDidBeginEditing,
    // editingDidBegin(), EditingDidBegin, then the input view shows. Answers
    // whether the field is editing afterwards (true when it already was).
    virtual bool becomeFirstResponder();
    // Asks textFieldShouldEndEditing(), gives up the focus, hides the input
    // view and ends: textFieldDidEndEditing, editingDidEnd(), EditingDidEnd.
    // Answers whether the field no longer edits (true when it did not).
    virtual bool resignFirstResponder();
    // The field that edits now, or null.
    static TextField* currentFirstResponder();

    // Not owned when it has a parent; a view without a parent is adopted by
    // the field. Setting a view while the field edits shows it at once.
    QWidget* inputView() const;
    void setInputView(QWidget* view);
    bool isInputViewShown() const;
    // Shows the current input view again (after it was changed or resized).
    void reloadInputViews();

    // The composition in progress, if any: its text and where it stands (an
    // input method's marked text sits at the caret and is not part of text()).
    bool hasMarkedText() const;
    QString markedText() const;
    TextRange markedTextRange() const;

    // Caret and selection colour (the tint).
    QColor tintColor() const;
    void setTintColor(const QColor& color);

    // Control events of this field (the EditingXxx ones are sent by the field).
    int addTarget(ControlEvents events, std::function<void()> action, QObject* context = nullptr);
    void sendActionsForControlEvents(ControlEvents events);

Q_SIGNALS:
    void editingDidBegin();
    // An accepted edit was applied (not sent for text set from code).
    void editingChanged();
    void editingDidEnd();
    // Return was pressed and the delegate agreed.
    void editingDidEndOnExit();
    void inputViewDidShow(QWidget* inputView);
    void inputViewDidHide(QWidget* inputView);
    void markedTextChanged();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool askToChange(int start, int length, const QString& replacement);
    void applyEdit(int start, int length, const QString& replacement);
    void reportEdit();
    void handleReturn();
    bool beginEditing(bool takeFocus);
    bool endEditing(bool giveUpFocus);
    void showInputView();
    void hideInputView();
    void updateClearButton();
    QString clipboardText(bool selection) const;

    TextFieldDelegate* delegate_ = nullptr;
    bool editing_ = false;
    bool ending_ = false;
    ClearButtonMode clearButtonMode_ = ClearButtonMode::Never;
    KeyboardType keyboardType_ = KeyboardType::Default;
    ReturnKeyType returnKeyType_ = ReturnKeyType::Default;
    QAction* clearAction_ = nullptr;
    QPointer<QWidget> inputView_;
    QPointer<QWidget> shownInputView_;
    QString markedText_;
    // The selection a composition will replace when it commits.
    TextRange markedReplacement_;
    bool hasMarkedReplacement_ = false;
};

} // namespace platform::ui
