#include "editors/ui/compact_cell_style.h"

CompactCellStyle::CompactCellStyle(QObject* parent)
    : QProxyStyle()
{
    setParent(parent);
}

int CompactCellStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    // An item view's text margin is this metric plus one.
    if (metric == PM_FocusFrameHMargin)
        return 0;
    return QProxyStyle::pixelMetric(metric, option, widget);
}
