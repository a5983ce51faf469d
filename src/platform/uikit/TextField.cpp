#include "platform/uikit/TextField.h"

#include "platform/dispatch/ThreadChecks.h"
#include "platform/uikit/InputViewHost.h"
#include "platform/uikit/TextFieldDelegate.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QStyle>
#include <QTextBoundaryFinder>

#include <limits>

namespace textfield_detail {

QPointer<platform::ui::TextField>& current()
{
    static QPointer<platform::ui::TextField> field;
    return field;
}

// What QLineEdit would type for the key: printable text, not a shortcut.
bool isTypedText(const QKeyEvent* event)
{
    const QString text = event->text();
    if (text.isEmpty())
        return false;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    const char32_t first = text.toUcs4().value(0);
    return QChar::isPrint(first) || QChar::category(first) == QChar::Other_Format;
}

bool isSpace(QChar c)
{
    return c.isSpace();
}

// Word moves as the line editor makes them: over spaces, then over a word.
int previousWordStart(const QString& text, int position)
{
    while (position > 0 && isSpace(text.at(position - 1)))
        --position;
    while (position > 0 && !isSpace(text.at(position - 1)))
        --position;
    return position;
}

int nextWordStart(const QString& text, int position)
{
    while (position < text.size() && !isSpace(text.at(position)))
        ++position;
    while (position < text.size() && isSpace(text.at(position)))
        ++position;
    return position;
}

int graphemeBoundary(const QString& text, int position, bool forward)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(position);
    const qsizetype next = forward ? finder.toNextBoundary() : finder.toPreviousBoundary();
    if (next < 0)
        return forward ? qMin<int>(position + 1, text.size()) : qMax(position - 1, 0);
    return static_cast<int>(next);
}

} // namespace textfield_detail

