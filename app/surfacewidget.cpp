#include "app/surfacewidget.h"

#include "diagram/surface.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace kelvane {

// Image1: paints the exposed part of the surface through the surface itself, at the device's
// resolution, and is as large as the surface's extent.
class SurfaceWidget::Canvas : public QWidget {
public:
    explicit Canvas(SurfaceWidget& owner)
        : owner_(owner) {
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);
        fitExtent();
    }

    const Surface* surface = nullptr;
    QMenu* menu = nullptr;

    void fitExtent() {
        const QSize extent =
            surface ? surface->size() : QSize(Surface::MinimumSize, Surface::MinimumSize);
        setFixedSize(extent + QSize(Offset, Offset));
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        const QRect exposed = event->rect();
        painter.fillRect(exposed, palette().window());
        if (!surface)
            return;
        const QRect area = toSurface(exposed) & QRect(QPoint(0, 0), surface->size());
        painter.translate(Offset, Offset);
        surface->paint(painter, area);
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        const QPoint at = toSurface(event->position());
        emit owner_.mouseReleased(event->button(), at.x(), at.y());
        if (event->button() == Qt::RightButton && menu)
            menu->popup(event->globalPosition().toPoint());
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        const QPoint at = toSurface(event->position());
        emit owner_.mouseMoved(at.x(), at.y());
    }

private:
    static constexpr int Offset = 1; // Image1 sits at (1, 1) in the scroll box

    // The one mapping between canvas and surface pixels.
    static QPoint toSurface(QPointF at) { return at.toPoint() - QPoint(Offset, Offset); }
    static QRect toSurface(const QRect& rect) { return rect.translated(-Offset, -Offset); }

    SurfaceWidget& owner_;
};

SurfaceWidget::SurfaceWidget(QWidget* parent)
    : QScrollArea(parent)
    , canvas_(new Canvas(*this)) {
    setWidget(canvas_);
    setWidgetResizable(false);
}

void SurfaceWidget::setSurface(const Surface& surface) {
    canvas_->surface = &surface;
    refresh();
}

void SurfaceWidget::setContextMenu(QMenu* menu) {
    canvas_->menu = menu;
}

void SurfaceWidget::refresh() {
    canvas_->fitExtent();
    canvas_->update();
}

} // namespace kelvane
