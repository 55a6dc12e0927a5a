/*
 * Tests the find popup of the main window. Ctrl+F on the tree opens it with focus in its edit, and
 * each typed character re-ranks the matching node and procedure names in a two-column list of name
 * and path. Enter, a click, or arrow keys followed by Enter choose which object becomes current,
 * while Escape or lost focus closes it without moving. The fixture's database gives Товары two
 * procedures, so a procedure is listed under its object's path and opening it opens that object.
 * visits() counts history rows: one after startup, one more per object opened.
 */
#include "app/findpopup.h"

#include "app/form1.h"
#include "app/storedtreeview.h"
#include "app/windowcommands.h"
#include "store/konfigcolumns.h"
#include "tests/app/appfixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace kelvane;
using namespace kelvane::test;

namespace {

// The small configuration, with a module for Товары (num 5).
builder::Configuration withModule() {
    builder::Configuration configuration = smallConfiguration();
    // at(1).at(0) is Справочники > Товары in the small configuration's tree; at() throws if that
    // shape changes.
    builder::Node& tovary = configuration.root.children.at(1).children.at(0);
    tovary.procedures = {{QStringLiteral("ОбработкаПроведения"), QStringLiteral("Процедура")},
                         {QStringLiteral("СкладПоУмолчанию"), QStringLiteral("Функция")}};
    return configuration;
}

class FindPopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir.writeBaza(withModule());
        form = std::make_unique<TForm1>(errors);
        form->show();
        // Focus and keyboard checks below need the window to be active first.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        // Startup must record no error; the joined messages are shown if it does.
        ASSERT_TRUE(errors.messages.isEmpty()) << errors.messages.join('\n').toStdString();
    }

    FindPopup& popup() { return form->commands().findPopup(); }
    QString currentName() { return form->configuration().ADOTable1().fieldAsText(konfig::Name); }
    int visits() { return form->configuration().history().MemNavig().recordCount(); }
    // Each result row as "name | path", taken from columns 0 and 1 of the results model.
    QStringList listed() {
        QStringList names;
        const QAbstractItemModel* model = popup().results()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            names << model->index(row, 0).data().toString() + QStringLiteral(" | ") +
                         model->index(row, 1).data().toString();
        return names;
    }
    void openAndType(const QString& text) {
        QTest::keyClick(form->TreeView1, Qt::Key_F, Qt::ControlModifier);
        ASSERT_TRUE(popup().isVisible());
        ASSERT_EQ(QApplication::focusWidget(), popup().edit());
        typeText(popup().edit(), text);
    }

    WorkingDirectory dir;
    ErrorRecorder errors;
    std::unique_ptr<TForm1> form;
};

TEST_F(FindPopupTest, EachKeystrokeRanksTheNamesAndEnterOpensTheFirst) {
    // The lowercase "с" matches capitalised names, so matching ignores letter case; the expected
    // order pins the ranking, with the procedure СкладПоУмолчанию shown under its object Товары.
    openAndType(QStringLiteral("с"));
    EXPECT_EQ(listed(),
              (QStringList{"Справочники | Справочники", "СкладПоУмолчанию | Справочники -> Товары",
                           "Склады | Справочники -> Склады", "Подсистемы | Общие -> Подсистемы"}));
    EXPECT_EQ(popup().count()->text(), QStringLiteral("Найдено: 4"));
    // The typed text grows to "склады", which narrows the list to one name.
    typeText(popup().edit(), QStringLiteral("клады"));
    EXPECT_EQ(listed(), QStringList{"Склады | Справочники -> Склады"});
    EXPECT_EQ(popup().count()->text(), QStringLiteral("Найдено: 1"));

    QTest::keyClick(popup().edit(), Qt::Key_Return);
    EXPECT_FALSE(popup().isVisible());
    EXPECT_EQ(currentName(), QStringLiteral("Склады"));
    // Склады has absolute index 6 in the fixture's numbering; visits is 2, the startup entry plus
    // this one.
    EXPECT_EQ(form->TreeView1->selectedAbsoluteIndex(), 6);
    EXPECT_EQ(visits(), 2);
    // After opening, focus goes back to the tree.
    EXPECT_EQ(QApplication::focusWidget(), form->TreeView1);
}

