/*
 * Builds the main window and routes the user's actions into the configuration that is currently
 * open. The constructor lays out the tree, the diagram surface, the tab pages, the menu, the
 * toolbars and the status bar. It then makes an OpenedConfiguration that opens its file either at
 * once or after the first paint. adopt rewires the surface, the history buttons and the grid
 * models each time a configuration takes over. Opening another file builds the new configuration
 * against a deferred tree and a headless view, then adopts it and replays it onto the window. A
 * busy cursor is held from construction until the first start.
 */
#include "app/form1.h"

#include "app/aboutbox.h"
#include "app/busycursor.h"
#include "app/currentrecordpage.h"
#include "app/databasefiledialog.h"
#include "app/designfont.h"
#include "app/historypage.h"
#include "app/mainmenu.h"
#include "app/models/gridlayouts.h"
#include "app/models/memtablemodel.h"
#include "app/models/resultsetmodel.h"
#include "app/palettepage.h"
#include "app/popmen.h"
#include "app/storedtreemodel.h"
#include "app/storedtreeview.h"
#include "app/surfacewidget.h"
#include "app/tablepage.h"
#include "app/toolbars.h"
#include "app/treeview1target.h"
#include "app/windowcommands.h"
#include "diagram/artwork.h"
#include "diagram/diagrams.h"
#include "diagram/hitregions.h"
#include "diagram/surfaceclicks.h"
#include "navigation/clipboard.h"
#include "navigation/errorsink.h"
#include "navigation/headlessview.h"
#include "navigation/popmenentries.h"
#include "navigation/toolbarbuttons.h"
#include "store/treetext/deferredtreeview.h"
#include "store/treetext/loadtree.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

namespace kelvane {

namespace {

// Shows the model in the grid with the columns' widths and a title row of one text line.
void attach(QTableView* grid, QAbstractItemModel* model, const std::vector<GridColumn>& columns) {
    // The view makes a selection model for every model it is given and leaves the old one.
    QItemSelectionModel* previous = grid->selectionModel();
    // setModel makes a new selection model and leaves the old one, so the old one is deleted only
    // after the switch.
    grid->setModel(model);
    delete previous;
    QHeaderView* header = grid->horizontalHeader();
    // The header is one text line plus 6 pixels high. Each listed column gets its width, and any
    // further model columns keep their default widths.
    header->setMinimumHeight(grid->fontMetrics().height() + 6);
    for (int column = 0; column < static_cast<int>(columns.size()); ++column)
        header->resizeSection(column, columns[static_cast<std::size_t>(column)].width);
}

} // namespace

TForm1::TForm1(ErrorSink& sink, const QString& databasePath, Opening opening, QWidget* parent)
    : QMainWindow(parent)
    , sink_(sink)
    , chooseFile_(chooseDatabaseFile) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Kelvane 1С: Предприятие 8.1"));
    setWindowIcon(artwork::programIcon());
    setFont(designFont());
    resize(950, 587);

    // Made once here and reused by every N5Click.
    aboutBox_ = new TAboutBox(this);
    // N3 replaces the configuration, so it does not run inside a handler of the one shown.
    const MainMenu menu = addMainMenu(
        *this, [this] { N3Click(); }, [this] { run([this] { N5Click(); }); });
    // Handlers read configuration_ when the click happens, so they act on whichever configuration
    // has been adopted by then.
    addToolbars(*this, [this](const ToolbarButton& button) {
        run([this, &button] { configuration_->jumps().press(button); });
    });
    buildStatusBar();

    auto* panel1 = new QWidget(this);
    panel1->setObjectName(QStringLiteral("Panel1"));
    auto* fill = new QVBoxLayout(panel1);
    fill->setContentsMargins(0, 0, 0, 0);
    Splitter1 = new QSplitter(Qt::Horizontal, panel1);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setChildrenCollapsible(false);
    Splitter1->addWidget(buildTreePanel());
    PageControl1 = new QTabWidget(Splitter1);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setIconSize(QSize(16, 16));
    PageControl1->addTab(buildDataPage(), QStringLiteral("Данные"));
    Tab2 = new TablePage(PageControl1);
    PageControl1->addTab(Tab2, artwork::imageList1(1), QStringLiteral("Таблица"));
    Tab3 = new PalettePage(PageControl1);
    PageControl1->addTab(Tab3, artwork::imageList1(2), QStringLiteral("Tab3"));
    Splitter1->addWidget(PageControl1);
    Splitter1->setStretchFactor(0, 0);
    Splitter1->setStretchFactor(1, 1);
    // 185 + 765 = 950, the window's width; only the tab side grows with the window.
    Splitter1->setSizes({185, 765});
    fill->addWidget(Splitter1);
    setCentralWidget(panel1);

