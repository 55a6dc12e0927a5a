#pragma once

#include <QObject>

class QAction;
class QMenu;

namespace kelvane {

class FindPopup;
class TForm1;

// The main window's commands beyond its buttons: the menu "Функции" ("Найти…" Ctrl+F, "Назад"
// Alt+Left, "Вперёд" Alt+Right, also the mouse's side buttons; "Копировать диаграмму"
// Ctrl+Shift+C; "Увеличить" Ctrl+Plus or Ctrl+=, "Уменьшить" Ctrl+Minus and "Обычный размер"
// Ctrl+0 zooming the diagram), Ctrl+C copying the current name
// where no text is selected, Ctrl+Q closing the window, Shift+F10 and the Menu key opening the
// diagram's context menu, Enter on a history row, and the Tab order tree, diagram, lower pages.
class WindowCommands : public QObject {
    Q_OBJECT
public:
    WindowCommands(TForm1& form, QMenu& functions);

    FindPopup& findPopup() const { return *findPopup_; }
    QAction* find = nullptr;
    QAction* back = nullptr;
    QAction* forward = nullptr;
    QAction* copyDiagram = nullptr;
    QAction* zoomIn = nullptr;
    QAction* zoomOut = nullptr;
    QAction* zoomReset = nullptr;
    QAction* copyName = nullptr;
    QAction* closeWindow = nullptr;
    QAction* diagramMenu = nullptr;

    // Follows the configuration now shown: its back-and-forward steps, and a find index read
    // anew from it on the next Ctrl+F.
    void followConfiguration();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* addCommand(const QString& text, const QList<QKeySequence>& keys,
                        void (WindowCommands::*handler)());
    void openFind();
    void goBack();
    void goForward();
    void copyCurrentName();
    void copyDiagramImage();
    void popDiagramMenu();
    void setTabOrder();
    bool isInForm(const QObject* object) const;

    TForm1& form_;
    FindPopup* findPopup_ = nullptr;
};

} // namespace kelvane
