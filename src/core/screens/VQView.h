#pragma once

#include <QVariant>
#include <QWidget>

// A view that carries one value of its caller (a check box's item, a row's
// printer); the view does nothing with it.
class VQView : public QWidget {
    Q_OBJECT
public:
    explicit VQView(QWidget* parent = nullptr);
    ~VQView() override;

    QVariant data() const;
    void setData(const QVariant& data);

private:
    QVariant data_;
};