    wireHandlers();
    // Loading goes on until the first show has started the configuration.
    loading_ = std::make_unique<BusyCursor>();
    auto configuration = std::make_unique<OpenedConfiguration>(*this, sink_);
    // WhileBuilt opens the file inside the constructor. Otherwise the path waits in pendingPath_
    // until paintEvent, so the empty window appears first.
    if (opening == Opening::WhileBuilt)
        configuration->open(databasePath);
    else
        pendingPath_ = databasePath;
    adopt(std::move(configuration));
    // Created after the first adopt, so that adopt skips followConfiguration for this
    // configuration.
    commands_ = new WindowCommands(*this, *menu.functions);
}

// The grid models watch tables of the configuration: they go first, while those tables exist.
TForm1::~TForm1() {
    // Members such as configuration_ are destroyed only after this body, so the models are already
    // gone when their tables go.
    delete gridModels_;
}

QWidget* TForm1::buildTreePanel() {
    auto* panel2 = new QWidget;
    panel2->setObjectName(QStringLiteral("Panel2"));
    auto* fill = new QVBoxLayout(panel2);
    fill->setContentsMargins(0, 0, 0, 0);
    TreeView1 = new StoredTreeView(panel2);
    fill->addWidget(TreeView1);
    // Together with the splitter's non-collapsible children, this keeps the tree at least 60
    // pixels wide.
    panel2->setMinimumWidth(60);
    return panel2;
}

QWidget* TForm1::buildDataPage() {
    auto* tab1 = new QWidget;
    tab1->setObjectName(QStringLiteral("Tab1"));
    auto* fill = new QVBoxLayout(tab1);
    fill->setContentsMargins(0, 0, 0, 0);
    Splitter2 = new QSplitter(Qt::Vertical, tab1);
    Splitter2->setObjectName(QStringLiteral("Splitter2"));
    Splitter2->setChildrenCollapsible(false);
    Splitter2->setHandleWidth(3);
    Image1 = new SurfaceWidget(Splitter2);
    Image1->setObjectName(QStringLiteral("ScrollBox1"));
    Splitter2->addWidget(Image1);

    PageControl2 = new QTabWidget(Splitter2);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    PageControl2->setIconSize(QSize(16, 16));
    TabSheet2 = new CurrentRecordPage(PageControl2);
    PageControl2->addTab(TabSheet2, artwork::imageList1(94), QStringLiteral("Текущие данные"));
    TabSheet3 = new HistoryPage(PageControl2);
    PageControl2->addTab(TabSheet3, artwork::imageList1(95), QStringLiteral("История навигации"));
    // The history tab is shown first, even though it was added second.
    PageControl2->setCurrentWidget(TabSheet3);
    PageControl2->setMinimumHeight(60);
    Splitter2->addWidget(PageControl2);
    Splitter2->setStretchFactor(0, 1);
    Splitter2->setStretchFactor(1, 0);
    Splitter2->setSizes({320, 133});
    fill->addWidget(Splitter2);
    return tab1;
}

void TForm1::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(true);
    // Four sunken empty panels of fixed width; nothing in this file writes to them.
    for (int width : {100, 70, 70, 50}) {
        auto* panel = new QLabel(bar);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setFixedWidth(width);
        bar->addWidget(panel);
    }
}

void TForm1::wireHandlers() {
    connect(TreeView1, &StoredTreeView::nodeClicked, this, [this] {
        run([this] {
            // The selected node is read inside run, at the time of the click.
            configuration_->navigator().TreeView1Click(TreeView1->selectedAbsoluteIndex());
        });
    });

    popMen_ = createPopMen(this, [this](const PopMenEntry& entry) {
        run([this, &entry] { configuration_->jumps().choose(entry); });
    });
    Image1->setContextMenu(popMen_);
    connect(Image1, &SurfaceWidget::mouseReleased, this,
            [this](Qt::MouseButton button, int x, int y) {
                run([this, button, x, y] {
                    configuration_->diagrams().clicks().Image1MouseUp(button, x, y);
                });
            });
    connect(Image1, &SurfaceWidget::mouseMoved, this, [this](int x, int y) {
        run([this, x, y] {
            SurfaceClicks& clicks = configuration_->diagrams().clicks();
            clicks.Image1MouseMove(x, y);
            Tab3->Label1->setText(clicks.label1());
            Tab3->Label2->setText(clicks.label2());
        });
    });

    connect(TabSheet2->SpeedButton1, &QPushButton::clicked, this,
            [this] { run([this] { SpeedButton1Click(TabSheet2->Ed2->text()); }); });

    // Button number n maps to entry n - 1, so buttons 1 to 5 call ButNav1Click to ButNav5Click.
    // Each member pointer is captured by value and applied to the configuration that is current at
    // click time.
    const std::array<void (History::*)(), 5> handlers = {
        &History::ButNav1Click, &History::ButNav2Click, &History::ButNav3Click,
        &History::ButNav4Click, &History::ButNav5Click};
    for (int number = 1; number <= 5; ++number) {
        const auto handler = handlers[static_cast<std::size_t>(number - 1)];
        connect(TabSheet3->butNav(number), &QPushButton::clicked, this, [this, handler] {
            run([this, handler] { (configuration_->history().*handler)(); });
        });
    }

    connect(Tab2->Button1, &QPushButton::clicked, this,
            [this] { run([this] { configuration_->sections().LoadRazdel(); }); });
}

