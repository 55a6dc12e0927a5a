#include <QCoreApplication>
#include <gtest/gtest.h>

// The tests of code that needs Qt Core alone run without a GUI application, so that a use of
// fonts, images or widgets slipping into that code fails here.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
