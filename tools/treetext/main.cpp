/*
 * Command-line tool that loads a node tree from one file and prints it as text on standard output.
 * load reads the whole file and checks its first 32 bytes: a database header sends it through
 * Database, the tbstructura cursor and LoadTree, and anything else is parsed as text by
 * StringToComponent. Both routes fill the same RecordingTreeView, whose nodes dumpNodes turns into
 * the printed lines. Any kelvane::Error or std::exception ends in a message on standard error and
 * exit code 1.
 */
#include "store/database.h"
#include "store/error.h"
#include "store/tablecursor.h"
#include "store/treetext/loadtree.h"
#include "store/treetext/recordingtreeview.h"
#include "store/treetext/stringtocomponent.h"
#include "tools/treetext/treedump.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <exception>

namespace {

// Baza.mdb is a Jet database or an SQLite database holding the same tables.
bool isDatabase(const QByteArray& head) {
    return head.startsWith(QByteArrayLiteral("SQLite format 3\0")) ||
           head.mid(4, 15) == QByteArrayLiteral("Standard Jet DB") ||
           head.mid(4, 15) == QByteArrayLiteral("Standard ACE DB");
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw kelvane::Error(
            QStringLiteral("Не удалось открыть файл %1: %2").arg(path, file.errorString()));
    return file.readAll();
}

void load(const QString& path, kelvane::TreeViewTarget& tree) {
    const QByteArray content = readFile(path);
    // The header only chooses the route; the database is then opened again by its path, so the
    // bytes read here are used for the check and for the text case.
    if (!isDatabase(content.left(32))) {
        kelvane::StringToComponent(content, tree);
        return;
    }
    kelvane::Database database;
    database.open(path);
    kelvane::TableCursor tbstructura(QStringLiteral("tbstructura"), QStringLiteral("structura"));
    tbstructura.open(database);
    kelvane::LoadTree(tbstructura, tree);
}

int fail(const QString& message) {
    std::fprintf(stderr, "%s\n", message.toUtf8().constData());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // Exactly one argument, the file path, must follow the program name.
    if (arguments.size() != 2)
        return fail(QStringLiteral("Использование: kelvane-treetext ФАЙЛ"));
    try {
        kelvane::RecordingTreeView tree;
        load(arguments[1], tree);
        const QByteArray out = kelvane::dumpNodes(tree.nodes());
        std::fwrite(out.constData(), 1, static_cast<std::size_t>(out.size()), stdout);
        return 0;
    } catch (const kelvane::Error& error) {
        return fail(error.message());
    } catch (const std::exception& error) {
        return fail(
            QStringLiteral("Непредвиденная ошибка: %1").arg(QString::fromLocal8Bit(error.what())));
    }
}