void TForm1::adopt(std::unique_ptr<OpenedConfiguration> configuration) {
    // The previous configuration stays alive until this function returns, while the new one is
    // wired and wireGrids deletes the old models that watched its tables.
    const std::unique_ptr<OpenedConfiguration> previous =
        std::exchange(configuration_, std::move(configuration));
    configuration_->setOnDrawn([this] { Image1->refresh(); });
    Image1->setSurface(configuration_->diagrams().surface(),
                       configuration_->diagrams().hitRegions());
    // Only buttons 2 to 5 follow the states; button 1 is left as it is.
    configuration_->history().setOnButtonStates([this](const NavButtonStates& states) {
        TabSheet3->butNav(2)->setEnabled(states.ButNav2);
        TabSheet3->butNav(3)->setEnabled(states.ButNav3);
        TabSheet3->butNav(4)->setEnabled(states.ButNav4);
        TabSheet3->butNav(5)->setEnabled(states.ButNav5);
    });
    wireGrids(*configuration_);
    if (commands_)
        commands_->followConfiguration();
}

// The old models go first: each one, when deleted, stops listening to its table, which may be a
// table the new models watch.
void TForm1::wireGrids(OpenedConfiguration& configuration) {
    delete std::exchange(gridModels_, nullptr);
    // One parent holds all four models, so a single delete removes them together.
    auto* models = new QObject(this);
    memNavigModel_ =
        new MemTableModel(configuration.history().MemNavig(), dbGrid4Columns(), models);
    attach(TabSheet3->DBGrid4, memNavigModel_, dbGrid4Columns());
    followHistorySelection();

    auto* konfig = new ResultSetModel(dbGrid1Columns(), models);
    const KonfigTable& adoTable1 = configuration.ADOTable1();
    // A closed table leaves the model empty. An open one is read on demand in blocks of
    // TableCursor::BlockRows, starting at the requested row, from a table owned by the
    // configuration.
    if (adoTable1.isOpen())
        konfig->setRows(adoTable1.recordCount(), TableCursor::BlockRows,
                        [&adoTable1](int first) { return adoTable1.rowsFrom(first); });
    attach(Tab2->DBGrid1, konfig, dbGrid1Columns());

    auto* razdel =
        new MemTableModel(configuration.sections().MemRazdel(), dbGrid2Columns(), models);
    attach(Tab2->DBGrid2, razdel, dbGrid2Columns());

    auto* kordinat = new MemTableModel(configuration.diagrams().hitRegions().MemKordinat(),
                                       dbGrid3Columns(), models);
    attach(Tab3->DBGrid3, kordinat, dbGrid3Columns());

    // Published only after every model exists.
    gridModels_ = models;
}

// DBGrid4 highlights the current row of MemNavig; a row chosen in the grid becomes current.
void TForm1::followHistorySelection() {
    QTableView* grid = TabSheet3->DBGrid4;
    const auto showCurrent = [grid](int row) {
        // A negative row means no current row, so the selection is cleared.
        if (row < 0) {
            grid->clearSelection();
            return;
        }
        // A row just added is not laid out yet; without this the grid scrolls it only half in.
        grid->doItemsLayout();
        if (grid->currentIndex().row() != row || !grid->selectionModel()->hasSelection())
            grid->selectRow(row);
        grid->scrollTo(grid->model()->index(row, 0));
    };
    connect(memNavigModel_, &MemTableModel::currentRowChanged, grid, showCurrent);
    // The check against currentRow stops the echo: when showCurrent selects the model's current
    // row, this handler sees that same row and does nothing.
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid() && current.row() != memNavigModel_->currentRow())
                    run([this, row = current.row()] { memNavigModel_->setCurrentRow(row); });
            });
    // Applies the current row at once, because the signal reports only later changes.
    showCurrent(memNavigModel_->currentRow());
}

