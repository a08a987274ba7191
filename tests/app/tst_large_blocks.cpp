// Large blocks (pictures) go back to the system when they are freed, even after a larger one was
// freed first, which by default moves every smaller picture into the allocator's heaps.

#include "app/large_blocks.h"

#include <QTest>

#include <cstdlib>
#include <cstring>
#include <malloc.h>

namespace {

// Through a volatile pointer, so the compiler keeps each allocation.
void* (*volatile allocate)(std::size_t) = std::malloc;
void (*volatile release)(void*) = std::free;

std::size_t mappedBytes()
{
    return mallinfo2().hblkhd;
}

} // namespace

class TestLargeBlocks : public QObject
{
    Q_OBJECT

private slots:
    void pictureBlocksGoBackWhenFreed_data()
    {
        QTest::addColumn<int>("firstFreedMiB");
        QTest::addColumn<int>("pictureKiB");
        QTest::newRow("frame after a window-sized screenshot") << 9 << 3600;
        QTest::newRow("small frame after a large one") << 4 << 1200;
    }

    void pictureBlocksGoBackWhenFreed()
    {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        QSKIP("a sanitizer's allocator has mappings of its own");
#endif
        QFETCH(int, firstFreedMiB);
        QFETCH(int, pictureKiB);
        QVERIFY(klarvis::returnLargeBlocksToSystem());
        void* first = allocate(std::size_t(firstFreedMiB) << 20);
        QVERIFY(first);
        std::memset(first, 1, std::size_t(firstFreedMiB) << 20);
        release(first);

        const std::size_t before = mappedBytes();
        void* picture = allocate(std::size_t(pictureKiB) << 10);
        QVERIFY(picture);
        const std::size_t during = mappedBytes();
        release(picture);
        QVERIFY2(during >= before + (std::size_t(pictureKiB) << 10),
                 qPrintable(QStringLiteral("mapped %1 -> %2 bytes").arg(before).arg(during)));
        QCOMPARE(mappedBytes(), before);
    }
};

QTEST_GUILESS_MAIN(TestLargeBlocks)
#include "tst_large_blocks.moc"
