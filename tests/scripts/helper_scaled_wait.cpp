// Says what a test's own wait of each millisecond count given as an argument comes to
// (test::scaledMs) in the environment it is started with, and Qt Test's limit of one function:
// "wait <asked> <scaled>" a line, then "function <ms>" (tests/scripts/tst_setup_scripts.cpp).

#include "fixtures/test_timeouts.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdio>

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const int asked = QByteArray(argv[i]).toInt();
        std::printf("wait %d %d\n", asked, klarvis::test::scaledMs(asked));
    }
    std::printf("function %s\n", qgetenv("QTEST_FUNCTION_TIMEOUT").constData());
    return 0;
}
