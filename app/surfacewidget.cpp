#include "app/surfacewidget.h"

#include "diagram/hitregions.h"
#include "diagram/surface.h"

#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cmath>

namespace kelvane {

namespace {

// The zoom steps of Ctrl+Plus, Ctrl+Minus and the wheel, in percent.
constexpr std::array<int, 16> ZoomLadder = {25,  33,  50,  67,  75,  80,  90,  100,
                                            110, 125, 150, 175, 200, 250, 300, 400};
constexpr int WheelStep = 120; // one notch of a mouse wheel

// The zoom `steps` rungs of the ladder above (or, when negative, below) `zoom`.
double climb(double zoom, int steps) {
    double percent = zoom * 100;
    for (; steps > 0; --steps) {
        const auto* above = std::find_if(ZoomLadder.begin(), ZoomLadder.end(),
                                         [percent](int rung) { return rung > percent + 0.5; });
        percent = above == ZoomLadder.end() ? ZoomLadder.back() : *above;
    }
    for (; steps < 0; ++steps) {
        const auto below = std::find_if(ZoomLadder.rbegin(), ZoomLadder.rend(),
                                        [percent](int rung) { return rung < percent - 0.5; });
        percent = below == ZoomLadder.rend() ? ZoomLadder.front() : *below;
    }
    return percent / 100;
}

} // namespace

// Image1: paints the exposed part of the surface through the surface itself, at the device's
// resolution and the zoom, one surface pixel covering zoom widget pixels from (1, 1) on; it is as
// large as the surface's extent at the zoom.
class SurfaceWidget::Canvas : public QWidget {
public:
    explicit Canvas(SurfaceWidget& owner)
        : owner_(owner) {
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);
        fitSize();
    }

    const Surface* surface = nullptr;
    const HitRegions* regions = nullptr;
    QMenu* menu = nullptr;
    double zoom = 1;

    // The one mapping between the canvas and the surface: the surface point under a point of the
    // canvas, and back.
    QPointF toSurface(QPointF at) const { return (at - QPointF(Offset, Offset)) / zoom; }
    QPointF fromSurface(QPointF at) const { return at * zoom + QPointF(Offset, Offset); }

    // The surface's extent at the zoom.
    void fitSize() {
        const QSize extent =
            surface ? surface->size() : QSize(Surface::MinimumSize, Surface::MinimumSize);
        setFixedSize(static_cast<int>(std::ceil(extent.width() * zoom)) + Offset,
                     static_cast<int>(std::ceil(extent.height() * zoom)) + Offset);
    }

    // The cursor for the mouse where it now is: a diagram drawn or zoomed under a still mouse
    // changes what lies beneath it.
    void followMouse() {
        if (underMouse())
            showCursorAt(pixelAt(mapFromGlobal(QCursor::pos())));
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        const QRect exposed = event->rect();
        painter.fillRect(exposed, palette().window());
        if (!surface)
            return;
        const QRect area =
            QRectF(toSurface(exposed.topLeft()), toSurface(exposed.bottomRight() + QPoint(1, 1)))
                .toAlignedRect() &
            QRect(QPoint(0, 0), surface->size());
        painter.translate(Offset, Offset);
        painter.scale(zoom, zoom);
        surface->paint(painter, area);
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        const QPoint at = pixelAt(event->position());
        emit owner_.mouseReleased(event->button(), at.x(), at.y());
        if (event->button() == Qt::RightButton && menu)
            menu->popup(event->globalPosition().toPoint());
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        const QPoint at = pixelAt(event->position());
        showCursorAt(at);
        emit owner_.mouseMoved(at.x(), at.y());
    }

    bool event(QEvent* event) override {
        if (event->type() != QEvent::ToolTip)
            return QWidget::event(event);
        const auto* help = static_cast<QHelpEvent*>(event);
        const QPoint at = pixelAt(help->pos());
        const auto found = regions ? regions->FindHitRegion(at.x(), at.y()) : std::nullopt;
        if (!found || found->fullCaption.isEmpty()) {
            QToolTip::hideText();
            return true;
        }
        const QRect area = QRectF(fromSurface(found->area.topLeft()),
                                  fromSurface(found->area.bottomRight() + QPoint(1, 1)))
                               .toAlignedRect();
        QToolTip::showText(help->globalPos(), found->fullCaption, this, area);
        return true;
    }

private:
    static constexpr int Offset = 1; // Image1 sits at (1, 1) in the scroll box

    // The surface pixel under a point of the canvas.
    QPoint pixelAt(QPointF at) const {
        const QPointF point = toSurface(at);
        return {static_cast<int>(std::floor(point.x())), static_cast<int>(std::floor(point.y()))};
    }

    void showCursorAt(QPoint at) {
        if (regions && regions->recordAt(at.x(), at.y()))
            setCursor(Qt::PointingHandCursor);
        else
            unsetCursor();
    }

    SurfaceWidget& owner_;
};

SurfaceWidget::SurfaceWidget(QWidget* parent)
    : QScrollArea(parent)
    , canvas_(new Canvas(*this)) {
    setWidget(canvas_);
    setWidgetResizable(false);
}

void SurfaceWidget::setSurface(const Surface& surface, const HitRegions& regions) {
    canvas_->surface = &surface;
    canvas_->regions = &regions;
    refresh();
}

void SurfaceWidget::setContextMenu(QMenu* menu) {
    canvas_->menu = menu;
}

void SurfaceWidget::refresh() {
    canvas_->fitSize();
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    canvas_->update();
    canvas_->followMouse();
}

double SurfaceWidget::zoom() const {
    return canvas_->zoom;
}

void SurfaceWidget::zoomIn() {
    stepZoom(1, keyAnchor());
}

void SurfaceWidget::zoomOut() {
    stepZoom(-1, keyAnchor());
}

void SurfaceWidget::resetZoom() {
    setZoom(1, keyAnchor());
}

void SurfaceWidget::setZoom(double zoom, QPointF anchor) {
    zoom = std::clamp(zoom, MinZoom, MaxZoom);
    if (zoom == canvas_->zoom)
        return;
    const QPointF canvasOrigin = canvas_->pos();
    const QPointF kept = canvas_->toSurface(anchor - canvasOrigin);
    canvas_->zoom = zoom;
    canvas_->fitSize();
    const QPointF scroll = canvas_->fromSurface(kept) - anchor;
    horizontalScrollBar()->setValue(static_cast<int>(std::lround(scroll.x())));
    verticalScrollBar()->setValue(static_cast<int>(std::lround(scroll.y())));
    canvas_->update();
    canvas_->followMouse();
}

void SurfaceWidget::stepZoom(int steps, QPointF anchor) {
    setZoom(climb(canvas_->zoom, steps), anchor);
}

// A diagram starts at the top-left corner: a view scrolled to its top or left edge stays there.
QPointF SurfaceWidget::keyAnchor() const {
    const QPointF centre = QRectF(viewport()->rect()).center();
    return {horizontalScrollBar()->value() == 0 ? 0 : centre.x(),
            verticalScrollBar()->value() == 0 ? 0 : centre.y()};
}

void SurfaceWidget::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        wheelRest_ = 0;
        QScrollArea::wheelEvent(event);
        return;
    }
    wheelRest_ += event->angleDelta().y();
    const int steps = wheelRest_ / WheelStep;
    wheelRest_ -= steps * WheelStep;
    if (steps != 0)
        stepZoom(steps, event->position());
    event->accept();
}

} // namespace kelvane
