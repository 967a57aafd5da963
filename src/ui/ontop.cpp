#include "ui/ontop.h"

#include <QWidget>
#include <QWindow>

namespace talven {

void setAlwaysOnTop(QWidget *window, bool on)
{
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, on);
    QWindow *handle = window->windowHandle();
    if (handle && window->isVisible()) {
        // QWidget::setWindowFlags would re-create the native window, which
        // flashes and may move it. The window handle changes the layer in
        // place; the widget is only told what its flags now are.
        window->overrideWindowFlags(flags);
        handle->setFlag(Qt::WindowStaysOnTopHint, on);
    } else {
        // Not on screen: the flag takes effect when the window is mapped.
        const QPoint position = window->pos();
        const bool moved = window->testAttribute(Qt::WA_Moved);
        window->setWindowFlags(flags);
        if (moved)
            window->move(position);
    }
}

}  // namespace talven
