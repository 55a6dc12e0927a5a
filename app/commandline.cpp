/*
 * Turns the program's arguments into a CommandLine using Qt's parser. Help, version and errors
 * yield text to print and an exit code. Otherwise it yields the single positional file, or
 * Baza.mdb when there is none.
 */
#include "app/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace kelvane {

CommandLine parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Просмотр метаданных конфигурации"));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("файл"),
        QStringLiteral("Файл базы данных конфигурации; без него Baza.mdb рабочей папки."),
        QStringLiteral("[файл]"));

    // A parse failure, such as an unknown option, gives the error and then the help text, exit
    // code 2 and an empty path.
    if (!parser.parse(arguments))
        return {{}, parser.errorText() + QLatin1Char('\n') + parser.helpText(), 2};
    if (parser.isSet(help))
        return {{}, parser.helpText(), 0};
    if (parser.isSet(version))
        return {{},
                QCoreApplication::applicationName() + QLatin1Char(' ') +
                    QCoreApplication::applicationVersion() + QLatin1Char('\n'),
                0};
    const QStringList files = parser.positionalArguments();
    // Two or more files are refused with exit code 2, not silently cut to the first.
    if (files.size() > 1)
        return {{}, QStringLiteral("Укажите один файл.\n") + parser.helpText(), 2};
    // exitCode stays empty only in this case, the one result that carries a database path.
    return {files.isEmpty() ? QStringLiteral("Baza.mdb") : files.first(), {}, {}};
}

} // namespace kelvane