void TForm1::N3Click() {
    // The file dialog starts in the folder of the database that is currently open.
    const QString folder = QFileInfo(configuration_->database().path()).absolutePath();
    const QString path = chooseFile_(this, folder);
    if (!path.isEmpty())
        openConfiguration(path);
}

bool TForm1::openConfiguration(const QString& path) {
    // The new configuration renders into a HeadlessView over a DeferredTreeView, so a failed open
    // or start returns false and leaves the window and the old configuration untouched.
    const BusyCursor busy;
    const TreeView1Target window(*TreeView1);
    DeferredTreeView tree(window);
    HeadlessView stage(tree);
    auto configuration = std::make_unique<OpenedConfiguration>(stage, sink_);
    if (!configuration->open(path))
        return false;
    if (!configuration->start([&tree](Cursor& tbstructura) { LoadTree(tbstructura, tree); }))
        return false;

    configuration->showIn(*this);
    adopt(std::move(configuration));
    // started_ is set and the pending path is dropped, so that a first-paint open cannot run over
    // this configuration later.
    started_ = true;
    pendingPath_.clear();
    // The tree recorded during start is applied to the real view, and the stage's recorded output
    // is replayed on the window, inside runHandler with sink_.
    return runHandler(sink_, [&] {
        TreeView1->restoreLook();
        TreeView1Target target(*TreeView1);
        tree.applyTo(target);
        stage.replayOn(*this);
    });
}

void TForm1::N5Click() {
    aboutBox_->open();
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Only the first show centres the window and starts the configuration. When a path is pending,
    // the start waits for openAfterFirstPaint.
    if (shown_)
        return;
    shown_ = true;
    centreOnScreen();
    if (pendingPath_.isEmpty())
        startConfiguration();
}

// The first paint has put the empty window on screen: the file is read once that paint is over.
void TForm1::paintEvent(QPaintEvent* event) {
    QMainWindow::paintEvent(event);
    // openScheduled_ keeps repeated paints from queueing the open twice, and the zero-delay timer
    // runs it only after this paint has returned.
    if (!pendingPath_.isEmpty() && !openScheduled_) {
        openScheduled_ = true;
        QTimer::singleShot(0, this, [this] { openAfterFirstPaint(); });
    }
}

void TForm1::openAfterFirstPaint() {
    // The exchange empties pendingPath_. The grids are rewired because they were built before the
    // file was open, for example ADOTable1 being closed then.
    configuration_->open(std::exchange(pendingPath_, QString()));
    wireGrids(*configuration_);
    startConfiguration();
}

void TForm1::startConfiguration() {
    // The exchange lets start run at most once, and it is skipped when openConfiguration has
    // already started a configuration. The busy cursor is released in either case.
    if (!std::exchange(started_, true))
        configuration_->start([this](Cursor& tbstructura) {
            TreeView1Target target(*TreeView1);
            LoadTree(tbstructura, target);
        });
    loading_.reset();
}

void TForm1::centreOnScreen() {
    // Uses the window's own screen, or the primary screen; with neither there is nothing to centre
    // on.
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = frameGeometry();
    // The frame geometry, decorations included, is centred in the screen's available area, so the
    // title bar is not pushed off it.
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

void TForm1::focusTree() {
    TreeView1->setFocus(Qt::OtherFocusReason);
}

void TForm1::selectAbsoluteIndex(int index) {
    TreeView1->selectAbsoluteIndex(index);
}

std::optional<int> TForm1::firstNodeChildCount() const {
    const StoredTreeModel& nodes = TreeView1->nodes();
    // Gives nullopt for an empty tree; otherwise the number of children of absolute node 0.
    if (nodes.nodeCount() == 0)
        return std::nullopt;
    return nodes.rowCount(nodes.indexOfAbsolute(0));
}

void TForm1::setTreeRowHeight(int pixels) {
    TreeView1->setRowHeight(pixels);
}

void TForm1::setTab1Caption(const QString& caption) {
    QString text = caption;
    // Each '&' is doubled so that it shows literally instead of marking a shortcut letter, for
    // example "A&B" becomes "A&&B".
    PageControl1->setTabText(0, text.replace(QLatin1Char('&'), QStringLiteral("&&")));
}

void TForm1::setTab1Icon(int index) {
    PageControl1->setTabIcon(0, artwork::imageList1(index));
}

void TForm1::hideTab2AndTab3() {
    // Tabs 1 and 2 are the table page and the Tab3 page; the data tab stays visible.
    PageControl1->setTabVisible(1, false);
    PageControl1->setTabVisible(2, false);
}

void TForm1::setEd1(const QString& path) {
    TabSheet2->Ed1->setText(path);
}

void TForm1::setEd2(const QString& name) {
    TabSheet2->Ed2->setText(name);
}

} // namespace kelvane
