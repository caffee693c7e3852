// The classroom view on the real window: numbers on the axes, labels, equal units and the
// projector size, switched from the menu, shown over the drawing and never in its image,
// exported, kept in the lesson.
#include "support/program.h"

#include "qt/drawing_export.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using cg::qt::test::Program;

namespace {

// A circle with its centre, an ellipse with centre and foci, a parabola with its focus.
constexpr const char* lessonText = "Conigrafo lezione 1\n"
                                   "mnunuovoriferiment \"-5\" \"5\" \"-4\" \"4\"\n"
                                   "mnucirconferenza1 \"0\" \"0\" \"3\" \"2\" sì\n"
                                   "mnuellisse1 \"1\" \"1\" \"3\" \"2\" \"5\" sì sì\n"
                                   "mnuparabola3 \"1\" \"-2\" \"3\" \"2\" \"6\" sì\n";

QByteArray bytesOf(const QImage& image) {
    return QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
}

} // namespace

class ViewWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    std::unique_ptr<Program> opened(qreal ratio = 1) {
        auto p = std::make_unique<Program>(ratio);
        QFile f(dir_.filePath("lezione.conigrafo"));
        if (!f.open(QIODevice::WriteOnly) || f.write(lessonText) < 0) return nullptr;
        f.close();
        if (p->openLesson(f.fileName()).problem) return nullptr;
        p->window.showDrawn();
        return p;
    }

    QImage canvas(Program& p) { return p.window.mainWindow().canvas().grab().toImage(); }

    QByteArray exported(Program& p, cg::Window::DrawingFormat format, const char* name) {
        const QString path = dir_.filePath(name);
        if (!p.window.exportDrawing({path.toStdString(), format, 1})) return {};
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    // The image keeps the lines alone: what undo, the history and the bitmap save use stays
    // as it was; the names lie over it on the screen and in every export.
    void labelsAndNumbersLieOverTheImage() {
        const auto p = opened();
        QVERIFY(p);
        const QByteArray lines = bytesOf(p->mainImage());
        const QImage plain = canvas(*p);
        const QByteArray plainPng = exported(*p, cg::Window::DrawingFormat::Png, "a.png");
        const QByteArray plainSvg = exported(*p, cg::Window::DrawingFormat::Svg, "a.svg");
        QVERIFY(!plainSvg.contains(">F1<"));

        QVERIFY(p->click("mnuetichette"));
        QVERIFY(p->click("mnunumeriassi"));
        QVERIFY(p->action("mnuetichette")->isChecked());
        QVERIFY(p->action("mnunumeriassi")->isChecked());
        QCOMPARE(bytesOf(p->mainImage()), lines);
        QVERIFY(canvas(*p) != plain);
        QVERIFY(exported(*p, cg::Window::DrawingFormat::Png, "b.png") != plainPng);
        const QByteArray svg = exported(*p, cg::Window::DrawingFormat::Svg, "b.svg");
        for (const char* name :
             {">C<", ">F1<", ">F2<", ">F<", ">V<", ">1<", ">2<", ">3<", ">\u22123<", ">4<"})
            QVERIFY2(svg.contains(name), name);

        // Off again, the screen is what it was.
        QVERIFY(p->click("mnuetichette"));
        QVERIFY(p->click("mnunumeriassi"));
        QCOMPARE(canvas(*p), plain);
    }

    // The keys of the rows, pressed in the main window.
    void theKeysSwitchTheView() {
        const auto p = opened();
        QVERIFY(p);
        QWidget& main = p->window.mainWindow();
        main.show();
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QTest::keyClick(&main, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(&main, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(&main, Qt::Key_Plus, Qt::ControlModifier);
        QVERIFY(p->form.view == (cg::ViewSettings{.axisNumbers = true, .labels = true, .size = 2}));
        QTest::keyClick(&main, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(p->form.view.size, 1);
    }

    // Laid out in twips from the font's size, not the screen's pixels: the same at ratio 2.
    void theLayoutIsTheSameAtEveryRatio() {
        const auto one = opened(1), two = opened(2);
        QVERIFY(one && two);
        for (Program* p : {one.get(), two.get()}) {
            p->click("mnuetichette");
            p->click("mnunumeriassi");
        }
        const auto& a = one->window.surface(cg::WindowId::Main).annotations();
        const auto& b = two->window.surface(cg::WindowId::Main).annotations();
        QVERIFY(!a.numbers.empty() && !a.labels.empty());
        QVERIFY(a.numbers == b.numbers);
        QVERIFY(a.labels == b.labels);
    }

    void theViewIsKeptInTheLessonAndCountsAsUnsaved() {
        const auto p = opened();
        QVERIFY(p);
        QVERIFY(!p->lesson.hasUnsavedSteps());
        p->click("mnunumeriassi");
        p->click("mnuingrandisci");
        QVERIFY(p->lesson.hasUnsavedSteps());
        const QString path = dir_.filePath("vista.conigrafo");
        QVERIFY(p->saveLesson(path));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().startsWith("Conigrafo lezione 1\nvista numeri grandezza 2\n"));

        Program again;
        QVERIFY(!again.openLesson(path).problem);
        QVERIFY(again.form.view == (cg::ViewSettings{.axisNumbers = true, .size = 2}));
        QVERIFY(again.action("mnunumeriassi")->isChecked());
        QVERIFY(!again.action("mnuetichette")->isChecked());
    }

    void equalUnitsMakeCirclesRoundAndUndoStillWorks() {
        const auto p = opened();
        QVERIFY(p);
        QVERIFY(p->form.scalax != p->form.scalay);
        const std::size_t figures = p->form.figures.size();
        QVERIFY(p->click("mnuunitauguali"));
        QVERIFY(p->action("mnuunitauguali")->isChecked());
        QCOMPARE(p->form.scalax, p->form.scalay);
        QCOMPARE(p->form.figures.size(), figures);
        const QString table = p->window.mainWindow().table().toPlainText();
        QVERIFY2(table.startsWith("Sistema di riferimento:\nIntervallo assex[-5,71;5,71]\n"
                                  "Intervallo assey[-4;4]\n"),
                 qPrintable(table));
        // Undo takes back the parabola, the units stay equal.
        QVERIFY(p->lesson.undo());
        QVERIFY(p->form.figures.size() < figures);
        QCOMPARE(p->form.scalax, p->form.scalay);
        QVERIFY(p->lesson.redo());
        QVERIFY(p->click("mnuunitauguali"));
        QVERIFY(p->form.scalax != p->form.scalay);
        QVERIFY(p->window.mainWindow().table().toPlainText().contains("assex[-5;5]"));
    }

    // Ctrl++ and Ctrl+- step the size from 1 to 4, Ctrl+0 back to 1: the table's text and
    // the labels grow with it.
    void theProjectorSizeStepsWithinItsBounds() {
        const auto p = opened();
        QVERIFY(p);
        p->click("mnuetichette");
        QPlainTextEdit& table = p->window.mainWindow().table();
        const QFont normal = table.font();
        const auto size = [](const QFont& f) {
            return f.pixelSize() > 0 ? qreal(f.pixelSize()) : f.pointSizeF();
        };
        const auto& labels = p->window.surface(cg::WindowId::Main).annotations().labels;
        const float width = labels.front().box.right - labels.front().box.left;
        for (int k = 0; k < 5; ++k)
            p->click("mnuingrandisci");
        QCOMPARE(p->form.view.size, 4);
        QCOMPARE(size(table.font()), 4 * size(normal));
        const auto& large = p->window.surface(cg::WindowId::Main).annotations().labels;
        QVERIFY(large.front().box.right - large.front().box.left > 3 * width);
        p->click("mnuriduci");
        QCOMPARE(p->form.view.size, 3);
        p->click("mnudimnormale");
        QCOMPARE(p->form.view.size, 1);
        QCOMPARE(size(table.font()), size(normal));
    }
};

QTEST_MAIN(ViewWindowTest)
#include "view_window_test.moc"
