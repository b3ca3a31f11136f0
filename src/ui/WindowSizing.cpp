#include "ui/WindowSizing.h"

#include <QEvent>
#include <QLayout>
#include <QWidget>
#include <algorithm>

namespace {

void fitMinimumHeight(QWidget* window)
{
    QLayout* layout = window->layout();
    if (!layout || !layout->hasHeightForWidth())
        return;
    layout->activate();
    const QSize least = layout->totalMinimumSize();
    const int width = std::max(least.width(), window->minimumWidth());
    window->setMinimumHeight(std::max(least.height(), layout->totalHeightForWidth(width)));
}

class MinimumHeightKeeper : public QObject
{
public:
    explicit MinimumHeightKeeper(QWidget* window) : QObject(window) { window->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A layout request reaches this filter before the layout, so the layout is redone here
        // first; at a show the layout is already done.
        if (event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest)
            fitMinimumHeight(static_cast<QWidget*>(watched));
        return false;
    }
};

} // namespace

void keepMinimumHeightForWidth(QWidget* window)
{
    new MinimumHeightKeeper(window);
}