namespace platform::ui {

TextField::TextField(QWidget* parent)
    : QLineEdit(parent)
{
    platform::assertMainThread();
    // Length limits belong to the owner's rules, not to the editor.
    QLineEdit::setMaxLength(std::numeric_limits<int>::max());
    clearAction_ = new QAction(style()->standardIcon(QStyle::SP_LineEditClearButton), QString(), this);
    clearAction_->setObjectName(QStringLiteral("TextFieldClearButton"));
    clearAction_->setVisible(false);
    addAction(clearAction_, QLineEdit::TrailingPosition);
    connect(clearAction_, &QAction::triggered, this, [this] { clearText(); });
    connect(this, &QLineEdit::textChanged, this, [this] { updateClearButton(); });
}

TextField::~TextField()
{
    if (textfield_detail::current() == this)
        textfield_detail::current() = nullptr;
    if (shownInputView_)
        InputViewHost::hide(shownInputView_);
}

TextFieldDelegate* TextField::delegate() const
{
    platform::assertMainThread();
    return delegate_;
}

void TextField::setDelegate(TextFieldDelegate* delegate)
{
    platform::assertMainThread();
    delegate_ = delegate;
}

void TextField::setText(const QString& text)
{
    platform::assertMainThread();
    QLineEdit::setText(text);
}

TextRange TextField::selectedRange() const
{
    platform::assertMainThread();
    if (hasSelectedText())
        return {selectionStart(), selectionLength()};
    return {cursorPosition(), 0};
}

void TextField::setSelectedRange(const TextRange& range)
{
    platform::assertMainThread();
    const int size = static_cast<int>(text().size());
    const int start = qBound(0, range.start, size);
    const int length = qBound(0, range.length, size - start);
    if (length > 0)
        setSelection(start, length);
    else
        setCursorPosition(start);
}

bool TextField::replaceCharactersInRange(int start, int length, const QString& replacement)
{
    platform::assertMainThread();
    if (isReadOnly())
        return false;
    QPointer<TextField> guard(this);
    if (!askToChange(start, length, replacement) || !guard)
        return false;
    applyEdit(start, length, replacement);
    reportEdit();
    return true;
}

bool TextField::insertText(const QString& text)
{
    platform::assertMainThread();
    if (text == QLatin1String("\n")) {
        handleReturn();
        return false;
    }
    const TextRange range = selectedRange();
    if (text.isEmpty() && range.isEmpty())
        return false;
    return replaceCharactersInRange(range.start, range.length, text);
}

bool TextField::deleteBackward()
{
    platform::assertMainThread();
    const TextRange range = selectedRange();
    if (!range.isEmpty())
        return replaceCharactersInRange(range.start, range.length, QString());
    if (range.start == 0)
        return false;
    const int from = textfield_detail::graphemeBoundary(text(), range.start, false);
    return replaceCharactersInRange(from, range.start - from, QString());
}

bool TextField::deleteForward()
{
    platform::assertMainThread();
    const TextRange range = selectedRange();
    if (!range.isEmpty())
        return replaceCharactersInRange(range.start, range.length, QString());
    if (range.start >= text().size())
        return false;
    const int to = textfield_detail::graphemeBoundary(text(), range.start, true);
    return replaceCharactersInRange(range.start, to - range.start, QString());
}

bool TextField::hasText() const
{
    platform::assertMainThread();
    return !text().isEmpty();
}

void TextField::cut()
{
    platform::assertMainThread();
    if (isReadOnly() || !hasSelectedText() || echoMode() != QLineEdit::Normal)
        return;
    const TextRange range = selectedRange();
    const QString cutText = selectedText();
    QPointer<TextField> guard(this);
    if (!askToChange(range.start, range.length, QString()) || !guard)
        return;
    QGuiApplication::clipboard()->setText(cutText);
    applyEdit(range.start, range.length, QString());
    reportEdit();
}

void TextField::paste()
{
    platform::assertMainThread();
    if (isReadOnly())
        return;
    const QString pasted = clipboardText(false);
    const TextRange range = selectedRange();
    if (pasted.isEmpty() && range.isEmpty())
        return;
    replaceCharactersInRange(range.start, range.length, pasted);
}

bool TextField::clearText()
{
    platform::assertMainThread();
    QPointer<TextField> guard(this);
    if (delegate_ && !delegate_->textFieldShouldClear(this))
        return false;
    if (!guard || text().isEmpty())
        return false;
    return replaceCharactersInRange(0, static_cast<int>(text().size()), QString());
}

TextField::ClearButtonMode TextField::clearButtonMode() const
{
    platform::assertMainThread();
    return clearButtonMode_;
}

void TextField::setClearButtonMode(ClearButtonMode mode)
{
    platform::assertMainThread();
    clearButtonMode_ = mode;
    updateClearButton();
}

TextField::KeyboardType TextField::keyboardType() const
{
    platform::assertMainThread();
    return keyboardType_;
}

void TextField::setKeyboardType(KeyboardType type)
{
    platform::assertMainThread();
    keyboardType_ = type;
    Qt::InputMethodHints hints = inputMethodHints()
        & ~(Qt::ImhDigitsOnly | Qt::ImhFormattedNumbersOnly | Qt::ImhDialableCharactersOnly | Qt::ImhUrlCharactersOnly
            | Qt::ImhEmailCharactersOnly | Qt::ImhLatinOnly | Qt::ImhPreferNumbers);
    switch (type) {
    case KeyboardType::NumberPad:
    case KeyboardType::ASCIICapableNumberPad:
        hints |= Qt::ImhDigitsOnly;
        break;
    case KeyboardType::DecimalPad:
        hints |= Qt::ImhFormattedNumbersOnly;
        break;
    case KeyboardType::PhonePad:
    case KeyboardType::NamePhonePad:
        hints |= Qt::ImhDialableCharactersOnly;
        break;
    case KeyboardType::NumbersAndPunctuation:
        hints |= Qt::ImhPreferNumbers;
        break;
    case KeyboardType::URL:
        hints |= Qt::ImhUrlCharactersOnly;
        break;
    case KeyboardType::EmailAddress:
        hints |= Qt::ImhEmailCharactersOnly;
        break;
    case KeyboardType::ASCIICapable:
        hints |= Qt::ImhLatinOnly;
        break;
    default:
        break;
    }
    setInputMethodHints(hints);
}

TextField::ReturnKeyType TextField::returnKeyType() const
{
    platform::assertMainThread();
    return returnKeyType_;
}

void TextField::setReturnKeyType(ReturnKeyType type)
{
    platform::assertMainThread();
    returnKeyType_ = type;
    if (hasFocus())
        QGuiApplication::inputMethod()->update(Qt::ImEnterKeyType);
}

QVariant TextField::inputMethodQuery(Qt::InputMethodQuery query) const
{
    platform::assertMainThread();
    if (query == Qt::ImEnterKeyType) {
        switch (returnKeyType_) {
        case ReturnKeyType::Go:
            return Qt::EnterKeyGo;
        case ReturnKeyType::Search:
            return Qt::EnterKeySearch;
        case ReturnKeyType::Send:
            return Qt::EnterKeySend;
        case ReturnKeyType::Next:
            return Qt::EnterKeyNext;
        case ReturnKeyType::Done:
            return Qt::EnterKeyDone;
        case ReturnKeyType::Default:
            break;
        }
        return Qt::EnterKeyDefault;
    }
    return QLineEdit::inputMethodQuery(query);
}

bool TextField::isEditing() const
{
    platform::assertMainThread();
    return editing_;
}

bool TextField::becomeFirstResponder()
{
    platform::assertMainThread();
    if (editing_) {
        if (!hasFocus())
            setFocus(Qt::OtherFocusReason);
        return true;
    }
    return beginEditing(true);
}

bool TextField::resignFirstResponder()
{
    platform::assertMainThread();
    if (!editing_) {
        if (hasFocus())
            clearFocus();
        return true;
    }
    QPointer<TextField> guard(this);
    if (delegate_ && !delegate_->textFieldShouldEndEditing(this))
        return false;
    if (!guard)
        return true;
    return endEditing(true);
}

TextField* TextField::currentFirstResponder()
{
    platform::assertMainThread();
    return textfield_detail::current();
}

QWidget* TextField::inputView() const
{
    platform::assertMainThread();
    return inputView_;
}

void TextField::setInputView(QWidget* view)
{
    platform::assertMainThread();
    if (view == inputView_)
        return;
    if (shownInputView_)
        hideInputView();
    inputView_ = view;
    if (view && !view->parent()) {
        view->setParent(this);
        view->hide();
    }
    if (editing_)
        showInputView();
}

bool TextField::isInputViewShown() const
{
    platform::assertMainThread();
    return shownInputView_ && InputViewHost::shownView() == shownInputView_;
}

void TextField::reloadInputViews()
{
    platform::assertMainThread();
    if (!editing_)
        return;
    if (shownInputView_ && shownInputView_ != inputView_)
        hideInputView();
    showInputView();
}

bool TextField::hasMarkedText() const
{
    platform::assertMainThread();
    return !markedText_.isEmpty();
}

QString TextField::markedText() const
{
    platform::assertMainThread();
    return markedText_;
}

TextRange TextField::markedTextRange() const
{
    platform::assertMainThread();
    if (markedText_.isEmpty())
        return {cursorPosition(), 0};
    return {cursorPosition(), static_cast<int>(markedText_.size())};
}

QColor TextField::tintColor() const
{
    platform::assertMainThread();
    return palette().color(QPalette::Highlight);
}

void TextField::setTintColor(const QColor& color)
{
    platform::assertMainThread();
    QPalette p = palette();
    p.setColor(QPalette::Highlight, color);
    setPalette(p);
}

int TextField::addTarget(ControlEvents events, std::function<void()> action, QObject* context)
{
    platform::assertMainThread();
    return platform::ui::addTarget(this, events, std::move(action), context);
}

void TextField::sendActionsForControlEvents(ControlEvents events)
{
    platform::assertMainThread();
    platform::ui::sendActionsForControlEvents(this, events);
}

bool TextField::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (editing_ && !ending_
        && ((type == QEvent::Hide && !event->spontaneous()) || (type == QEvent::EnabledChange && !isEnabled()))) {
        // Leaving the screen or being disabled ends editing without asking:
        // a field nobody can see or use takes no more keys.
        const bool handled = QLineEdit::event(event);
        endEditing(true);
        return handled;
    }
    return QLineEdit::event(event);
}

