#pragma once

#include "platform/uikit/TextField.h"

#include <QRectF>

#include <optional>

class QObject;

// The text field of the screens: its text can be inset from the edges by
// fixed offsets, select-all selects the whole text, and a screen can mark the
// whole text as preselected (the field never reads that mark itself).
class VQTextField : public platform::ui::TextField {
    Q_OBJECT
public:
    explicit VQTextField(QWidget* parent = nullptr);
    ~VQTextField() override;

    // From an interface file: nothing beyond the platform's own step.
    virtual void awakeFromNib();

    bool isSelectAllText = false;

    // Inset of the text from the left and right / top and bottom edges, in
    // points; absent means 0.
    std::optional<float> customXOffset() const;
    void setCustomXOffset(std::optional<float> offset);
    std::optional<float> customYOffset() const;
    void setCustomYOffset(std::optional<float> offset);

    // The bounds inset by the offsets; the placeholder uses the platform's
    // rectangle.
    QRectF textRectForBounds(const QRectF& bounds) const;
    QRectF editingRectForBounds(const QRectF& bounds) const;

    // Selects the whole text (the empty range at the start for an empty
    // text). The sender is not used. Hides QLineEdit::selectAll.
    void selectAll(QObject* sender = nullptr);
    bool canBecomeFirstResponder() const { return true; }

private:
    void applyOffsets();

    std::optional<float> customXOffset_;
    std::optional<float> customYOffset_;
};
