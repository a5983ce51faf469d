#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QMetaObject;
class QObject;
class QPushButton;

namespace platform::ui {
class TextField;
}

// Conveniences on views and controls that screens use to build and tear down
// their views. Main thread only.
//
// "Removing" a view detaches it from its parent; a detached view that nobody
// has given a new parent by the time control returns to the event loop is
// deleted then.
namespace foundation {

// A child view of `parent` with its object name (style sheets and tests find
// it by name) and frame, for screens laid out in code.
template <class T>
T* makeNamedChild(QWidget* parent, const char* name, const QRect& frame)
{
    auto* view = new T(parent);
    view->setObjectName(QLatin1String(name));
    view->setGeometry(frame);
    return view;
}

// A key of an on-screen pad. Keys never take the focus, so the field being
// typed into keeps editing while they are pressed. A pixel size of 0 keeps
// the default font.
QPushButton* makeKeyButton(QWidget* parent, const char* name, const QRect& frame, const QString& title = QString(),
                           int pixelSize = 0);

// The amount pad of the small money popups, built in `pad` (440 x 400):
// eleven character keys "1" to "9", "." and "0" in three columns, the delete
// key after "0" and the tall ok key along the right edge (its title is the
// popup's to set).
struct AmountKeyPad {
    QList<QPointer<QPushButton>> keys;
    QPushButton* deleteKey = nullptr;
    QPushButton* okKey = nullptr;
};
AmountKeyPad makeAmountKeyPad(QWidget* pad);
// Gives the pad's keys and ok key the light key style and sends a character
// key's tap to `tapKey`, the delete key's to `onDelete`, for as long as
// `context` lives.
void bindAmountKeyPad(const QList<QPointer<QPushButton>>& keys, QPushButton* deleteKey, QPushButton* okKey,
                      QObject* context, const std::function<void(QPushButton*)>& tapKey,
                      const std::function<void()>& onDelete);

// The title bar of those popups, 64 high across `content`: a centred title of
// 22 pixels and the close key "×" at the right.
struct PopupTitleBar {
    QWidget* view = nullptr;
    QLabel* title = nullptr;
    QPushButton* close = nullptr;
};
PopupTitleBar makePopupTitleBar(QWidget* content);
// Their amount field: right aligned, 26 pixels.
void styleAmountField(QLineEdit* field);

// Key-pad typing into a field. Every edit takes the field's own edit path, so
// its delegate may refuse it; an applied edit makes the field the first
// responder, as typed input does.
// A key types its title at the end of the text.
void typeKeyTitle(platform::ui::TextField* field, const QAbstractButton* key);
// Removes the last character; an empty text stays as it is.
void deleteLastCharacter(platform::ui::TextField* field);
void replaceTypedCharacters(platform::ui::TextField* field, int start, int length, const QString& replacement);
// An empty input view: the popup's own keys stand in for any on-screen keyboard.
void useOwnKeys(platform::ui::TextField* field);
// Shrinks the button's font until its title fits (10 pixels at the least).
void fitTitleToWidth(QPushButton* button);

// Width and height of the view's frame.
int width(const QWidget* view);
int height(const QWidget* view);

// Detaches the whole tree below the view, deepest levels first.
void removeAllSubViews(QWidget* view);
// The same, except that `keep` is not detached from its parent (its own
// subviews still are).
void removeAllSubViewsExcludeView(QWidget* view, QWidget* keep);
// Detaches the direct subviews that are of the class or a subclass of it.
void removeAllSubViewsWithClass(QWidget* view, const QMetaObject& viewClass);
// The view's layer border: colour, width and corner radius (points).
void modifyBorderWithColor(QWidget* view, const QColor& color, double width, double cornerRadius);
// Adds `subview` to `view`, then placeSubView().
void addSubViewInCenter(QWidget* view, QWidget* subview);
// From now on keeps `subview` at its present size, centred in `view`, also
// when `view` changes size (replacing any earlier placement or layout).
void placeSubView(QWidget* view, QWidget* subview);
// Removes the real-time blur view placed in `view` (if any), then removes
// `popup` from its parent.
void removeView(QWidget* view, QWidget* popup);

// Touch margins (points) of a button; see EnlargedHitArea.
void setEnlargeEdgeWithTop(QAbstractButton* button, double top, double right, double bottom, double left);
QRectF enlargedRect(const QAbstractButton* button);

// Font shrinking to fit the width: a button's title and a label down to 0.3
// of the designed size; a text field's text down to 2 points, its
// placeholder down to 0.3 of the designed size.
void customAdjustsFontSizeToFitWidth(QAbstractButton* button);
void customAdjustsFontSizeToFitWidth(QLabel* label);
void customAdjustsFontSizeToFitWidth(QLineEdit* field);
// The same for a segmented control (a row of segment views): every label
// directly inside each segment.
void customAdjustsFontSizeToFitWidthOfSegments(QWidget* segmentedControl);

// The cursor and selection colour of multi-line text views, "#7ab5ff".
void applyTextViewTint(QWidget* textView);
// Gives every multi-line text view of the application that tint whenever it
// is put into a parent view. Once, after the application object exists.
void installControlConveniences();

// Loads the interface file `name` and returns its first top-level object of
// the class of the same name or a subclass; nothing otherwise.
QObject* loadViewNamed(const QString& name);

} // namespace foundation