void TextField::keyPressEvent(QKeyEvent* event)
{
    if (isReadOnly()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo))
        return;
    if (event->matches(QKeySequence::Cut)) {
        cut();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        paste();
        return;
    }
    const TextRange range = selectedRange();
    const QString current = text();
    if (event->matches(QKeySequence::DeleteStartOfWord)) {
        if (!range.isEmpty())
            replaceCharactersInRange(range.start, range.length, QString());
        else if (const int from = textfield_detail::previousWordStart(current, range.start); from < range.start)
            replaceCharactersInRange(from, range.start - from, QString());
        return;
    }
    if (event->matches(QKeySequence::DeleteEndOfWord)) {
        if (!range.isEmpty())
            replaceCharactersInRange(range.start, range.length, QString());
        else if (const int to = textfield_detail::nextWordStart(current, range.start); to > range.start)
            replaceCharactersInRange(range.start, to - range.start, QString());
        return;
    }
    if (event->matches(QKeySequence::DeleteEndOfLine)) {
        const int start = range.start;
        if (start < current.size())
            replaceCharactersInRange(start, static_cast<int>(current.size()) - start, QString());
        return;
    }
    if (event->matches(QKeySequence::DeleteCompleteLine)) {
        if (!current.isEmpty())
            replaceCharactersInRange(0, static_cast<int>(current.size()), QString());
        return;
    }
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        handleReturn();
        return;
    }
    if (event->matches(QKeySequence::Backspace)
        || (key == Qt::Key_Backspace && !(event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)))) {
        deleteBackward();
        return;
    }
    if (event->matches(QKeySequence::Delete)) {
        deleteForward();
        return;
    }
    if (textfield_detail::isTypedText(event)) {
        insertText(event->text());
        return;
    }
    event->ignore();
    QLineEdit::keyPressEvent(event);
}

