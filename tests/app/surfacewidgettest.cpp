/*
 * Tests SurfaceWidget, the scrolling and zooming view of the diagram drawn for the node chosen in
 * the tree (Image1 of the main window). It covers keys, Ctrl+wheel and setZoom within 25 to 400
 * percent, which point stays put while zooming, and the scroll reset for each new diagram. It also
 * covers tooltips, the hand pointer and copying to the clipboard. The fixture writes an extended
 * configuration, shows the window until it is exposed, and opens node 4's class diagram. Its
 * helpers convert between surface, canvas and viewport points using the zoom and Image1's offset
 * of (1, 1). Key presses go to TreeView1, and the zoom and copy keys work from there.
 */
#include "app/surfacewidget.h"

#include "app/form1.h"
#include "app/palettepage.h"
#include "app/storedtreeview.h"
#include "app/windowcommands.h"
#include "diagram/diagrams.h"
#include "diagram/surface.h"
#include "store/konfigcolumns.h"
#include "tests/app/appfixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace kelvane;
using namespace kelvane::test;

namespace {

// Too wide for its box, so its caption is shortened and only its tooltip shows this whole name.
const QString LongName =
    QStringLiteral("СправочникСОченьДлиннымИменемКотороеНеПомещаетсяВПрямоугольник");

// The small configuration with a module and an attribute group on Товары, a catalog whose name is
// too wide for its box and one whose 150 attributes reach below 3000 pixels: Справочники (num 4)
// > Товары (5) > Реквизиты (6) > Артикул (7); Склады (8); the wide one (9); Большой (10).
builder::Configuration configuration() {
    builder::Configuration result = smallConfiguration();
    builder::Node& catalogs = result.root.children[1];
    builder::Node& goods = catalogs.children[0];
    builder::Node attributes;
    attributes.name = QStringLiteral("Реквизиты");
    attributes.children.resize(1);
    attributes.children[0].name = QStringLiteral("Артикул");
    // attributes is copied here, and again into large below, so each catalog gets its own
    // Реквизиты.
    goods.children.push_back(attributes);
    goods.procedures = {{QStringLiteral("ПриЗаписи"), QStringLiteral("Процедура")}};
    builder::Node wide;
    wide.name = LongName;
    catalogs.children.push_back(wide);
    builder::Node large;
    large.name = QStringLiteral("Большой");
    large.children.push_back(attributes);
    // resize keeps the copied Артикул as the first of 150, and the loop renames it Реквизит1 along
    // with the rest.
    large.children[0].children.resize(150);
    for (int i = 0; i < 150; ++i)
        large.children[0].children[static_cast<std::size_t>(i)].name =
            QStringLiteral("Реквизит%1").arg(i + 1);
    catalogs.children.push_back(large);
    return result;
}

// The class diagram of Справочники: its objects' boxes at x 60, y 80, 108 and 136, 250 wide.
constexpr QPoint Goods(60, 80);
constexpr QPoint Stores(60, 108);
constexpr QPoint Wide(60, 136);
// Added to a box's corner, this gives a point 125 across, half the 250-pixel width, and 10 down,
// inside the box.
constexpr QPoint BoxMiddle(125, 10);

class SurfaceWidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir.writeBaza(configuration());
        form = std::make_unique<TForm1>(errors);
        form->resize(1200, 900);
        form->show();
        // Points and sizes are only meaningful once the window is exposed; any start message fails
        // the fixture.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        ASSERT_TRUE(errors.messages.isEmpty()) << errors.messages.join('\n').toStdString();
        diagram = form->Image1;
        canvas = diagram->widget();
        // Node 4 is Справочники, whose class diagram the box positions above describe.
        show(4);
    }

    QString currentName() { return form->configuration().ADOTable1().fieldAsText(konfig::Name); }
    void show(int num) {
        // TreeView1Click takes the num listed for configuration(), not a row of the view.
        form->configuration().run([&] { form->configuration().navigator().TreeView1Click(num); });
    }
    // Where a surface point lies on the canvas: Image1 sits at (1, 1) and is scaled by the zoom.
    QPoint onCanvas(QPointF surface) const {
        // For example, at zoom 2 Stores (60, 108) lands on canvas point (121, 217).
        return (surface * diagram->zoom() + QPointF(1, 1)).toPoint();
    }
    // The surface point under a point of the viewport.
    QPointF underViewport(QPointF at) const {
        // The canvas's position turns negative as the view scrolls. At zoom 1, scrolled to (300,
        // 200), viewport point (150, 100) gives surface point (449, 299).
        return (at - QPointF(canvas->pos()) - QPointF(1, 1)) / diagram->zoom();
    }
    void scrollTo(int x, int y) {
        diagram->horizontalScrollBar()->setValue(x);
        diagram->verticalScrollBar()->setValue(y);
    }
    QPoint scroll() const {
        return {diagram->horizontalScrollBar()->value(), diagram->verticalScrollBar()->value()};
    }
    // Maps the canvas point into viewport coordinates, so anything scrolled out of the view fails.
    void expectVisible(QPoint canvasPoint) {
        ASSERT_TRUE(
            diagram->viewport()->rect().contains(canvas->mapTo(diagram->viewport(), canvasPoint)))
            << canvasPoint.x() << "," << canvasPoint.y();
    }
    void press(int key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(form->TreeView1, static_cast<Qt::Key>(key), modifiers);
    }
    // The viewport receives the wheel as the canvas passes it on.
    void wheel(QPointF viewportPoint, int delta) {
        QWidget* viewport = diagram->viewport();
        // Ctrl is held and the delta is vertical; 120 is one notch.
        QWheelEvent event(viewportPoint, viewport->mapToGlobal(viewportPoint), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(viewport, &event);
    }
    QString tooltipAt(QPointF surface) {
        const QPoint at = onCanvas(surface);
        // The help event is handled synchronously; an empty string means no tooltip is showing.
        QHelpEvent help(QEvent::ToolTip, at, canvas->mapToGlobal(at));
        QApplication::sendEvent(canvas, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
    Qt::CursorShape cursorAt(QPointF surface) {
        // Moving the mouse updates the canvas cursor for the box under it.
        QTest::mouseMove(canvas, onCanvas(surface));
        return canvas->cursor().shape();
    }

    WorkingDirectory dir;
    ErrorRecorder errors;
    std::unique_ptr<TForm1> form;
    SurfaceWidget* diagram = nullptr;
    QWidget* canvas = nullptr;
};

TEST_F(SurfaceWidgetTest, ClicksMovesAndTheMenuReachTheSameBoxesAt200Percent) {
    diagram->setZoom(2, QPointF());
    scrollTo(100, 150);
    // At zoom 2, scrolled to (100, 150), Stores lands on canvas (121, 217), which must still be
    // inside the viewport.
    const QPoint stores = onCanvas(Stores);
    expectVisible(stores);

    QTest::mouseMove(canvas, stores);
    EXPECT_EQ(form->Tab3->Label1->text(), QStringLiteral("60"));
    EXPECT_EQ(form->Tab3->Label2->text(), QStringLiteral("108"));
    // One canvas pixel left of the box's left edge is half a surface pixel outside it, so
    // Справочники stays current.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, stores - QPoint(1, 0));
    EXPECT_EQ(currentName(), QStringLiteral("Справочники")) << "half a surface pixel left of it";
    // A right click opens the popup menu without changing the current node.
    QTest::mouseClick(canvas, Qt::RightButton, {}, stores);
    EXPECT_TRUE(form->PopMen()->isVisible());
    form->PopMen()->close();
    EXPECT_EQ(currentName(), QStringLiteral("Справочники"));
    QTest::mouseClick(canvas, Qt::LeftButton, {}, stores);
    EXPECT_EQ(currentName(), QStringLiteral("Склады"));
    EXPECT_EQ(diagram->zoom(), 2) << "the zoom stays for the next diagram";
}

TEST_F(SurfaceWidgetTest, KeysStepTheZoomAndCtrl0ReturnsTo100Percent) {
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        double zoom;
    } steps[] = {{Qt::Key_Plus, Qt::ControlModifier, 1.1},
                 {Qt::Key_Equal, Qt::ControlModifier, 1.25},
                 {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 1.5},
                 {Qt::Key_Minus, Qt::ControlModifier, 1.25},
                 {Qt::Key_0, Qt::ControlModifier, 1}};
    for (const auto& step : steps) {
        // The steps run 1, 1.1, 1.25, 1.5. Ctrl+= and keypad Ctrl+plus step up like Ctrl+plus, and
        // Ctrl+0 returns to 1 from any zoom.
        press(step.key, step.modifiers);
        EXPECT_DOUBLE_EQ(diagram->zoom(), step.zoom)
            << QKeySequence(step.key).toString().toStdString();
    }
    // The canvas is the zoomed minimum extent plus one pixel.
    EXPECT_EQ(canvas->size(), QSize(Surface::MinimumSize + 1, Surface::MinimumSize + 1));
    press(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(canvas->size(), QSize(2701, 2701));
}

TEST_F(SurfaceWidgetTest, TheZoomStaysWithin25And400Percent) {
    const struct {
        double from;
        int steps; // 0: set `from` itself
        double zoom;
    } cases[] = {{10, 0, 4}, {0.01, 0, 0.25},  {4, 1, 4},        {3, 1, 4},
                 {3, 5, 4},  {0.25, -1, 0.25}, {0.33, -1, 0.25}, {0.3, -3, 0.25}};
    for (const auto& c : cases) {
        diagram->setZoom(c.from, QPointF());
        for (int i = 0; i < c.steps; ++i)
            diagram->zoomIn();
        for (int i = 0; i > c.steps; --i)
            diagram->zoomOut();
        EXPECT_DOUBLE_EQ(diagram->zoom(), c.zoom) << c.from << " by " << c.steps;
    }
    diagram->setZoom(3, QPointF());
    // Five notches from 3 stop at the 400 percent limit, and the canvas width follows as four
    // times MinimumSize plus one.
    wheel(QPointF(10, 10), 5 * 120);
    EXPECT_EQ(diagram->zoom(), 4);
    EXPECT_EQ(canvas->width(), 4 * Surface::MinimumSize + 1);
}

TEST_F(SurfaceWidgetTest, CtrlWheelKeepsThePointUnderTheMouse) {
    scrollTo(300, 200);
    const QPointF mouse(150, 100);
    const struct {
        int delta;
        double zoom;
    } turns[] = {{120, 1.1}, {240, 1.5}, {-120, 1.25}, {60, 1.25}, {60, 1.5}, {-360, 1}};
    for (const auto& turn : turns) {
        const QPointF before = underViewport(mouse);
        wheel(mouse, turn.delta);
        EXPECT_DOUBLE_EQ(diagram->zoom(), turn.zoom) << turn.delta;
        const QPointF after = underViewport(mouse);
        // The tolerance is one canvas pixel, expressed in surface units.
        EXPECT_NEAR(after.x(), before.x(), 1 / diagram->zoom()) << turn.delta;
        EXPECT_NEAR(after.y(), before.y(), 1 / diagram->zoom()) << turn.delta;
    }
    // The last turn returns to 100 percent, which brings the scroll bars back to where they
    // started.
    EXPECT_EQ(scroll(), QPoint(300, 200));
}

// The middle of the view stays, but a view at its top or left edge stays at that edge.
TEST_F(SurfaceWidgetTest, KeyboardZoomKeepsTheMiddleOrTheEdgeOfTheView) {
    const QPointF middle = QRectF(diagram->viewport()->rect()).center();
    const struct {
        QPoint scroll;
        QPointF kept; // in the viewport
    } cases[] = {{{800, 600}, middle}, {{0, 0}, {0, 0}}, {{0, 600}, {0, middle.y()}}};
    for (const auto& c : cases) {
        diagram->resetZoom();
        scrollTo(c.scroll.x(), c.scroll.y());
        const QPointF before = underViewport(c.kept);
        for (const int key :
             {Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Minus, Qt::Key_0, Qt::Key_Minus}) {
            press(key, Qt::ControlModifier);
            EXPECT_NEAR(underViewport(c.kept).x(), before.x(), 1) << c.scroll.x() << " " << key;
            EXPECT_NEAR(underViewport(c.kept).y(), before.y(), 1) << c.scroll.y() << " " << key;
        }
    }
}

TEST_F(SurfaceWidgetTest, EveryNewDiagramIsShownFromItsTopLeftCorner) {
    for (const double zoom : {1.0, 2.0}) {
        diagram->setZoom(zoom, QPointF());
        scrollTo(500, 700);
        ASSERT_EQ(scroll(), QPoint(500, 700));
        // Node 5 shows Товары's diagram, which must start scrolled to (0, 0).
        show(5);
        EXPECT_EQ(scroll(), QPoint(0, 0)) << zoom;
        scrollTo(500, 700);
        // Alt+Left goes back to Справочники, and that diagram too starts from its corner.
        press(Qt::Key_Left, Qt::AltModifier);
        EXPECT_EQ(currentName(), QStringLiteral("Справочники"));
        EXPECT_EQ(scroll(), QPoint(0, 0)) << "back, at " << zoom;
    }
    scrollTo(500, 700);
    // Reopening the same file counts as another configuration and resets the scroll as well.
    ASSERT_TRUE(form->openConfiguration(QDir::current().filePath(QStringLiteral("Baza.mdb"))));
    EXPECT_EQ(scroll(), QPoint(0, 0)) << "another configuration opened";
}

TEST_F(SurfaceWidgetTest, OnlyAShortenedCaptionShowsItsWholeNameAsTooltip) {
    for (const double zoom : {1.0, 2.0}) {
        diagram->setZoom(zoom, QPointF());
        EXPECT_EQ(tooltipAt(Stores + BoxMiddle), QString()) << zoom;
        // (100, 60) lies above the boxes, in the header, where no tooltip appears.
        EXPECT_EQ(tooltipAt(QPointF(100, 60)), QString()) << "the header, at " << zoom;
        EXPECT_EQ(tooltipAt(QPointF(500, 500)), QString()) << zoom;
        EXPECT_EQ(tooltipAt(Wide + BoxMiddle), LongName) << zoom;
        // Hiding the tooltip and waiting before the next pass keeps that pass's first query from
        // seeing this pass's tooltip.
        QToolTip::hideText();
        QTest::qWait(400);
    }
}

TEST_F(SurfaceWidgetTest, ThePointerIsAHandOverBoxesThatAClickOpens) {
    diagram->setZoom(2, QPointF());
    const struct {
        QPointF at;
        Qt::CursorShape shape;
    } classCases[] = {{Goods + BoxMiddle, Qt::PointingHandCursor},
                      {Goods - QPoint(1, 1), Qt::ArrowCursor},
                      {QPointF(60, 250), Qt::ArrowCursor},
                      {QPointF(100, 60), Qt::PointingHandCursor}};
    for (const auto& c : classCases)
        EXPECT_EQ(cursorAt(c.at), c.shape) << c.at.x() << "," << c.at.y();

    // Товары: the group Реквизиты at (60, 80), its list box Артикул at (80, 110), the module's
    // procedure at (380, 110), which a click does not follow.
    diagram->setZoom(1, QPointF());
    // Node 5 is Товары, whose object diagram the comment above lays out.
    show(5);
    const struct {
        QPointF at;
        Qt::CursorShape shape;
    } objectCases[] = {{QPointF(150, 90), Qt::PointingHandCursor},
                       {QPointF(150, 120), Qt::PointingHandCursor},
                       {QPointF(480, 120), Qt::ArrowCursor}};
    for (const auto& c : objectCases)
        EXPECT_EQ(cursorAt(c.at), c.shape) << c.at.x() << "," << c.at.y();
}

TEST_F(SurfaceWidgetTest, CopyDiagramPutsTheWholeExtentOnTheClipboardAt100Percent) {
    const Surface& surface = form->configuration().diagrams().surface();
    diagram->setZoom(2, QPointF());
    show(10);
    // Большой's 150 attributes make the surface taller than 4000 pixels.
    ASSERT_GT(surface.size().height(), 4000);
    // At zoom 2 the canvas is twice the surface plus one pixel.
    EXPECT_EQ(canvas->size(), surface.size() * 2 + QSize(1, 1)) << "the zoomed extent";

    QApplication::clipboard()->clear();
    // Ctrl+Shift+C copies the whole surface at 100 percent even though the view is at 200 percent.
    press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QImage copied = QApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), surface.size());
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32),
              surface.render().convertToFormat(QImage::Format_RGB32));
    // Only the image goes on the clipboard, with no text alongside.
    EXPECT_EQ(QApplication::clipboard()->text(), QString()) << "the picture alone";
}

} // namespace
