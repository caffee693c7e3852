// The classroom view on the real window: numbers on the axes, labels, equal units and the
// projector size, switched from the menu, shown over the drawing and never in its image,
// exported, kept in the lesson.
#include "support/dialogs.h"
#include "support/program.h"

#include "qt/drawing_export.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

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

// The ruled reference, its dotted lines' style left in force for the circle, and a red point,
// left of the table.
constexpr const char* ruledText = "Conigrafo lezione 1\n"
                                  "mnunuovoriferiment \"-5\" \"5\" \"-4\" \"4\"\n"
                                  "mnuriferimentorigato\n"
                                  "mnupunto \"-3\" \"2\" \"2\"\n"
                                  "mnucirconferenza1 \"-3\" \"-2\" \"1\" \"3\" no\n";

bool red(QRgb c) {
    return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80;
}

// The longest run of red pixels along a row (or a column) of the box, and how many rows (or
// columns) have a run that long: a cross's arm's length and its thickness.
struct Arm {
    int length = 0, thickness = 0;
};
Arm redArm(const QImage& image, QRect box, bool horizontal) {
    std::vector<int> longest;
    const int lines = horizontal ? box.height() : box.width();
    const int along = horizontal ? box.width() : box.height();
    for (int l = 0; l < lines; ++l) {
        int run = 0, best = 0;
        for (int a = 0; a < along; ++a) {
            const QPoint at = horizontal ? QPoint(box.left() + a, box.top() + l)
                                         : QPoint(box.left() + l, box.top() + a);
            run = red(image.pixel(at)) ? run + 1 : 0;
            best = std::max(best, run);
        }
        longest.push_back(best);
    }
    Arm arm;
    arm.length = *std::max_element(longest.begin(), longest.end());
    arm.thickness = int(std::count(longest.begin(), longest.end(), arm.length));
    return arm;
}

// The commonest length of the inked stretches and of the blank ones down a band of columns:
// a dotted line's dots and gaps, the lines crossing it aside.
struct Dots {
    int ink = 0, blank = 0;
    bool operator==(const Dots&) const = default;
};
Dots dotsDown(const QImage& image, int left, int right, int top, int bottom) {
    std::map<int, int> seen[2];
    bool inked = false;
    int run = 0;
    for (int y = top; y <= bottom; ++y) {
        bool ink = false;
        for (int x = left; x < right && !ink && y < bottom; ++x)
            ink = qGray(image.pixel(x, y)) < 100;
        if ((ink != inked || y == bottom) && run > 0) {
            ++seen[inked][run];
            run = 0;
        }
        inked = ink;
        ++run;
    }
    const auto commonest = [](const std::map<int, int>& m) {
        const auto most = [](auto a, auto b) { return a.second < b.second; };
        return m.empty() ? 0 : std::max_element(m.begin(), m.end(), most)->first;
    };
    return {commonest(seen[1]), commonest(seen[0])};
}

} // namespace

class ViewWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    std::unique_ptr<Program> opened(qreal ratio = 1, const char* text = lessonText) {
        auto p = std::make_unique<Program>(ratio);
        QFile f(dir_.filePath("lezione.conigrafo"));
        if (!f.open(QIODevice::WriteOnly) || f.write(text) < 0) return nullptr;
        f.close();
        if (p->openLesson(f.fileName()).problem) return nullptr;
        p->window.showDrawn();
        return p;
    }

    QImage canvas(Program& p) { return p.window.mainWindow().canvas().grab().toImage(); }
    // The view as a screen of that ratio shows it, device pixel for device pixel.
    QImage shown(Program& p, qreal ratio) {
        QWidget& view = p.window.mainWindow().canvas();
        QImage image(view.size() * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        view.render(&image);
        return image;
    }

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

    // Switched on a lesson long enough for the history to keep images along it, equal units
    // draw it all again; every undo then shows what the drawing's record holds, as it would be
    // painted from the start, and so does undoing a figure drawn after the switch.
    void undoAfterEqualUnitsShowsTheRecord() {
        std::string text = "Conigrafo lezione 1\n";
        for (int k = 0; k < 36; ++k) {
            const std::string a = std::to_string(k % 5 - 2), b = std::to_string(k % 3 + 1),
                              c = std::to_string(k % 5 - 1);
            text += "mnuparabola3 \"" + a + "\" \"-1\" \"" + c + "\" \"" + b + "\" \"" +
                    std::to_string(k % 7 + 1) + "\" sì\n";
            text += "mnucirconferenza1 \"" + a + "\" \"0\" \"" + b + "\" \"2\" sì\n";
        }
        const auto p = opened(1, text.c_str());
        QVERIFY(p);
        cg::qt::Surface& surface = p->window.surface(cg::WindowId::Main);
        const auto painted = [&] {
            return bytesOf(surface.image()) == bytesOf(surface.imageAt(1));
        };
        QVERIFY(p->click("mnuunitauguali"));
        QVERIFY(painted());
        const QByteArray all = bytesOf(surface.image());
        {
            cg::qt::test::Dialogs dialogs;
            dialogs.answers = {QString("1"), QString("1"), QString("2")};
            QVERIFY(p->click("mnupunto"));
        }
        const QByteArray marked = bytesOf(surface.image());
        QVERIFY(marked != all);
        QVERIFY(p->lesson.undo());
        QCOMPARE(bytesOf(surface.image()), all);
        std::size_t undone = 0;
        while (p->lesson.undo()) {
            ++undone;
            QVERIFY2(painted(), qPrintable(QString("undo %1").arg(undone)));
        }
        QCOMPARE(undone, std::size_t(72));
        // Done again, the point drawn after the switch among them.
        while (p->lesson.redo())
            QVERIFY(painted());
        QCOMPARE(bytesOf(surface.image()), marked);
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

    // Larger, the view shows the lines as much wider and the marks as much larger, a dotted
    // line still dotted with its dots as much longer; the surface's image, which undo, the
    // history and the saved bitmap keep, stays the lines at their own size, and back at the
    // normal size the view is what it was.
    void theProjectorSizeWidensLinesAndMarks_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("ratio 1") << qreal(1);
        QTest::newRow("ratio 2") << qreal(2);
    }
    void theProjectorSizeWidensLinesAndMarks() {
        QFETCH(qreal, ratio);
        const auto p = opened(ratio, ruledText);
        QVERIFY(p);
        const int k = int(ratio);
        const QByteArray lines = bytesOf(p->mainImage());
        const QString bitmap = dir_.filePath("prima.bmp");
        QVERIFY(p->window.saveDrawing(bitmap.toStdString()));
        const QImage plain = shown(*p, ratio);

        const QPoint mark = p->pixel(-3, 2) * k;
        const QRect around(mark - QPoint(30, 30) * k, QSize(61, 61) * k);
        // A grid line down the lower left quarter, clear of the axes, the circle and the mark.
        const int column = p->pixel(-4, 0).x() * k;
        const int top = p->pixel(0, -0.5).y() * k, bottom = p->pixel(0, -3.5).y() * k;
        const auto dots = [&](const QImage& shown) {
            return dotsDown(shown, column - 3 * k, column + 3 * k, top, bottom);
        };
        const Arm across = redArm(plain, around, true), down = redArm(plain, around, false);
        QCOMPARE(across.thickness, k);
        QCOMPARE(down.thickness, k);
        const Dots small = dots(plain);
        QVERIFY(small.ink > 0 && small.blank > 0);

        QVERIFY(p->click("mnuingrandisci"));
        const QImage large = shown(*p, ratio);
        QCOMPARE(bytesOf(p->mainImage()), lines);
        const QString again = dir_.filePath("dopo.bmp");
        QVERIFY(p->window.saveDrawing(again.toStdString()));
        QFile a(bitmap), b(again);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        QCOMPARE(b.readAll(), a.readAll());

        const Arm wideAcross = redArm(large, around, true), wideDown = redArm(large, around, false);
        QCOMPARE(wideAcross.thickness, 2 * k);
        QCOMPARE(wideDown.thickness, 2 * k);
        QVERIFY2(wideAcross.length >= 2 * across.length - 2 * k &&
                     wideDown.length >= 2 * down.length - 2 * k,
                 qPrintable(QString("%1 %2 -> %3 %4")
                                .arg(across.length)
                                .arg(down.length)
                                .arg(wideAcross.length)
                                .arg(wideDown.length)));
        // Dotted still, its period twice as long: the dots as a pen twice as wide strokes
        // them (its square caps lengthen each by its width), the commonest stretches taken,
        // the lines crossing aside.
        const Dots wide = dots(large);
        QVERIFY2(wide.blank > 0 && wide.ink + wide.blank == 2 * (small.ink + small.blank),
                 qPrintable(QString("%1+%2 -> %3+%4")
                                .arg(small.ink)
                                .arg(small.blank)
                                .arg(wide.ink)
                                .arg(wide.blank)));

        // Back at the normal size the view is what it was.
        QVERIFY(p->click("mnudimnormale"));
        QCOMPARE(shown(*p, ratio), plain);

        // Undone and done again at the larger size, the drawing left of the table is as it was.
        QVERIFY(p->click("mnuingrandisci"));
        QVERIFY(p->lesson.undo());
        QVERIFY(p->lesson.redo());
        p->window.showDrawn();
        const QRect drawing(0, 0, 410 * k, large.height());
        QCOMPARE(shown(*p, ratio).copy(drawing), large.copy(drawing));
    }
};

QTEST_MAIN(ViewWindowTest)
#include "view_window_test.moc"