void TextField::inputMethodEvent(QInputMethodEvent* event)
{
    if (isReadOnly()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QPointer<TextField> guard(this);
    const QString commit = event->commitString();
    if (!commit.isEmpty() || event->replacementLength() > 0) {
        TextRange range = selectedRange();
        const bool replacesSelection = hasMarkedReplacement_;
        const TextRange selection = markedReplacement_;
        if (hasMarkedReplacement_)
            range = markedReplacement_;
        if (event->replacementLength() > 0 || event->replacementStart() != 0)
            range = {cursorPosition() + event->replacementStart(), event->replacementLength()};
        hasMarkedReplacement_ = false;
        // End the composition first, so that the edit applies to the plain text.
        if (!markedText_.isEmpty()) {
            QInputMethodEvent end;
            QLineEdit::inputMethodEvent(&end);
            markedText_.clear();
            Q_EMIT markedTextChanged();
        }
        if (!guard)
            return;
        const bool applied = replaceCharactersInRange(range.start, range.length, commit);
        if (!guard)
            return;
        // A refused commit leaves the selection the composition would have replaced.
        if (!applied && replacesSelection)
            setSelectedRange(selection);
    }

    const QString preedit = event->preeditString();
    if (preedit != markedText_ || !event->attributes().isEmpty()) {
        if (!preedit.isEmpty() && markedText_.isEmpty() && hasSelectedText()) {
            // The composition replaces the selection when it commits; until
            // then the selected text stays.
            markedReplacement_ = selectedRange();
            hasMarkedReplacement_ = true;
            setCursorPosition(markedReplacement_.start);
        }
        const bool cancelled = preedit.isEmpty() && commit.isEmpty() && hasMarkedReplacement_;
        hasMarkedReplacement_ = hasMarkedReplacement_ && !cancelled;
        QInputMethodEvent composing(preedit, event->attributes());
        QLineEdit::inputMethodEvent(&composing);
        if (!guard)
            return;
        if (cancelled)
            setSelectedRange(markedReplacement_);
        const bool changed = markedText_ != preedit;
        markedText_ = preedit;
        if (changed)
            Q_EMIT markedTextChanged();
    }
    event->accept();
}

void TextField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (editing_ || ending_)
        return;
    QPointer<TextField> guard(this);
    if (!beginEditing(false) && guard && hasFocus()) {
        // Refused: the focus does not stay on a field that may not edit.
        ending_ = true;
        clearFocus();
        ending_ = false;
    }
}

