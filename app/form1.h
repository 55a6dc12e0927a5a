#pragma once

#include "navigation/navigatorview.h"
#include "navigation/openedconfiguration.h"

#include <QMainWindow>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QSplitter;

namespace kelvane {

class BusyCursor;
class CurrentRecordPage;
class ErrorSink;
class HistoryPage;
class MemTableModel;
class PalettePage;
class StoredTreeView;
class SurfaceWidget;
class TAboutBox;
class TablePage;
class WindowCommands;

// The main window: menu and toolbars, the navigation tree, the diagram page with the current
// record and the history below it, and the two hidden pages. It shows one opened configuration,
// which it opens while it is built and starts at its first show; its widgets and handlers reach
// the configuration only through configuration(), so that another one can take its place whole
// (openConfiguration). Every handler reports its errors through the sink.
class TForm1 : public QMainWindow, public NavigatorView {
    Q_OBJECT
public:
    // When the file is read: while the window is built (before it is on screen), or once the
    // window has been painted, so that a long read runs in front of the user under the wait
    // cursor. Either way the start follows the reading at the first show or right after it.
    enum class Opening { WhileBuilt, AfterFirstPaint };

    explicit TForm1(ErrorSink& sink, const QString& databasePath = QStringLiteral("Baza.mdb"),
                    Opening opening = Opening::WhileBuilt, QWidget* parent = nullptr);
    ~TForm1() override;

    OpenedConfiguration& configuration() { return *configuration_; }
    TAboutBox& aboutBox() const { return *aboutBox_; }
    QMenu* PopMen() const { return popMen_; }
    WindowCommands& commands() const { return *commands_; }

    // Asks for a file (the chooser, a file dialog unless replaced) and opens it.
    void N3Click();
    void N5Click();

    // Opens the file and starts it as the window does at its start, against a stand-in view;
    // only a configuration that opened and started without error replaces the one shown, which
    // otherwise stays exactly as it was. The failures are shown through the sink, those of the
    // open only. True when the file is shown.
    bool openConfiguration(const QString& path);

    // Returns the file chosen in `folder`, or an empty text for none.
    using FileChooser = std::function<QString(QWidget* parent, const QString& folder)>;
    void setFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }

    // NavigatorView
    void focusTree() override;
    void selectAbsoluteIndex(int index) override;
    std::optional<int> firstNodeChildCount() const override;
    void setTreeRowHeight(int pixels) override;
    void setTab1Caption(const QString& caption) override;
    void setTab1Icon(int index) override;
    void hideTab2AndTab3() override;
    void setEd1(const QString& path) override;
    void setEd2(const QString& name) override;

    StoredTreeView* TreeView1 = nullptr;
    QSplitter* Splitter1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    SurfaceWidget* Image1 = nullptr;
    QSplitter* Splitter2 = nullptr;
    QTabWidget* PageControl2 = nullptr;
    CurrentRecordPage* TabSheet2 = nullptr;
    HistoryPage* TabSheet3 = nullptr;
    TablePage* Tab2 = nullptr;
    PalettePage* Tab3 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // The bars have no toggle menu.
    QMenu* createPopupMenu() override { return nullptr; }

private:
    QWidget* buildTreePanel();
    QWidget* buildDataPage();
    void buildStatusBar();
    void wireHandlers();
    // Shows `configuration` in place of the one shown so far, which is destroyed: the surface,
    // the grids and the history buttons follow the new one.
    void adopt(std::unique_ptr<OpenedConfiguration> configuration);
    void wireGrids(OpenedConfiguration& configuration);
    void followHistorySelection();
    void run(const std::function<void()>& handler) { configuration_->run(handler); }
    // The first show's work: the configuration started once, and the loading over.
    void startConfiguration();
    void openAfterFirstPaint();
    void centreOnScreen();

    ErrorSink& sink_;
    std::unique_ptr<OpenedConfiguration> configuration_;
    TAboutBox* aboutBox_ = nullptr;
    QMenu* popMen_ = nullptr;
    QObject* gridModels_ = nullptr; // parent of the grid models of the configuration shown
    MemTableModel* memNavigModel_ = nullptr;
    WindowCommands* commands_ = nullptr;
    FileChooser chooseFile_;
    bool shown_ = false;
    bool started_ = false; // the configuration shown has had its first show
    QString pendingPath_;  // read after the first paint; empty once read
    bool openScheduled_ = false;
    std::unique_ptr<BusyCursor> loading_; // from the construction to the end of the first show
};

} // namespace kelvane
