#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;

// The column titles of the variant chooser, set again when the language changes.
class VQNProductSelectHeaderView : public QWidget {
    Q_OBJECT
public:
    explicit VQNProductSelectHeaderView(QWidget* parent = nullptr);
    virtual void awakeFromNib();
    void localization();

    QPointer<QLabel> codeAndNameLabel;
    QPointer<QLabel> additionalLabel;
    QPointer<QLabel> sellPriceLabel;

protected:
    void resizeEvent(QResizeEvent* event) override;
};
