#pragma once

#include <QObject>

#include <functional>

class QLabel;

// Labels that stand beside a check box or a radio button and act for it when
// clicked (the boxes carry no text of their own, so that the colour scheme
// can colour the labels).
class LabelClick : public QObject {
    Q_OBJECT
public:
    static void Connect(QLabel* label, std::function<void()> action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    LabelClick(QLabel* label, std::function<void()> action);

    std::function<void()> action_;
};
