#include <QApplication>
#include <gtest/gtest.h>

// The tests of the drawing and window code run with an offscreen QApplication, so that fonts,
// images and widgets work.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
