#include <QCoreApplication>

#include <gtest/gtest.h>

// Platform services need a Qt application object (and some an event loop).
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