TEST_F(FindPopupTest, UpAndDownChooseWhileTypingAndAProcedureOpensItsObject) {
    openAndType(QStringLiteral("О"));
    ASSERT_EQ(listed(),
              (QStringList{"Общие | Общие", "ОбработкаПроведения | Справочники -> Товары",
                           "Конфигурация | Конфигурация", "Подсистемы | Общие -> Подсистемы",
                           "Продажи | Общие -> Подсистемы -> Продажи", "Справочники | Справочники",
                           "Товары | Справочники -> Товары",
                           "СкладПоУмолчанию | Справочники -> Товары"}));
    // Down, Down, Up leaves row 1 (ОбработкаПроведения) current while focus stays in the edit.
    QTest::keyClick(popup().edit(), Qt::Key_Down);
    QTest::keyClick(popup().edit(), Qt::Key_Down);
    QTest::keyClick(popup().edit(), Qt::Key_Up);
    EXPECT_EQ(popup().results()->currentIndex().row(), 1);
    EXPECT_EQ(QApplication::focusWidget(), popup().edit());
    // Enter on a procedure opens the object that owns it: Товары, absolute index 5.
    QTest::keyClick(popup().edit(), Qt::Key_Enter);
    EXPECT_EQ(currentName(), QStringLiteral("Товары"));
    EXPECT_EQ(form->TreeView1->selectedAbsoluteIndex(), 5);
}

TEST_F(FindPopupTest, AClickOpensAndEscapeClosesWithoutMoving) {
    openAndType(QStringLiteral("продаж"));
    QTest::keyClick(popup().edit(), Qt::Key_Escape);
    EXPECT_FALSE(popup().isVisible());
    // Общие is the record current at startup, and Escape leaves it with the history still at one
    // row.
    EXPECT_EQ(currentName(), QStringLiteral("Общие"));
    EXPECT_EQ(visits(), 1);

    // Opened again, the popup keeps the text, selected, and its results.
    QTest::keyClick(form->TreeView1, Qt::Key_F, Qt::ControlModifier);
    // Opened again, the edit keeps its text, selected so that typing replaces it.
    EXPECT_EQ(popup().edit()->selectedText(), QStringLiteral("продаж"));
    QTreeView* results = popup().results();
    const QRect row = results->visualRect(results->model()->index(0, 0));
    // A click on the centre of the first row opens Продажи (index 3) and closes the popup.
    QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(currentName(), QStringLiteral("Продажи"));
    EXPECT_EQ(form->TreeView1->selectedAbsoluteIndex(), 3);
    EXPECT_FALSE(popup().isVisible());
}

TEST_F(FindPopupTest, NothingFoundAndBlankTextOpenNothing) {
    openAndType(QStringLiteral("нет такого"));
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(popup().count()->text(), QStringLiteral("Найдено: 0"));
    // Enter with no results opens nothing.
    QTest::keyClick(popup().edit(), Qt::Key_Return);
    // Blank text clears the count label instead of showing a count, and Enter then opens nothing;
    // history stays at one row and no error is recorded.
    popup().edit()->setText(QStringLiteral("  "));
    EXPECT_EQ(popup().count()->text(), QString());
    QTest::keyClick(popup().edit(), Qt::Key_Return);
    EXPECT_EQ(visits(), 1);
    EXPECT_TRUE(errors.messages.isEmpty());
}

TEST_F(FindPopupTest, TheFocusLeavingClosesIt) {
    openAndType(QStringLiteral("т"));
    // Moving focus to the tree hides the popup without opening anything.
    form->TreeView1->setFocus();
    EXPECT_FALSE(popup().isVisible());
    EXPECT_EQ(visits(), 1);
}

} // namespace
