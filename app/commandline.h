#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace kelvane {

// What the command line (the program's name first) asks for: the configuration file to open,
// Baza.mdb of the working directory when none is given; or, for --help, --version and a wrong
// command line, a text to print and the exit code to end with at once.
struct CommandLine {
    QString databasePath;
    QString text;
    std::optional<int> exitCode;
};

CommandLine parseCommandLine(const QStringList& arguments);

} // namespace kelvane
