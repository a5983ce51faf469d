#pragma once

#include <QWidget>

// The bar that lies behind a screen's content, with a hairline on top.
class VQBottomView : public QWidget {
    Q_OBJECT
public:
    explicit VQBottomView(QWidget* parent = nullptr);
    virtual void awakeFromNib();

    // Loads a bottom view, makes it fill the host and sends it behind the
    // host's other subviews. Nothing when it cannot be loaded.
    static VQBottomView* addBottomViewToView(QWidget* host);
};
