/*
 * Compiles picture_files.h into a Qt Test program with one empty slot.
 */
#include "platform/qt/picture_files.h"

#include <QTest>

class PictureFilesTest : public QObject {
    Q_OBJECT
private slots:
    void placeholder() {}
};

QTEST_MAIN(PictureFilesTest)
#include "picture_files_test.moc"
