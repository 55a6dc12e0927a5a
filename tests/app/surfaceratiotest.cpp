// Runs with QT_SCALE_FACTOR=2: the window at a device pixel ratio of 2.
#include "app/form1.h"
#include "app/surfacewidget.h"
#include "diagram/diagrams.h"
#include "diagram/hitregions.h"
#include "diagram/surface.h"
#include "navigation/openedconfiguration.h"
#include "store/konfigcolumns.h"
#include "store/konfigtable.h"
#include "tests/app/appfixture.h"

#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace kelvane;
using namespace kelvane::test;

namespace {

QRect regionNamed(const HitRegions& regions, const QString& name) {
    const MemTable& table = regions.MemKordinat();
    for (int row = 0; row < table.recordCount(); ++row)
        if (table.value(row, HitRegions::Name).toString() == name)
            return QRect(QPoint(table.value(row, HitRegions::X1).toInt(),
                                table.value(row, HitRegions::Y1).toInt()),
                         QPoint(table.value(row, HitRegions::X2).toInt(),
                                table.value(row, HitRegions::Y2).toInt()));
    return {};
}

} // namespace

TEST(SurfaceAtRatio2, ClicksHitTheBoxesAndTheDiagramIsDrawnAtDeviceResolution) {
    WorkingDirectory dir;
    dir.writeBaza(smallConfiguration());
    ErrorRecorder errors;
    TForm1 form(errors);
    form.resize(1200, 800);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_EQ(form.devicePixelRatio(), 2.0);
    OpenedConfiguration& configuration = form.configuration();
    configuration.run([&] {
        configuration.ADOTable1().locate(QStringLiteral("name"), QStringLiteral("Справочники"),
                                         {true, false});
    });
    QWidget* canvas = form.Image1->widget();
    const Surface& surface = configuration.diagrams().surface();

    // The first object's box as the screen shows it: its fills match the raster pixels, its
    // caption and icon are drawn finer than a doubled picture would show them.
    const QRect box = regionNamed(configuration.diagrams().hitRegions(), QStringLiteral("Товары"));
    ASSERT_FALSE(box.isNull());
    const QRect area = box.adjusted(-2, -2, 0, 0);
    const QImage shown =
        canvas->grab(area.translated(1, 1)).toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), area.size() * 2);
    const QImage doubled = surface.image(area).scaled(area.size() * 2);
    EXPECT_NE(shown, doubled);
    const QPoint band(area.width() - 6, 6); // inside the band, clear of caption and icon
    EXPECT_EQ(shown.pixel(band * 2), doubled.pixel(band * 2));
    const QPoint icon(2 + 8, 2 + 8);
    EXPECT_NE(shown.copy(QRect(icon * 2 - QPoint(16, 16), QSize(32, 32))),
              doubled.copy(QRect(icon * 2 - QPoint(16, 16), QSize(32, 32))));

    // A click at the box's last pixel, in the canvas's logical pixels, hits it.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, box.bottomRight() + QPoint(1, 1));
    EXPECT_EQ(configuration.ADOTable1().fieldAsText(konfig::Name), QStringLiteral("Товары"));
    EXPECT_TRUE(errors.messages.isEmpty()) << errors.messages.join('\n').toStdString();
}

TEST(SurfaceAtRatio2, ClicksHitTheSameBoxesAtZoom200) {
    WorkingDirectory dir;
    dir.writeBaza(smallConfiguration());
    ErrorRecorder errors;
    TForm1 form(errors);
    form.resize(1200, 800);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    OpenedConfiguration& configuration = form.configuration();
    configuration.run([&] {
        configuration.ADOTable1().locate(QStringLiteral("name"), QStringLiteral("Справочники"),
                                         {true, false});
    });
    form.Image1->setZoom(2, QPointF());
    const QRect box = regionNamed(configuration.diagrams().hitRegions(), QStringLiteral("Склады"));
    ASSERT_FALSE(box.isNull());
    // Image1 sits at (1, 1); each surface pixel covers two logical pixels of the canvas.
    QTest::mouseClick(form.Image1->widget(), Qt::LeftButton, {}, box.topLeft() * 2 + QPoint(1, 1));
    EXPECT_EQ(configuration.ADOTable1().fieldAsText(konfig::Name), QStringLiteral("Склады"));
    EXPECT_TRUE(errors.messages.isEmpty()) << errors.messages.join('\n').toStdString();
}
