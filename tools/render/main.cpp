/*
 * Headless render tool. StderrSink prints every error the configuration reports and also serves as
 * the tool's own error printer. main turns the sink's state into the exit code: 2 for bad
 * arguments, 1 after any reported error, a missing record or a failed save, and 0 once the image
 * and regions are written.
 */
#include "diagram/diagrams.h"
#include "diagram/hitregions.h"
#include "diagram/surface.h"
#include "navigation/errorsink.h"
#include "navigation/headlessview.h"
#include "navigation/openedconfiguration.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>

namespace {

// Prints every error as the window would show it and remembers that one occurred.
class StderrSink : public kelvane::ErrorSink {
public:
    // failed never resets, so one error during open, start or locate makes the run fail.
    void showError(const QString& message) override {
        QTextStream(stderr) << message << Qt::endl;
        failed = true;
    }
    bool failed = false;
};

int usage() {
    QTextStream(stderr) << QStringLiteral("Использование: kelvane-render КАТАЛОГ NUM ФАЙЛ.png")
                        << Qt::endl;
    return 2;
}

} // namespace

// Opens DIR/Baza.mdb, runs the start sequence without a window, makes the record with that num
// current, saves the surface and prints Ed1, Ed2 and the hit regions.
int main(int argc, char** argv) {
    // Must run before QGuiApplication is created; an explicitly set platform is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The argument list includes the program name, so 4 means exactly three arguments.
    if (args.size() != 4)
        return usage();
    bool numeric = false;
    // A num that is not an integer is treated as a usage error, not as a missing record.
    const int num = args[2].toInt(&numeric);
    if (!numeric)
        return usage();

    kelvane::HeadlessView view(kelvane::HeadlessView::Tree::MatchingTable);
    StderrSink sink;
    kelvane::OpenedConfiguration configuration(view, sink);
    configuration.open(QDir(args[1]).filePath(QStringLiteral("Baza.mdb")));
    configuration.start({});
    // Failure is judged only by whether the sink was called.
    if (sink.failed)
        return 1;

    bool found = false;
    // The lambda captures found by reference, so the result of locate is read after run returns.
    configuration.run([&] {
        found = configuration.ADOTable1().locate(QStringLiteral("num"), QString::number(num),
                                                 {true, true});
    });
    if (sink.failed)
        return 1;
    if (!found) {
        sink.showError(QStringLiteral("Запись с num %1 не найдена").arg(num));
        return 1;
    }
    kelvane::Diagrams& diagrams = configuration.diagrams();
    if (!diagrams.surface().render().save(args[3], "PNG")) {
        sink.showError(QStringLiteral("Не удалось записать файл %1").arg(args[3]));
        return 1;
    }

    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Utf8);
    out << "Ed1: " << view.ed1() << '\n' << "Ed2: " << view.ed2() << '\n';
    const kelvane::MemTable& regions = diagrams.hitRegions().MemKordinat();
    using R = kelvane::HitRegions;
    // Each region prints as one tab-separated line: Id, Name, X1, Y1, X2, Y2, then P.
    for (int row = 0; row < regions.recordCount(); ++row) {
        out << regions.value(row, R::Id).toLongLong() << '\t'
            << regions.value(row, R::Name).toString();
        for (int position : {R::X1, R::Y1, R::X2, R::Y2})
            out << '\t' << regions.value(row, position).toLongLong();
        out << '\t' << regions.value(row, R::P).toString() << '\n';
    }
    return 0;
}
