// The pictures kept as pixels are the pictures drawn now, and every way to them (the window
// icon's engine, the start screen's illustration) gives what drawing them live gives.
#include "qt/application.h"
#include "qt/kept_pixels.h"
#include "qt/windows.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTest>

Q_DECLARE_METATYPE(QIcon::Mode)

namespace {

// The pixels as the desktop takes a window icon, whatever format each way keeps them in.
QImage desktopPixels(const QPixmap& pm) {
    return pm.toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class KeptPixelsTest : public QObject {
    Q_OBJECT

private slots:
    // Fails whenever the SVG or the illustration's drawing changed without their pixels being
    // kept again (build/src/qt/keep_pixels data/kept).
    void keptPicturesMatchTheirDrawing() {
        for (const cg::qt::KeptPicture& picture : cg::qt::keptPictures()) {
            const QImage kept = cg::qt::keptPixels(picture.name, picture.pixels, picture.format);
            QVERIFY2(!kept.isNull(), qPrintable(picture.name + " is not kept at its size"));
            const QImage drawn = picture.draw().convertToFormat(picture.format);
            QCOMPARE(drawn.size(), picture.pixels);
            QVERIFY2(kept == drawn, qPrintable(picture.name + " differs from its drawing"));
        }
    }

    // A size not kept is drawn, never taken from a file of as many pixels.
    void keptPixelsAreTakenAtTheirOwnSizeAlone_data() {
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<bool>("kept");
        QTest::newRow("kept") << QSize(16, 16) << true;
        QTest::newRow("as many pixels, another shape") << QSize(8, 32) << false;
        QTest::newRow("a side windows do not ask for") << QSize(48, 48) << false;
        QTest::newRow("empty") << QSize(0, 0) << false;
    }
    void keptPixelsAreTakenAtTheirOwnSizeAlone() {
        QFETCH(QSize, pixels);
        QFETCH(bool, kept);
        const QImage image =
            cg::qt::keptPixels("icon", pixels, QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(!image.isNull(), kept);
        if (kept) QCOMPARE(image.size(), pixels);
    }

    void windowIconIsTheLaunchersSvg_data() {
        QTest::addColumn<int>("side");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QIcon::Mode>("mode");
        for (const int side : {16, 32, 64, 128})
            for (const qreal ratio : {1.0, 2.0})
                QTest::addRow("%d px at ratio %g", side, ratio) << side << ratio << QIcon::Normal;
        QTest::newRow("a size windows do not ask for") << 48 << 1.0 << QIcon::Normal;
        QTest::newRow("at ratio 1,5") << 32 << 1.5 << QIcon::Normal;
        QTest::newRow("disabled") << 32 << 1.0 << QIcon::Disabled;
        QTest::newRow("selected at ratio 2") << 16 << 2.0 << QIcon::Selected;
    }
    void windowIconIsTheLaunchersSvg() {
        QFETCH(int, side);
        QFETCH(qreal, ratio);
        QFETCH(QIcon::Mode, mode);
        const QSize size(side, side);
        const QPixmap shown = cg::qt::programIcon().pixmap(size, ratio, mode);
        const QPixmap drawn = cg::qt::launcherIcon().pixmap(size, ratio, mode);
        QCOMPARE(shown.size(), drawn.size());
        QCOMPARE(shown.devicePixelRatio(), drawn.devicePixelRatio());
        QVERIFY(desktopPixels(shown) == desktopPixels(drawn));
    }

    void startIllustrationIsItsDrawing_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("ratio");
        const QSize full = cg::qt::startIllustrationSize();
        QTest::newRow("full size at ratio 1") << full << 1.0;
        QTest::newRow("full size at ratio 2") << full << 2.0;
        QTest::newRow("full size at ratio 1,5") << full << 1.5;
        QTest::newRow("fitted to a small screen at ratio 2") << full * 0.8 << 2.0;
    }
    void startIllustrationIsItsDrawing() {
        QFETCH(QSize, size);
        QFETCH(qreal, ratio);
        const QPixmap shown = cg::qt::startIllustration(size, ratio);
        const QImage drawn = cg::qt::drawStartIllustration(size, ratio);
        QCOMPARE(shown.size(), drawn.size());
        QCOMPARE(shown.devicePixelRatio(), ratio);
        QVERIFY(shown.toImage().convertToFormat(QImage::Format_RGB32) == drawn);
    }
};

QTEST_MAIN(KeptPixelsTest)
#include "kept_pixels_test.moc"
