#pragma once

#include "tests/support/errorrecorder.h"
#include "tools/builder/configuration.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

class QWidget;

namespace kelvane::test {

// A temporary working directory that becomes the current directory while the fixture lives.
class WorkingDirectory {
public:
    WorkingDirectory();
    ~WorkingDirectory();
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

    // Writes Baza.mdb (SQLite format) from the configuration, after `edit` changed its tables.
    void writeBaza(const builder::Configuration& configuration,
                   const std::function<void(builder::Tables&)>& edit = {});
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QString previous_;
};

// Writes the configuration (SQLite format) as `folder`/`fileName`, after `edit` changed its
// tables; returns the file's path.
QString writeConfiguration(const QString& folder, const QString& fileName,
                           const builder::Configuration& configuration,
                           const std::function<void(builder::Tables&)>& edit = {});

// Types the text into the widget key by key (QTest::keyClicks takes only Latin-1 letters).
void typeText(QWidget* widget, const QString& text);

// Root "Конфигурация" (num 0) > "Общие" (1) > "Подсистемы" (2) > "Продажи" (3);
// root > "Справочники" (4) > "Товары" (5), "Склады" (6).
// A node of a configuration description with its picture.
builder::Node node(const char* name, int picture, std::vector<builder::Node> children = {});
builder::Configuration smallConfiguration();

} // namespace kelvane::test
