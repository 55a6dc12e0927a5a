#pragma once

#include <QScrollArea>

class QMenu;

namespace kelvane {

class HitRegions;
class Surface;

// ScrollBox1 with Image1: shows the surface at (1, 1) at the screen's resolution, as large as the
// surface's extent, at a zoom of 25 % to 400 %; reports mouse positions in surface pixels and
// opens the context menu on a right click. Over a box that a click opens the cursor is a pointing
// hand; a box whose caption was shortened shows its whole caption as a tooltip. It only paints; it
// draws nothing itself.
class SurfaceWidget : public QScrollArea {
    Q_OBJECT
public:
    static constexpr double MinZoom = 0.25;
    static constexpr double MaxZoom = 4;

    explicit SurfaceWidget(QWidget* parent = nullptr);

    // The surface and its regions shown from now on; until then the widget shows its background.
    void setSurface(const Surface& surface, const HitRegions& regions);
    void setContextMenu(QMenu* menu);
    // Takes the surface's extent and shows the diagram a drawing routine has just drawn, from its
    // top-left corner.
    void refresh();

    double zoom() const;
    // One step of the zoom ladder in or out, or back to 100 %, keeping the centre of the view
    // (or its top or left edge, where the view is scrolled to that edge).
    void zoomIn();
    void zoomOut();
    void resetZoom();
    // Sets the zoom, held within MinZoom..MaxZoom, keeping the surface point under `anchor` (a
    // position in the viewport) where it is.
    void setZoom(double zoom, QPointF anchor);

signals:
    void mouseReleased(Qt::MouseButton button, int x, int y);
    void mouseMoved(int x, int y);

protected:
    // Ctrl+wheel zooms at the mouse; the plain wheel scrolls.
    void wheelEvent(QWheelEvent* event) override;

private:
    void stepZoom(int steps, QPointF anchor);
    QPointF keyAnchor() const;

    class Canvas;
    Canvas* canvas_;
    int wheelRest_ = 0; // wheel turn not yet spent on a zoom step, in eighths of a degree
};

} // namespace kelvane
