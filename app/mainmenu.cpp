/*
 * Builds the window's menu bar with three top menus and connects the open and about actions to the
 * given callbacks. It returns the open action and the still empty functions submenu so that the
 * caller can fill it.
 */
#include "app/mainmenu.h"

#include "diagram/artwork.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace kelvane {

MainMenu addMainMenu(QMainWindow& window, const std::function<void()>& n3Click,
                     const std::function<void()>& n5Click) {
    QMenuBar* bar = window.menuBar();
    bar->setObjectName(QStringLiteral("MainMenu"));
    // Right-clicking the bar opens no toolbar toggle menu here either; the window's
    // createPopupMenu also returns null.
    bar->setContextMenuPolicy(Qt::PreventContextMenu);

    QMenu* files = bar->addMenu(QStringLiteral("Файлы"));
    files->menuAction()->setObjectName(QStringLiteral("N1"));
    QAction* openDatabase =
        files->addAction(artwork::imageList3(36), QStringLiteral("Открыть базу данных"));
    openDatabase->setObjectName(QStringLiteral("N3"));
    openDatabase->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    // The lambda keeps its own copy of the callback, since the reference argument need not outlive
    // this call. The window as context object ends the connection when the window is destroyed.
    QObject::connect(openDatabase, &QAction::triggered, &window, [n3Click] { n3Click(); });

    QMenu* functions = bar->addMenu(QStringLiteral("Функции"));
    functions->menuAction()->setObjectName(QStringLiteral("N2"));

    QMenu* help = bar->addMenu(QStringLiteral("Помощь"));
    help->menuAction()->setObjectName(QStringLiteral("N4"));
    QAction* about = help->addAction(artwork::imageList3(35), QStringLiteral("О программе"));
    about->setObjectName(QStringLiteral("N5"));
    QObject::connect(about, &QAction::triggered, &window, [n5Click] { n5Click(); });
    // The caller gets these two because it wires and fills them later; the about action stays
    // internal.
    return {openDatabase, functions};
}

} // namespace kelvane
