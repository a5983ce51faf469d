#pragma once

#include <QWidget>

// The dot that marks the current page of a slideshow: red inside a white
// 1-point ring; the slideshow renders it into its selected page mark.
class VQNWhiteRedDotView : public QWidget {
    Q_OBJECT
public:
    explicit VQNWhiteRedDotView(QWidget* parent = nullptr);
    virtual void awakeFromNib();

protected:
    void paintEvent(QPaintEvent* event) override;
};
