#pragma once

#include <QScrollArea>

class QMenu;

namespace kelvane {

class Surface;

// ScrollBox1 with Image1: shows the surface at (1, 1) at the screen's resolution, as large as the
// surface's extent, reports mouse positions in surface pixels and opens the context menu on a
// right click. It only paints; it draws nothing itself.
class SurfaceWidget : public QScrollArea {
    Q_OBJECT
public:
    explicit SurfaceWidget(QWidget* parent = nullptr);

    // The surface shown from now on; until there is one the widget shows its background.
    void setSurface(const Surface& surface);
    void setContextMenu(QMenu* menu);
    // Takes the surface's extent and repaints after a drawing routine has changed the surface.
    void refresh();

signals:
    void mouseReleased(Qt::MouseButton button, int x, int y);
    void mouseMoved(int x, int y);

private:
    class Canvas;
    Canvas* canvas_;
};

} // namespace kelvane
