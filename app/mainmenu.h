#pragma once

#include <functional>

class QAction;
class QMainWindow;
class QMenu;

namespace kelvane {

struct MainMenu {
    QAction* openDatabase; // N3
    QMenu* functions;      // N2, filled by the window's commands
};

// The main menu: N1 "Файлы" (N3 "Открыть базу данных", Ctrl+O, which runs `n3Click`), N2
// "Функции" (a submenu) and N4 "Помощь" (N5 "О программе", which runs `n5Click`).
MainMenu addMainMenu(QMainWindow& window, const std::function<void()>& n3Click,
                     const std::function<void()>& n5Click);

} // namespace kelvane