void TextField::focusOutEvent(QFocusEvent* event)
{
    const Qt::FocusReason reason = event->reason();
    QWidget* next = QApplication::focusWidget();
    if (editing_ && !ending_ && next && next != this && InputViewHost::isKeyboardLike(next)) {
        // A keypad took the focus: the field keeps editing and takes it back.
        QPointer<TextField> guard(this);
        QMetaObject::invokeMethod(
            this, [guard] { if (guard && guard->editing_) guard->setFocus(Qt::OtherFocusReason); },
            Qt::QueuedConnection);
        return;
    }
    QLineEdit::focusOutEvent(event);
    if (!editing_ || ending_ || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    QPointer<TextField> guard(this);
    if (delegate_ && !delegate_->textFieldShouldEndEditing(this)) {
        if (guard)
            QMetaObject::invokeMethod(
                this, [this] { if (editing_) setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
        return;
    }
    if (guard)
        endEditing(false);
}

void TextField::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton && !isReadOnly() && QGuiApplication::clipboard()->supportsSelection()) {
        const QString pasted = clipboardText(true);
        if (!pasted.isEmpty())
            replaceCharactersInRange(cursorPositionAt(event->position().toPoint()), 0, pasted);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TextField::contextMenuEvent(QContextMenuEvent* event)
{
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool editable = !isReadOnly();
    const bool plain = echoMode() == QLineEdit::Normal;
    QAction* cutAction = menu->addAction(tr("Cut"), this, [this] { cut(); });
    cutAction->setEnabled(editable && plain && hasSelectedText());
    QAction* copyAction = menu->addAction(tr("Copy"), this, [this] { copy(); });
    copyAction->setEnabled(plain && hasSelectedText());
    QAction* pasteAction = menu->addAction(tr("Paste"), this, [this] { paste(); });
    pasteAction->setEnabled(editable && !clipboardText(false).isEmpty());
    QAction* deleteAction = menu->addAction(tr("Delete"), this, [this] { deleteForward(); });
    deleteAction->setEnabled(editable && hasSelectedText());
    menu->addSeparator();
    QAction* selectAllAction = menu->addAction(tr("Select All"), this, [this] { selectAll(); });
    selectAllAction->setEnabled(!text().isEmpty());
    menu->popup(event->globalPos());
    event->accept();
}

void TextField::dragEnterEvent(QDragEnterEvent* event)
{
    if (!isReadOnly() && event->mimeData()->hasText())
        event->acceptProposedAction();
    else
        event->ignore();
}

void TextField::dragMoveEvent(QDragMoveEvent* event)
{
    if (!isReadOnly() && event->mimeData()->hasText())
        event->acceptProposedAction();
    else
        event->ignore();
}

void TextField::dropEvent(QDropEvent* event)
{
    if (isReadOnly() || !event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    const int position = cursorPositionAt(event->position().toPoint());
    if (replaceCharactersInRange(position, 0, event->mimeData()->text()))
        event->acceptProposedAction();
    else
        event->ignore();
}

bool TextField::askToChange(int start, int length, const QString& replacement)
{
    if (start < 0 || length < 0 || start + length > text().size())
        return false;
    if (!delegate_)
        return true;
    return delegate_->shouldChangeCharactersInRange(this, start, length, replacement);
}

void TextField::applyEdit(int start, int length, const QString& replacement)
{
    // The delegate may have set the text while it answered: apply to what is there.
    QString next = text();
    start = qBound(0, start, static_cast<int>(next.size()));
    length = qBound(0, length, static_cast<int>(next.size()) - start);
    next.replace(start, length, replacement);
    QLineEdit::setText(next);
    setCursorPosition(start + static_cast<int>(replacement.size()));
}

void TextField::reportEdit()
{
    QPointer<TextField> guard(this);
    Q_EMIT textEdited(text());
    if (!guard)
        return;
    Q_EMIT editingChanged();
    if (!guard)
        return;
    sendActionsForControlEvents(ControlEvent::EditingChanged);
}

void TextField::handleReturn()
{
    QPointer<TextField> guard(this);
    if (delegate_ && !delegate_->textFieldShouldReturn(this))
        return;
    if (!guard)
        return;
    Q_EMIT returnPressed();
    if (!guard)
        return;
    Q_EMIT editingDidEndOnExit();
    if (!guard)
        return;
    const ControlActions* actions = ControlActions::find(this);
    const bool observed = actions && (actions->allControlEvents() & ControlEvent::EditingDidEndOnExit);
    sendActionsForControlEvents(ControlEvent::EditingDidEndOnExit);
    // A field whose return is handled gives up the keyboard.
    if (guard && observed)
        resignFirstResponder();
}

bool TextField::beginEditing(bool takeFocus)
{
    if (!isEnabled())
        return false;
    QPointer<TextField> guard(this);
    if (delegate_ && !delegate_->textFieldShouldBeginEditing(this))
        return false;
    if (!guard)
        return false;
    TextField* other = textfield_detail::current();
    if (other && other != this && !other->resignFirstResponder())
        return false;
    if (!guard)
        return false;
    editing_ = true;
    textfield_detail::current() = this;
    if (takeFocus && !hasFocus())
        setFocus(Qt::OtherFocusReason);
    updateClearButton();
    if (delegate_)
        delegate_->textFieldDidBeginEditing(this);
    if (!guard)
        return false;
    Q_EMIT editingDidBegin();
    if (!guard)
        return false;
    sendActionsForControlEvents(ControlEvent::EditingDidBegin);
    if (!guard)
        return false;
    if (editing_)
        showInputView();
    return editing_;
}

bool TextField::endEditing(bool giveUpFocus)
{
    QPointer<TextField> guard(this);
    editing_ = false;
    if (textfield_detail::current() == this)
        textfield_detail::current() = nullptr;
    if (giveUpFocus) {
        ending_ = true;
        clearFocus();
        ending_ = false;
    }
    if (!markedText_.isEmpty()) {
        QInputMethodEvent end;
        QLineEdit::inputMethodEvent(&end);
        markedText_.clear();
        hasMarkedReplacement_ = false;
        Q_EMIT markedTextChanged();
    }
    hideInputView();
    updateClearButton();
    if (delegate_)
        delegate_->textFieldDidEndEditing(this);
    if (!guard)
        return true;
    Q_EMIT editingDidEnd();
    if (!guard)
        return true;
    sendActionsForControlEvents(ControlEvent::EditingDidEnd);
    return true;
}

void TextField::showInputView()
{
    if (!inputView_)
        return;
    InputViewHost::show(inputView_, window());
    if (InputViewHost::shownView() != inputView_)
        return;
    shownInputView_ = inputView_;
    Q_EMIT inputViewDidShow(shownInputView_);
}

void TextField::hideInputView()
{
    if (!shownInputView_)
        return;
    QWidget* view = shownInputView_;
    shownInputView_ = nullptr;
    InputViewHost::hide(view);
    Q_EMIT inputViewDidHide(view);
}

void TextField::updateClearButton()
{
    if (!clearAction_)
        return;
    bool visible = false;
    switch (clearButtonMode_) {
    case ClearButtonMode::Never:
        break;
    case ClearButtonMode::WhileEditing:
        visible = editing_;
        break;
    case ClearButtonMode::UnlessEditing:
        visible = !editing_;
        break;
    case ClearButtonMode::Always:
        visible = true;
        break;
    }
    clearAction_->setVisible(visible && !text().isEmpty() && !isReadOnly());
}

QString TextField::clipboardText(bool selection) const
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text(selection ? QClipboard::Selection : QClipboard::Clipboard) : QString();
}

} // namespace platform::ui
