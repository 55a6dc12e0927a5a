/*
 * Starts the Qt application and sets its identity. It installs the toolkit's Russian texts when
 * they can be found, then parses the command line. Either it prints the parser's text and exits
 * with its code, or it shows the main window, which reads the database only after its first paint.
 */
#include "app/commandline.h"
#include "app/errorbox.h"
#include "app/form1.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelvane"));
    QApplication::setApplicationVersion(QStringLiteral(KELVANE_VERSION));
    QApplication::setOrganizationDomain(QStringLiteral("kelvane.org"));
    QApplication::setDesktopFileName(QStringLiteral("org.kelvane.Kelvane"));

    // The toolkit's own texts (the file dialog, the edit fields' menus, the command-line help) are
    // Russian as everything else, whatever the user's locale.
    QTranslator toolkitTexts;
    // When no qtbase catalogue for Russian is in the translations folder, the load fails and the
    // toolkit keeps its built-in texts.
    if (toolkitTexts.load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&toolkitTexts);

    const kelvane::CommandLine line = kelvane::parseCommandLine(QApplication::arguments());
    if (line.exitCode) {
        // Exit code 0 prints the text to stdout and any other code to stderr.
        std::fputs(line.text.toLocal8Bit().constData(), *line.exitCode == 0 ? stdout : stderr);
        return *line.exitCode;
    }
    // The error box is declared before the window, so it is destroyed after it and outlives the
    // window's reference to it as its sink.
    kelvane::ErrorBox errorBox;
    kelvane::TForm1 form1(errorBox, line.databasePath, kelvane::TForm1::Opening::AfterFirstPaint);
    form1.show();
    return app.exec();
}
