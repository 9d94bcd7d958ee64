#pragma once

#include <QProxyStyle>

// The item grids' columns are as narrow as their texts: a date with its
// weekday fills its 96 pixels. Cells keep one pixel of margin instead of the
// style's usual few, so the texts show whole.
class CompactCellStyle : public QProxyStyle {
    Q_OBJECT
public:
    explicit CompactCellStyle(QObject* parent);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};
