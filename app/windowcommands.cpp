/*
 * Builds the main window's commands as form-wide actions, puts most of them into the Functions
 * menu, and runs each one through the configuration's run wrapper against the navigator, history,
 * diagrams or find popup. The find popup gets a reader for the current database, not a ready
 * index, and a node it reports is handed to the navigator's tree click. One application-wide event
 * filter turns the mouse's side buttons into back and forward. It also lets Ctrl+C reach the
 * window's copy where a line edit has no selection, and makes Enter in the history grid press its
 * navigation button. followConfiguration ties the back and forward actions to the current
 * configuration's trail; the constructor calls it once, last.
 */
#include "app/windowcommands.h"

#include "app/currentrecordpage.h"
#include "app/findpopup.h"
#include "app/form1.h"
#include "app/historypage.h"
#include "app/storedtreeview.h"
#include "app/surfacewidget.h"
#include "diagram/diagrams.h"
#include "diagram/surface.h"
#include "navigation/clipboard.h"
#include "navigation/findindex.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

namespace kelvane {

namespace {

// Where the diagram's context menu opens when the keyboard asks for it and the mouse is elsewhere.
constexpr QPoint KeyboardMenuPlace(24, 24);

bool isEnter(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

} // namespace

WindowCommands::WindowCommands(TForm1& form, QMenu& functions)
    : QObject(&form)
    , form_(form) {
    // The lambda reads the index from whichever database the configuration holds when it is
    // called, so resetting the popup is enough to move it to another configuration.
    findPopup_ = new FindPopup([&form] { return FindIndex::read(form.configuration().database()); },
                               form.centralWidget());
    // `num` is the chosen node's number, passed unchanged to TreeView1Click inside run.
    connect(findPopup_, &FindPopup::chosen, this, [this](int num) {
        form_.configuration().run(
            [this, num] { form_.configuration().navigator().TreeView1Click(num); });
    });

    find = addCommand(QStringLiteral("Найти…"), {QKeySequence(Qt::CTRL | Qt::Key_F)},
                      &WindowCommands::openFind);
    back = addCommand(QStringLiteral("Назад"), {QKeySequence(Qt::ALT | Qt::Key_Left)},
                      &WindowCommands::goBack);
    forward = addCommand(QStringLiteral("Вперёд"), {QKeySequence(Qt::ALT | Qt::Key_Right)},
                         &WindowCommands::goForward);
    functions.addAction(find);
    functions.addSeparator();
    functions.addAction(back);
    functions.addAction(forward);

    copyDiagram = addCommand(QStringLiteral("Копировать диаграмму"),
                             {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
                             &WindowCommands::copyDiagramImage);
    functions.addSeparator();
    functions.addAction(copyDiagram);

    SurfaceWidget* diagram = form.Image1;
    // The zoom actions take no handler here because addCommand only connects WindowCommands
    // members; they are wired straight to the SurfaceWidget slots instead. Ctrl+= is a second key
    // for the same step, for keyboards where Plus needs Shift.
    zoomIn = addCommand(
        QStringLiteral("Увеличить"),
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}, nullptr);
    connect(zoomIn, &QAction::triggered, diagram, &SurfaceWidget::zoomIn);
    zoomOut =
        addCommand(QStringLiteral("Уменьшить"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, nullptr);
    connect(zoomOut, &QAction::triggered, diagram, &SurfaceWidget::zoomOut);
    zoomReset =
        addCommand(QStringLiteral("Обычный размер"), {QKeySequence(Qt::CTRL | Qt::Key_0)}, nullptr);
    connect(zoomReset, &QAction::triggered, diagram, &SurfaceWidget::resetZoom);
    functions.addSeparator();
    functions.addAction(zoomIn);
    functions.addAction(zoomOut);
    functions.addAction(zoomReset);

    // copyName and closeWindow get no text and are not added to the menu, so they exist only as
    // window shortcuts.
    copyName = addCommand(QString(), {QKeySequence(Qt::CTRL | Qt::Key_C)},
                          &WindowCommands::copyCurrentName);
    closeWindow = addCommand(QString(), {QKeySequence(Qt::CTRL | Qt::Key_Q)}, nullptr);
    connect(closeWindow, &QAction::triggered, &form, &QWidget::close);

    // Only where the diagram's menu belongs: in the diagram and in the tree, which has none of
    // its own; the text fields keep theirs.
    diagramMenu = new QAction(this);
    // With WidgetWithChildrenShortcut and the action added to Image1 and TreeView1 only, these
    // keys fire only while the focus is inside one of those two.
    diagramMenu->setShortcuts({QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)});
    diagramMenu->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    form.Image1->addAction(diagramMenu);
    form.TreeView1->addAction(diagramMenu);
    connect(diagramMenu, &QAction::triggered, this, &WindowCommands::popDiagramMenu);

    // Installed on the application, the filter sees events for every object; isInForm narrows the
    // mouse and Ctrl+C cases to this window.
    qApp->installEventFilter(this);
    setTabOrder();
    followConfiguration();
}

QAction* WindowCommands::addCommand(const QString& text, const QList<QKeySequence>& keys,
                                    void (WindowCommands::*handler)()) {
    // The form owns the action, and Qt::WindowShortcut makes its keys work wherever the focus is
    // in the window.
    auto* action = new QAction(text, &form_);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    form_.addAction(action);
    if (handler)
        connect(action, &QAction::triggered, this, handler);
    return action;
}

void WindowCommands::followConfiguration() {
    findPopup_->resetIndex();
    BackForward& trail = form_.configuration().history().backForward();
    const auto update = [this, &trail] {
        back->setEnabled(trail.canGoBack());
        forward->setEnabled(trail.canGoForward());
    };
    trail.setOnChange(update);
    // Called once now so the enabled state matches the trail before its first change.
    update();
}

void WindowCommands::openFind() {
    // Like every command here, the work is done inside configuration().run rather than directly.
    form_.configuration().run([this] { findPopup_->open(); });
}

void WindowCommands::goBack() {
    form_.configuration().run([this] { form_.configuration().history().backForward().back(); });
}

void WindowCommands::goForward() {
    form_.configuration().run([this] { form_.configuration().history().backForward().forward(); });
}

void WindowCommands::copyCurrentName() {
    // Ed2 of the current-record page holds the name that is copied.
    form_.configuration().run([this] { SpeedButton1Click(form_.TabSheet2->Ed2->text()); });
}

// The whole extent at 100 %, whatever the zoom shown, at the screen's device resolution.
void WindowCommands::copyDiagramImage() {
    form_.configuration().run([this] {
        const Surface& surface = form_.configuration().diagrams().surface();
        // The image is rendered at Image1's device pixel ratio only; the view's zoom plays no
        // part.
        QApplication::clipboard()->setImage(surface.render(form_.Image1->devicePixelRatioF()));
    });
}

void WindowCommands::popDiagramMenu() {
    QWidget* viewport = form_.Image1->viewport();
    QPoint at = viewport->mapFromGlobal(QCursor::pos());
    // A cursor outside the viewport means the keyboard asked, so the menu opens at
    // KeyboardMenuPlace, 24 pixels in from the viewport's top-left corner.
    if (!viewport->rect().contains(at))
        at = KeyboardMenuPlace;
    form_.PopMen()->popup(viewport->mapToGlobal(at));
}

// Tree, diagram, the lower pages' tabs, then the fields of the current-record page and the history
// grid. The tab of the diagram page is the only one shown and takes no focus.
void WindowCommands::setTabOrder() {
    form_.PageControl1->tabBar()->setFocusPolicy(Qt::NoFocus);
    form_.Image1->setFocusPolicy(Qt::StrongFocus);
    // Without this, Tab would move between the grid's cells instead of leaving the grid.
    form_.TabSheet3->DBGrid4->setTabKeyNavigation(false);
    const QList<QWidget*> order = {form_.TreeView1,         form_.Image1,
                                   form_.PageControl2,      form_.TabSheet2->Ed1,
                                   form_.TabSheet2->Ed2,    form_.TabSheet2->SpeedButton1,
                                   form_.TabSheet3->DBGrid4};
    // Chains neighbouring pairs: the seven widgets give six calls, tree to diagram through to
    // DBGrid4.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

bool WindowCommands::isInForm(const QObject* object) const {
    const auto* widget = qobject_cast<const QWidget*>(object);
    // Non-widgets and widgets in any other top-level window give false.
    return widget && widget->window() == &form_;
}

bool WindowCommands::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
        // Every other button, and any object outside the form, passes through untouched.
        if ((button != Qt::BackButton && button != Qt::ForwardButton) || !isInForm(watched))
            return false;
        // The press is taken too, so that no view moves its selection with these buttons.
        if (event->type() == QEvent::MouseButtonRelease)
            button == Qt::BackButton ? goBack() : goForward();
        return true;
    }
    case QEvent::ShortcutOverride: {
        // A text field claims Ctrl+C even with nothing selected; then the window's copy runs.
        const auto* field = qobject_cast<QLineEdit*>(watched);
        // Returning true keeps the override from reaching the field, so it cannot claim Ctrl+C and
        // copyName's shortcut fires; with text selected the field copies as usual.
        return field && !field->hasSelectedText() && isInForm(field) &&
               static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy);
    }
    case QEvent::KeyPress:
        // Only Enter on DBGrid4 is consumed, pressing the history's ButNav5; every other key and
        // widget passes through.
        if (watched == form_.TabSheet3->DBGrid4 && isEnter(*static_cast<QKeyEvent*>(event))) {
            form_.configuration().run([this] { form_.configuration().history().ButNav5Click(); });
            return true;
        }
        return false;
    default:
        return false;
    }
}

} // namespace kelvane
