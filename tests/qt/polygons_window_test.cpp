#include "frame/form1.h"
#include "qt/menu_bar.h"
#include "qt/qt_window.h"
#include "support/program_test.h"

#include <QAction>
#include <QTest>

#include <cmath>
#include <utility>
#include <vector>

namespace {

const char* const drawingItems[] = {"mnudisegnapoligono", "mnusimmassex",   "mnusimmassey",
                                    "mnusimmorigine",     "mnutraslato",    "mnurototraslato",
                                    "mnumultiplatra",     "mnumultiplaroto"};

using World = std::pair<double, double>;

} // namespace

class PolygonsWindowTest : public cg::qt::test::ProgramTest {
    Q_OBJECT
private slots:
    void theDrawingItemsWaitForAWholePolygon();
    void aPolygonAndItsRototranslatedCopyLieWhereTheMappingPutsThem();

private:
    QAction* action(const char* name) { return program_->action(name); }
    const QImage& image() { return program_->mainImage(); }
    // The pixel a world point lands on.
    QPoint pixel(World p) const {
        return {int(std::lround((program_->form.xo + program_->form.scalax * p.first) / 15)),
                int(std::lround((program_->form.yo - program_->form.scalay * p.second) / 15))};
    }
    // Whether the colour is within one pixel of the world point.
    bool near(World p, QRgb colour) { return program_->near(pixel(p), colour); }
    // The outline through the vertices: each vertex and the middle of each side in the colour.
    void expectOutline(const std::vector<World>& v, QRgb colour) {
        for (std::size_t k = 0; k < v.size(); ++k) {
            const World a = v[k], b = v[(k + 1) % v.size()];
            const World middle{(a.first + b.first) / 2, (a.second + b.second) / 2};
            QVERIFY2(near(a, colour), qPrintable(QString("vertex %1").arg(k + 1)));
            QVERIFY2(near(middle, colour), qPrintable(QString("side %1").arg(k + 1)));
        }
    }
};

void PolygonsWindowTest::theDrawingItemsWaitForAWholePolygon() {
    for (const char* name : drawingItems) {
        QVERIFY2(action(name), name);
        QVERIFY2(!action(name)->isEnabled(), name);
    }
    // A disabled item does not run.
    action("mnudisegnapoligono")->trigger();
    QVERIFY(dialogs_->seen.empty());

    // Cancelled at the second vertex: still nothing to draw.
    dialogs_->answers = {"3", "1", "1"};
    action("mnuinputvertici")->trigger();
    QCOMPARE(dialogs_->seen.size(), std::size_t(4));
    for (const char* name : drawingItems)
        QVERIFY2(!action(name)->isEnabled(), name);

    dialogs_->answers = {"3", "1", "1", "4", "1", "1", "3"};
    action("mnuinputvertici")->trigger();
    for (const char* name : drawingItems)
        QVERIFY2(action(name)->isEnabled(), name);

    // A later input that ends early leaves them enabled.
    dialogs_->answers = {"tre"};
    action("mnuinputvertici")->trigger();
    for (const char* name : drawingItems)
        QVERIFY2(action(name)->isEnabled(), name);
}

void PolygonsWindowTest::aPolygonAndItsRototranslatedCopyLieWhereTheMappingPutsThem() {
    dialogs_->answers = {"3", "1", "1", "4", "1", "1", "3"};
    action("mnuinputvertici")->trigger();
    QCOMPARE(dialogs_->titles(), (QStringList{"Numero vertici", "punto  1", "punto  1", "punto  2",
                                              "punto  2", "punto  3", "punto  3"}));
    dialogs_->seen.clear();

    dialogs_->answers = {"5"};
    action("mnudisegnapoligono")->trigger();
    // A quarter turn about the origin, then half a unit left and down.
    dialogs_->answers = {"-0,5", "-0,5", "90", "3"};
    action("mnurototraslato")->trigger();
    QCOMPARE(dialogs_->titles(), (QStringList{"Colore", "rototraslazione", "rootraslazione",
                                              "rootraslazione", "Colore"}));
    QVERIFY(program_->window.tableText().ends_with(
        "\r\n 2) Disegno poligono di 3 vertici traslato T(-0,5;-0,5):"
        "\r\n    e ruotato di angolo 90"
        "\r\n     V1(-1,5;0,5)\r\n     V2(-1,5;3,5)\r\n     V3(-3,5;0,5)"));

    expectOutline({{1, 1}, {4, 1}, {1, 3}}, blue);
    expectOutline({{-1.5, 0.5}, {-1.5, 3.5}, {-3.5, 0.5}}, green);
    // Outlines only: inside each figure the paper shows.
    QCOMPARE(image().pixel(pixel({2, 1.6})), white);
    QCOMPARE(image().pixel(pixel({-2, 1.2})), white);
}

QTEST_MAIN(PolygonsWindowTest)
#include "polygons_window_test.moc"
