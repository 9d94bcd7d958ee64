#pragma once

#include <QObject>

class QPlainTextEdit;

// The details box of the remind editor: a typed line break becomes a space,
// so the details stay on one line as they are typed.
class DetailsKeyFilter : public QObject {
    Q_OBJECT
public:
    explicit DetailsKeyFilter(QPlainTextEdit* memo);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPlainTextEdit* memo_;
};
