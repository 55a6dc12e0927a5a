#include "app/commandline.h"
#include "app/errorbox.h"
#include "app/form1.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelvane"));
    QApplication::setApplicationVersion(QStringLiteral(KELVANE_VERSION));
    QApplication::setOrganizationDomain(QStringLiteral("kelvane.org"));
    QApplication::setDesktopFileName(QStringLiteral("org.kelvane.Kelvane"));

    const kelvane::CommandLine line = kelvane::parseCommandLine(QApplication::arguments());
    if (line.exitCode) {
        std::fputs(line.text.toLocal8Bit().constData(), *line.exitCode == 0 ? stdout : stderr);
        return *line.exitCode;
    }
    kelvane::ErrorBox errorBox;
    kelvane::TForm1 form1(errorBox, line.databasePath);
    form1.show();
    return app.exec();
}
