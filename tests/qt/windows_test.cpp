/*
 * Drives the program's windows as a user would and checks what appears on them. A test builds a
 * Program, which comes up with the start screen, clicks or types its way to the state it needs,
 * then compares widget properties, table text or single pixels of the drawing surface. Coordinates
 * given to the drawing calls are twips, and pixel() turns them into image positions. Modal boxes
 * block their caller, so a ModalAnswerer must exist before the call that opens one; it answers
 * from a timer running in the box's own event loop. Work that the windows put off to the event
 * loop is waited for with QTRY macros or processEvents().
 */
#include "commands/menu.h"
#include "commands/reference_commands.h"
#include "commands/startup.h"
#include "frame/form1.h"
#include "frame/reference.h"
#include "qt/application.h"
#include "qt/fonts.h"
#include "qt/menu_bar.h"
#include "qt/program.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <initializer_list>
#include <memory>

using cg::WindowId;
using cg::qt::Face;

namespace {

// Alpha is part of the value: a QRgb compares as all 32 bits, so an expected colour has to be
// opaque like the pixels it is held against.
constexpr QRgb white = 0xFFFFFFFF;
const QRgb red = QColor(Qt::red).rgb();
const QRgb black = QColor(Qt::black).rgb();

// The program as main() starts it.
struct Program : cg::qt::Program {
    // Hands out a reference, not a snapshot. A test that compares the drawing before and after a
    // command has to take a copy() in between, as dashedAfterTheGrid does.
    const QImage& mainImage() { return window.surface(WindowId::Main).image(); }
    // Goes through the real button, so the main window appears by the same path a user takes.
    // click() is synchronous, and callers check the window straight after it.
    void start() { window.startWindow().startButton().click(); }
};

// The logical pixel a twip coordinate lands on.
int pixel(double twips) {
    // Fifteen twips make a pixel and halves round away from zero: 299 / 15 = 19.93 gives 20, 5299
    // / 15 = 353.27 gives 353. Truncation would put the first one a pixel too far left.
    return int(std::lround(twips / 15));
}

// Whether a pixel of that colour lies within one pixel of (x, y).
bool near(const QImage& image, int x, int y, QRgb colour) {
    // Looks at the 3 by 3 block around the point, which allows for rounding and line width.
    // valid() comes first because pixel() may not be asked for a position outside the image. The
    // colour must match exactly; a blended shade does not count.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.valid(x + dx, y + dy) && image.pixel(x + dx, y + dy) == colour) return true;
    return false;
}

// Answers each modal box as soon as it is open, for as long as it lives.
class ModalAnswerer {
public:
    // Create it before the call that opens the box: that call does not return until the box
    // closes, so nothing placed after it could answer. The answer runs on the same thread, inside
    // the box's event loop, and has to close the box itself.
    explicit ModalAnswerer(std::function<void(QWidget*)> answer)
        : answer_(std::move(answer)) {
        // The lambda captures this without a context object. That holds because the timer is a
        // member, so the connection ends together with the object it points to.
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            // A tick finds no box, a box not yet shown, or one already answered that is still on
            // its way out; in these cases it waits for the next tick.
            if (!modal || !modal->isVisible() || modal == answered_) return;
            // Recorded before the answer runs: if the answer lets events through, another tick may
            // arrive meanwhile and must not answer the same box again.
            answered_ = modal;
            answer_(modal);
        });
        // Fires every 5 ms until destruction, so one answerer serves a command that opens several
        // boxes in a row.
        timer_.start(5);
    }

private:
    std::function<void(QWidget*)> answer_;
    // A QPointer turns null when its box is destroyed, so a later box created at the same address
    // is not taken for the one already answered.
    QPointer<QWidget> answered_; // each box is answered once
    // Declared last and therefore destroyed first, which stops the ticks before the answer and the
    // box pointer go away.
    QTimer timer_;
};

// Call it while the box is open, since buttons that are not visible are left out. The order of
// buttons differs between platform styles, so the texts are sorted and the expected lists must be
// in sorted order too, such as "Annulla" before "OK".
QStringList buttonTexts(QWidget* box) {
    QStringList texts;
    for (QAbstractButton* b : box->findChildren<QAbstractButton*>())
        if (b->isVisible()) texts << b->text();
    texts.sort();
    return texts;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the rows for the test
// of the same name. Each test makes its own Program, so windows and table text do not carry over,
// but the QApplication is common to them.
class WindowsTest : public QObject {
    Q_OBJECT

private slots:
    // No event may be processed between construction and the first checks, because the main window
    // gets built later from the event loop. The isBuilt() checks also stay ahead of mainWindow()
    // and helpWindow(), which have to hand back a window even when none was built before.
    void startUpShowsTheStartScreenOnly() {
        Program p;
        // Nothing the start screen does not show is built before it.
        QVERIFY(!p.window.isBuilt(WindowId::Main));
        QVERIFY(!p.window.isBuilt(WindowId::Help));
        QVERIFY(!p.window.mainWindow().isVisible());
        QVERIFY(!p.window.helpWindow().isVisible());
        QWidget& start = p.window.startWindow();
        QVERIFY(start.isVisible());
        QCOMPARE(start.objectName(), "Form2");
        QCOMPARE(start.geometry(), QRect(58, 70, 680, 479));
        QVERIFY(start.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(p.window.startWindow().title().text(), "Conigrafo");
        QCOMPARE(p.window.startWindow().author().text(), "di Dolvarte");
        struct Button {
            const char *name, *caption;
            QRect geometry;
        };
        for (auto [name, caption, geometry] : {Button{"Command1", "&Inizio", {72, 416, 129, 41}},
                                               Button{"Command2", "&Guida", {280, 416, 129, 41}},
                                               Button{"Command3", "&Exit", {480, 416, 129, 41}}}) {
            auto* b = start.findChild<QPushButton*>(name);
            QVERIFY(b);
            QCOMPARE(b->text(), caption);
            QCOMPARE(b->geometry(), geometry);
        }
        // Compares addresses: the accessor and the object name must lead to the very same button,
        // not to two that look alike.
        QCOMPARE(&p.window.startWindow().startButton(), start.findChild<QPushButton*>("Command1"));
        QCOMPARE(&p.window.startWindow().exitButton(), start.findChild<QPushButton*>("Command3"));
        // The red box on the light green start screen, drawn by the start-up.
        const QImage& box = p.window.surface(WindowId::Start).image();
        // Row 470 lies below the box, whose lower edge is at pixel(7000) = 467, so the background
        // shows there. The side edges fall at pixel(200) = 13 and pixel(10000) = 667.
        QCOMPARE(box.pixel(300, 470), QColor(0x80, 0xFF, 0x80).rgb());
        QVERIFY(near(box, pixel(200), 300, red));
        QVERIFY(near(box, pixel(10000), 300, red));
        QVERIFY(near(box, 300, pixel(7000), red));
    }

    // Every window bears the program's icon once on the screen, the start screen's drawn
    // only after it has painted.
    void eachWindowBearsTheProgramIcon() {
        Program p;
        QWidget& start = p.window.startWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&start));
        // The cache key identifies the icon's shared data. Equal keys mean the windows carry the
        // program's own icon, not merely one that looks the same.
        const qint64 icon = cg::qt::programIcon().cacheKey();
        // The icon arrives after the first paint, so the check keeps the event loop running until
        // it is there; a plain QCOMPARE could come too early.
        QTRY_COMPARE(start.windowIcon().cacheKey(), icon);
        p.start();
        QCOMPARE(p.window.mainWindow().windowIcon().cacheKey(), icon);
        QCOMPARE(p.window.helpWindow().windowIcon().cacheKey(), icon);
        QVERIFY(!start.windowIcon().pixmap(32).isNull());
    }

    // The arrows of the extension buttons, read only when drawn, are the style's own: the same
    // pixels at every size and ratio, painted or taken as pixmaps, and the menu bar's button
    // bears the same.
    void extensionArrowsAreTheStylesOwn_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("size");
        QTest::addColumn<qreal>("ratio");
        // Two arrows, three sizes and three ratios make 18 rows, with names such as "across 8 at
        // 1.5". The arrow travels as an int and is cast back in the test.
        for (auto [name, which] : {std::pair{"across", QStyle::SP_ToolBarHorizontalExtensionButton},
                                   std::pair{"down", QStyle::SP_ToolBarVerticalExtensionButton}})
            for (int size : {8, 16, 32})
                for (qreal ratio : {1.0, 1.5, 2.0})
                    QTest::addRow("%s %d at %g", name, size, ratio) << int(which) << size << ratio;
    }
    void extensionArrowsAreTheStylesOwn() {
        QFETCH(int, which);
        QFETCH(int, size);
        QFETCH(qreal, ratio);
        Program p;
        // The application's style must be a proxy around the platform's style, since the test
        // needs both: the proxy for the icon under test and its base for the name of the real
        // style.
        auto* style = dynamic_cast<QProxyStyle*>(QApplication::style());
        QVERIFY(style);
        // A second, unwrapped instance gives the reference icons. Asking baseStyle() itself would
        // not be independent, because a base style's proxy() leads back to the wrapper.
        const std::unique_ptr<QStyle> own(QStyleFactory::create(style->baseStyle()->name()));
        QVERIFY(own);
        const auto arrow = QStyle::StandardPixmap(which);
        const QIcon deferred = style->standardIcon(arrow);
        const QIcon wanted = own->standardIcon(arrow);
        QVERIFY(!deferred.isNull());
        QCOMPARE(deferred.availableSizes(), wanted.availableSizes());
        QCOMPARE(deferred.actualSize(QSize(size, size)), wanted.actualSize(QSize(size, size)));
        const auto pixmap = [&](const QIcon& icon) {
            return icon.pixmap(QSize(size, size), ratio).toImage();
        };
        QCOMPARE(pixmap(deferred), pixmap(wanted));
        QCOMPARE(pixmap(deferred).devicePixelRatio(), pixmap(wanted).devicePixelRatio());
        // The area is 6 pixels wider and 4 higher than the icon size, so the centring is tested as
        // well, and the disabled mode along with it. For size 8 at ratio 1.5 the image has (14,
        // 12) * 1.5 = 21 by 18 device pixels.
        const auto painted = [&](const QIcon& icon) {
            QImage image(QSize(size + 6, size + 4) * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            // A new QImage holds undefined pixels; without the fill the two images could differ
            // where the icon paints nothing.
            image.fill(Qt::transparent);
            QPainter painter(&image);
            icon.paint(&painter, QRect(0, 0, size + 6, size + 4), Qt::AlignCenter, QIcon::Disabled);
            return image;
        };
        QCOMPARE(painted(deferred), painted(wanted));
        // This is the object name Qt gives the menu bar's own extension button, the one that opens
        // items which do not fit.
        auto* button =
            p.window.mainWindow().menus().findChild<QToolButton*>("qt_menubar_ext_button");
        QVERIFY(button);
        // The menu bar's button has the horizontal arrow whichever arrow the row tests, so this
        // part ignores the "which" column.
        QCOMPARE(button->icon().pixmap(QSize(size, size), ratio).toImage(),
                 own->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton)
                     .pixmap(QSize(size, size), ratio)
                     .toImage());
    }

    // Each text takes the face its list of look-alikes reaches in Qt's own matching, whichever
    // of them are installed, in the same style and size.
    void eachTextKeepsTheFaceOfItsLookAlikes_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("object");
        QTest::addColumn<int>("face");
        // Window and face are stored as ints and cast back in the test. The window has to be part
        // of the row because object names repeat: both the start screen and the help window have a
        // "Label1" and a "Command1".
        const auto row = [](const char* name, WindowId w, const char* object, Face face) {
            QTest::newRow(name) << int(w) << QString(object) << int(face);
        };
        row("title", WindowId::Start, "Label2", Face::Arial);
        row("author", WindowId::Start, "Label1", Face::Arial);
        row("start button", WindowId::Start, "Command1", Face::SansSerif);
        row("table", WindowId::Main, "txtscrivi", Face::SansSerif);
        row("help text", WindowId::Help, "Label1", Face::TimesNewRoman);
        row("back button", WindowId::Help, "Command1", Face::SansSerif);
    }
    void eachTextKeepsTheFaceOfItsLookAlikes() {
        QFETCH(int, window);
        QFETCH(QString, object);
        QFETCH(int, face);
        Program p;
        // The start screen is the default, and another window is asked for just when the row names
        // it.
        QWidget* parent = &p.window.startWindow();
        if (WindowId(window) == WindowId::Main) parent = &p.window.mainWindow();
        if (WindowId(window) == WindowId::Help) parent = &p.window.helpWindow();
        auto* shown = parent->findChild<QWidget*>(object);
        QVERIFY(shown);
        // Starts from the font on the widget and swaps nothing but the families, so size, weight
        // and style take part in the matching on both sides. QFontInfo then tells which installed
        // font each one reaches, and the test needs no particular font on the machine.
        QFont whole = shown->font();
        whole.setFamilies(cg::qt::lookAlikes(Face(face)));
        const QFontInfo got(shown->font()), wanted(whole);
        QCOMPARE(got.family(), wanted.family());
        QCOMPARE(got.styleName(), wanted.styleName());
        QCOMPARE(got.pixelSize(), wanted.pixelSize());
        QCOMPARE(got.bold(), wanted.bold());
    }

    // Frame edges and axes where the mapping puts them, drawn on the still hidden window.
    void theReferenceIsDrawnAtStartUp() {
        Program p;
        const QImage& image = p.mainImage();
        QCOMPARE(image.size(), QSize(792, 501));
        // The frame comes out at left 20, right 687, top 20 and bottom 487. With the starting
        // ranges symmetrical, the origin is halfway between the edges: (299 + 10299) / 2 = 5299
        // and (299 + 7299) / 2 = 3799, that is pixel (353, 253).
        const int left = pixel(299), right = pixel(10299), top = pixel(299), bottom = pixel(7299);
        const int xo = pixel(p.form.xo), yo = pixel(p.form.yo);
        QCOMPARE(xo, pixel(5299));
        QCOMPARE(yo, pixel(3799));
        // Three heights along the left edge, the right edge and the y axis, away from the corners
        // and the origin, so that a line running the other way cannot stand in for a missing one.
        for (int y : {top + 40, yo - 50, bottom - 40}) {
            QVERIFY(near(image, left, y, red));
            QVERIFY(near(image, right, y, red));
            QVERIFY(near(image, xo, y, red));
        }
        for (int x : {left + 40, xo + 50, right - 40}) {
            QVERIFY(near(image, x, top, red));
            QVERIFY(near(image, x, bottom, red));
            QVERIFY(near(image, x, yo, red));
        }
        // The middle of the upper left quarter, (186, 136), and a point just outside the frame,
        // (15, 15), must both be blank; otherwise a surface filled with red would pass the checks
        // above.
        QCOMPARE(image.pixel((left + xo) / 2, (top + yo) / 2), white);
        QCOMPARE(image.pixel(left - 5, top - 5), white);
        // A tick one unit right of the origin, above and below the x axis.
        const int tick = pixel(p.form.xo + p.form.scalax);
        QVERIFY(near(image, tick, yo - 2, black));
        QVERIFY(near(image, tick, yo + 2, black));
        // Five pixels further on is outside the one-pixel reach of near(), so a black line running
        // along the axis would be noticed here.
        QVERIFY(!near(image, tick + 5, yo - 2, black));
    }

    void inizioShowsTheMainWindow() {
        Program p;
        p.start();
        QVERIFY(!p.window.startWindow().isVisible());
        QWidget& main = p.window.mainWindow();
        QVERIFY(main.isVisible());
        QCOMPARE(main.objectName(), "Form1");
        QCOMPARE(main.windowTitle(), "Conigrafo di Dolvarte");
        QCOMPARE(p.window.mainWindow().canvas().size(), QSize(792, 501));
        auto* table = main.findChild<QPlainTextEdit*>("txtscrivi");
        QVERIFY(table && table->isVisible());
        QCOMPARE(table->geometry(), QRect(416, 20, 371, 467));
        QCOMPARE(table->palette().color(QPalette::Base), QColor(Qt::yellow));
        QCOMPARE(table->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(table->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QVERIFY(!table->isReadOnly());
        QVERIFY(table->font().bold());
        auto* picture = main.findChild<QLabel*>("Picture1");
        // findChild() finds hidden children as well: the picture box has to exist from the start,
        // but unseen.
        QVERIFY(picture && !picture->isVisible());
        QCOMPARE(picture->geometry(), QRect(8, 8, 697, 489));
        // The table lies over the picture box.
        const QObjectList& children = p.window.mainWindow().canvas().children();
        // Qt keeps sibling widgets in stacking order, from the bottom up, so the later child
        // covers the earlier one where they overlap.
        QVERIFY(children.indexOf(table) > children.indexOf(picture));
    }

    // A figure drawn partly under the table repaints the drawing it changed around the table,
    // and neither the table, its scroll bars nor its text; hidden, the table uncovers the
    // figure.
    void aFigureUnderTheTableRepaintsOnlyTheDrawing() {
        Program p;
        p.start();
        cg::qt::SurfaceView& canvas = p.window.mainWindow().canvas();
        QPlainTextEdit& table = p.window.mainWindow().table();
        // The first paints have to be over before counting starts, or they would be added to the
        // paint caused by the figure.
        QVERIFY(QTest::qWaitForWindowExposed(&p.window.mainWindow()));
        QApplication::processEvents();
        struct Paints : QObject {
            int count = 0;
            // Adds 1 for a paint event and 0 for others, and returns false so that the event still
            // reaches the widget and is handled as usual.
            bool eventFilter(QObject*, QEvent* e) override {
                count += e->type() == QEvent::Paint;
                return false;
            }
        };
        Paints drawing, over;
        canvas.installEventFilter(&drawing);
        // The viewport and the scroll bars are widgets with paint events of their own; watching
        // the table alone would miss a repaint of its text.
        for (QWidget* w : std::initializer_list<QWidget*>{
                 &table, table.viewport(), table.horizontalScrollBar(), table.verticalScrollBar()})
            w->installEventFilter(&over);
        // Across the whole drawing, under the table too.
        p.window.setLineWidth(3);
        // Runs along row 3000 / 15 = 200 from x = 20 to x = 767, while the table covers columns
        // 416 to 786, so the figure has a visible and a covered part. The colour has red in its
        // lowest byte: 0x0000FF appears as the red compared below.
        p.window.line(300, 3000, 11500, 3000, 0x0000FF);
        canvas.updateDirty();
        QApplication::processEvents();
        // One paint, not several: the changed parts must be merged into a single update of the
        // canvas.
        QCOMPARE(drawing.count, 1);
        QCOMPARE(over.count, 0);
        // The table's centre column is (416 + 786) / 2 = 601, which gives the point (601, 200) on
        // the line and beneath the table. The surface must hold the figure there even while the
        // table hides it.
        const QPoint under(table.geometry().center().x(), 3000 / 15);
        QCOMPARE(p.mainImage().pixel(under), red);
        p.window.showTable(false);
        QApplication::processEvents();
        QCOMPARE(canvas.grab().toImage().pixel(under), red);
    }

    // What a figure's repaint leaves on the screen around the table is what painting the
    // whole drawing anew shows, at any pixel ratio of the drawing.
    void aRepaintAroundTheTableShowsTheDrawing_data() {
        QTest::addColumn<double>("ratio");
        QTest::newRow("ratio 1") << 1.0;
        QTest::newRow("ratio 1,5") << 1.5;
        QTest::newRow("ratio 2") << 2.0;
    }
    void aRepaintAroundTheTableShowsTheDrawing() {
        QFETCH(double, ratio);
        // Takes the base Program because the pixel ratio is handed to its constructor, and shows
        // the main window directly, without passing through the start screen.
        cg::qt::Program p{ratio};
        p.window.show(WindowId::Main);
        cg::qt::MainWindow& main = p.window.mainWindow();
        cg::qt::SurfaceView& canvas = main.canvas();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QApplication::processEvents();
        p.window.setLineWidth(3);
        // Both lines are slanted and pass behind the table, from (20, 200) to (767, 333) and from
        // (33, 467) to (733, 40). The places where the repainted area meets the table thus cut
        // through sloping strokes, where a wrongly scaled or shifted piece shows up.
        p.window.line(300, 3000, 11500, 5000, 0x0000FF);
        p.window.setLineWidth(1);
        p.window.line(500, 7000, 11000, 600, 0xFF0000);
        canvas.updateDirty();
        QApplication::processEvents();
        // grabWindow() counts from the corner of the top-level window, so the canvas position
        // inside it is needed to leave out the menu bar.
        const QPoint at = canvas.mapTo(&main, QPoint());
        const QImage shown =
            main.screen()
                ->grabWindow(main.winId(), at.x(), at.y(), canvas.width(), canvas.height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        // grab() makes the canvas paint itself completely anew, whereas the screen grab above
        // reads what the partial repaints left. Both are brought to one format so that the pixel
        // values can be compared.
        const QImage whole = canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Also guards the loop below, which reads both images with the same coordinates.
        QCOMPARE(shown.size(), whole.size());
        const QRect table = main.table().geometry();
        int differ = 0;
        // The table's rectangle is skipped because the screen shows the table there. Counting the
        // differences lets a failure tell how many pixels are wrong.
        for (int y = 0; y < whole.height(); ++y)
            for (int x = 0; x < whole.width(); ++x)
                differ += !table.contains(x, y) && shown.pixel(x, y) != whole.pixel(x, y);
        QCOMPARE(differ, 0);
    }

    void inizioByKeyboard() {
        Program p;
        // Shortcuts reach the active window only, so the key press has to wait for activation;
        // being exposed is not enough.
        QVERIFY(QTest::qWaitForWindowActive(&p.window.startWindow()));
        QTest::keyClick(&p.window.startWindow(), Qt::Key_I, Qt::AltModifier);
        // A button answers its access key with an animated click that takes effect a moment later,
        // so the window cannot be expected at once.
        QTRY_VERIFY(p.window.mainWindow().isVisible());
        QVERIFY(!p.window.startWindow().isVisible());
    }

    void helpAndBack() {
        Program p;
        p.window.startWindow().helpButton().click();
        // The QVERIFY macros return from the function they stand in. A failure inside the helper
        // marks this test as failed, yet the steps below still run.
        HelpWindowCheck(p);
        p.window.helpWindow().backButton().click();
        QVERIFY(!p.window.helpWindow().isVisible());
        QVERIFY(p.window.startWindow().isVisible());
        p.window.startWindow().exitButton().click();
        QVERIFY(!p.window.startWindow().isVisible());
        QVERIFY(!p.window.mainWindow().isVisible());
    }

    // While the user reads the start screen the main window is made ready, unseen: the start
    // screen keeps the keyboard, Guida and Exit do as before, "&Inizio" shows it.
    void theMainWindowWaitsHiddenBehindTheStartScreen() {
        Program p;
        QWidget& start = p.window.startWindow();
        QVERIFY(QTest::qWaitForWindowActive(&start));
        // Nothing here asks for the main window; the wait runs the event loop until the program
        // has built it by itself. The calls to mainWindow() come after this check so that they
        // cannot be what built it.
        QTRY_VERIFY(p.window.isBuilt(WindowId::Main));
        QVERIFY(!p.window.mainWindow().isVisible());
        QVERIFY(start.isActiveWindow());
        p.window.startWindow().helpButton().click();
        QVERIFY(p.window.helpWindow().isVisible());
        QVERIFY(!p.window.mainWindow().isVisible());
        p.window.helpWindow().backButton().click();
        QTest::keyClick(&start, Qt::Key_I, Qt::AltModifier);
        QTRY_VERIFY(p.window.mainWindow().isVisible());
        QVERIFY(!start.isVisible());
        // The reference lines were written while the window was hidden and must be there when it
        // appears.
        QCOMPARE(p.window.mainWindow().table().toPlainText(),
                 "Sistema di riferimento:\nIntervallo assex[-9;9]\nIntervallo assey[-6,5;6,5]\n");
    }

    void exitLeavesTheWaitingMainWindowUnseen() {
        Program p;
        QVERIFY(QTest::qWaitForWindowExposed(&p.window.startWindow()));
        // Without this wait the exit button could be clicked before the main window exists, and
        // the test would not cover the waiting window.
        QTRY_VERIFY(p.window.isBuilt(WindowId::Main));
        p.window.startWindow().exitButton().click();
        QVERIFY(!p.window.startWindow().isVisible());
        QVERIFY(!p.window.mainWindow().isVisible());
        QVERIFY(!p.window.helpWindow().isVisible());
    }

    void theTableTextUsesCarriageReturns() {
        Program p;
        // The program's side of the table uses "\r\n" between lines, while the widget's
        // toPlainText() gives "\n" for the same text. tableText() does the conversion, so the two
        // expectations differ in nothing else.
        QCOMPARE(p.window.tableText(), "Sistema di riferimento:\r\nIntervallo assex[-9;9]\r\n"
                                       "Intervallo assey[-6,5;6,5]\r\n");
        QPlainTextEdit& table = p.window.mainWindow().table();
        QCOMPARE(table.toPlainText(),
                 "Sistema di riferimento:\nIntervallo assex[-9;9]\nIntervallo assey[-6,5;6,5]\n");
        // What the user types stays, exactly.
        table.moveCursor(QTextCursor::End);
        QTest::keyClicks(&table, "mia nota");
        // The no-break space is the hard case: toPlainText() turns it into an ordinary space, so
        // tableText() has to get the text another way to return it unchanged.
        table.insertPlainText(QString::fromUtf8("\n° Sì\u00a0x"));
        QCOMPARE(QString::fromStdString(p.window.tableText()),
                 QString::fromUtf8("Sistema di riferimento:\r\nIntervallo assex[-9;9]\r\n"
                                   "Intervallo assey[-6,5;6,5]\r\nmia nota\r\n° Sì\u00a0x"));
        p.window.showTable(false);
        // isHidden() is the right question here: the main window was never shown, so isVisible()
        // would be false for the table even without showTable(false).
        QVERIFY(table.isHidden());
    }

    // An entry goes after what the user typed, which stays as typed, and undoing in the table
    // cannot take the entry back out.
    void anEntryIsAppendedAfterTheUsersTextForGood() {
        Program p;
        QPlainTextEdit& table = p.window.mainWindow().table();
        table.moveCursor(QTextCursor::End);
        QTest::keyClicks(&table, "mia nota");
        p.window.appendTable("\r\n 1) punto P(1;2)");
        p.window.appendTable("\r\n 2) punto P(3;4)");
        const std::string expected = "Intervallo assey[-6,5;6,5]\r\nmia nota\r\n 1) punto P(1;2)"
                                     "\r\n 2) punto P(3;4)";
        QVERIFY(p.window.tableText().ends_with(expected));
        // Appending must leave the undo history empty, the user's earlier typing included;
        // otherwise Ctrl+Z could remove the entry or cut into the text before it.
        QVERIFY(!table.document()->isUndoAvailable());
        QTest::keyClick(&table, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(p.window.tableText().ends_with(expected));
        // characterCount() includes the final paragraph separator, so the last cursor position is
        // one less: an empty document has count 1 and its cursor at 0.
        QCOMPARE(table.textCursor().position(), table.document()->characterCount() - 1);
    }

    // Appended lines join what is there, the user's own text included, as if the joined
    // text were set anew; the newest line is in view.
    void appendedLinesJoinTheTableText() {
        Program p;
        QPlainTextEdit& table = p.window.mainWindow().table();
        table.moveCursor(QTextCursor::End);
        table.insertPlainText(QString::fromUtf8("nota ° Sì\u00a0x"));
        const std::string before = p.window.tableText();
        const std::string entry = "\r\n 1) Iperbole di semiassi 3 e 4 e C(0,0)";
        const std::string more = "\r\n     distanza focale f=5\r\n";
        p.window.appendTable(entry);
        p.window.appendTable(more);
        // Pieces are joined as they are, with no separator added: each entry brings its own
        // "\r\n", and the first of these follows a piece that already ends in one, which leaves an
        // empty line to be preserved.
        for (int k = 0; k < 60; ++k)
            p.window.appendTable("\r\n     asintoto: y=1,33x+0");
        std::string joined = before + entry + more;
        for (int k = 0; k < 60; ++k)
            joined += "\r\n     asintoto: y=1,33x+0";
        QCOMPARE(QString::fromStdString(p.window.tableText()), QString::fromStdString(joined));
        QCOMPARE(table.textCursor().position(), table.document()->characterCount() - 1);
        // Setting the joined text in one go must read back the same as building it piece by piece,
        // so both ways of writing are held to one expected string.
        p.window.setTableText(joined);
        QCOMPARE(QString::fromStdString(p.window.tableText()), QString::fromStdString(joined));
    }

    // The table is read back once and then kept while only entries are appended: what is
    // kept must be what the widget, read afresh, holds, whatever odd characters came in.
    void appendedTextReadsAsTheWidgetHoldsIt_data() {
        // Rows hold bytes rather than QString because some are not valid text and would be altered
        // before they ever reached the table.
        QTest::addColumn<QByteArray>("added");
        QTest::newRow("entry") << QByteArray("\r\n 1) punto P(1;2)");
        QTest::newRow("no-break space") << QByteArray("\r\nx\xC2\xA0=1");
        QTest::newRow("lone carriage return") << QByteArray("a\rb");
        QTest::newRow("lone line feed") << QByteArray("a\nb");
        QTest::newRow("tab and form feed") << QByteArray("a\tb\fc");
        // The literal is split because a \x escape takes in as many hex digits as follow; the
        // letters b and c are hex digits and would be swallowed.
        QTest::newRow("line and paragraph separators") << QByteArray("a\xE2\x80\xA8"
                                                                     "b\xE2\x80\xA9"
                                                                     "c");
        // The first two bytes cannot occur in UTF-8, and the third opens a two-byte sequence that
        // the fourth does not complete. The kept text must show the same replacements the widget
        // ends up with.
        QTest::newRow("not UTF-8") << QByteArray("\xFF\xFE\xC3\x28");
        // A four-byte sequence becomes two UTF-16 units in a QString, so lengths counted in
        // characters and in units differ here.
        QTest::newRow("outside the first plane") << QByteArray("\xF0\x9D\x84\x9E");
        // The length is given because the constructor would otherwise stop at the zero byte and
        // leave just "a".
        QTest::newRow("nul") << QByteArray("a\0b", 3);
        QTest::newRow("nothing") << QByteArray();
    }
    void appendedTextReadsAsTheWidgetHoldsIt() {
        QFETCH(QByteArray, added);
        // Built from pointer and size, again so that a zero byte inside the piece survives.
        const std::string piece(added.constData(), std::size_t(added.size()));
        Program p, afresh;
        p.window.mainWindow();
        afresh.window.mainWindow();
        // This first reading is what the program may keep; the three appends then go on top of it.
        // The second Program gets the whole text at once and has to read it from its widget, so
        // any conversion missed in the kept copy shows as a difference.
        const std::string before = p.window.tableText();
        for (int k = 0; k < 3; ++k)
            p.window.appendTable(piece);
        afresh.window.setTableText(before + piece + piece + piece);
        QCOMPARE(QString::fromStdString(p.window.tableText()),
                 QString::fromStdString(afresh.window.tableText()));
        // The user's typing is read too; it comes through the event loop, after the table has
        // taken in the program's writing.
        QCoreApplication::processEvents();
        QPlainTextEdit& table = p.window.mainWindow().table();
        table.moveCursor(QTextCursor::End);
        QTest::keyClicks(&table, "nota");
        QVERIFY(p.window.tableText().ends_with("nota"));
    }

    // An entry goes at the very end, after whatever the user typed and wherever the user's
    // cursor stands, and the text reads back exactly as the two put together.
    void anEntryIsAppendedAfterTheUsersEdits() {
        Program p;
        QPlainTextEdit& table = p.window.mainWindow().table();
        table.moveCursor(QTextCursor::End);
        table.insertPlainText(QString::fromUtf8("mia nota\n° Sì\u00a0x"));
        // Puts the cursor at the very start, so an append that wrote at the user's cursor would
        // land before the first line.
        table.moveCursor(QTextCursor::Start);
        const std::string before = p.window.tableText();
        p.window.appendTable("\r\n 1) y=0,5x+1");
        p.window.appendTable("\r\nm=0,5");
        QCOMPARE(p.window.tableText(), before + "\r\n 1) y=0,5x+1\r\nm=0,5");
        // The append moves the user's cursor from the start of the text to its end, past the new
        // entry.
        QCOMPARE(table.textCursor().position(), table.document()->characterCount() - 1);
        // The program's writing is not undone by the user's undo.
        table.undo();
        QCOMPARE(p.window.tableText(), before + "\r\n 1) y=0,5x+1\r\nm=0,5");
    }

    // A command's entries come into view together: when it ends, before a box it opens, or,
    // written outside a command, once the event loop has run. The user's typing after them is
    // the user's to undo, and undoing it leaves the entries.
    void theNewestEntryIsInView_data() {
        QTest::addColumn<QString>("when");
        QTest::newRow("a command ends") << "command";
        QTest::newRow("a box opens") << "box";
        QTest::newRow("outside a command") << "loop";
    }
    void theNewestEntryIsInView() {
        QFETCH(QString, when);
        Program p;
        p.start();
        QPlainTextEdit& table = p.window.mainWindow().table();
        QVERIFY(QTest::qWaitForWindowExposed(&p.window.mainWindow()));
        table.moveCursor(QTextCursor::Start);
        // The scroll bar condition makes the others mean something: with a value of 0 the text
        // might simply fit, and the last line would be in view without any scrolling.
        const auto newestInView = [&] {
            return table.textCursor().atEnd() &&
                   table.viewport()->rect().contains(table.cursorRect()) &&
                   table.verticalScrollBar()->value() > 0;
        };
        const auto write = [&] {
            // Far more lines than a table 467 pixels high can show, so the view really has to move
            // from the start, where the cursor was just placed.
            for (int k = 1; k <= 200; ++k)
                p.window.appendTable("\r\n " + std::to_string(k) + ") y=0,5x+1");
        };
        bool inViewUnderTheBox = false;
        ModalAnswerer answerer([&](QWidget* modal) {
            // Noted while the box is still open. Looked at after it closes, the result could come
            // from the end of the command, which also brings the entries into view.
            inViewUnderTheBox = newestInView();
            QTest::keyClick(modal, Qt::Key_Return);
        });
        if (when == "command")
            p.window.run(write);
        else if (when == "box")
            p.window.run([&] {
                write();
                p.window.yesNoBox("Vuoi segnare il centro?", "Avviso di scelta");
            });
        else {
            write();
            QApplication::processEvents();
        }
        QVERIFY(when == "box" ? inViewUnderTheBox : newestInView());
        const std::string written = p.window.tableText();
        QVERIFY(written.ends_with("\r\n 200) y=0,5x+1"));
        QTest::keyClicks(&table, "nota");
        QCOMPARE(p.window.tableText(), written + "nota");
        // The letters typed in a row form a single undo step, so one undo removes the whole "nota"
        // and stops at the entries.
        table.undo();
        QCOMPARE(p.window.tableText(), written);
    }

    void menuBarFromTheTable() {
        Program p;
        cg::qt::MenuBar& bar = p.window.mainWindow().menus();
        QStringList bar_;
        for (QAction* a : bar.actions())
            bar_ << a->text();
        QCOMPARE(bar_, QStringList({"&File", "&Riferimenti", "P&unto", "&Segmenti", "P&oligoni",
                                    "Re&tte", "&Circonferenze", "&Ellissi", "&Iperboli",
                                    "&Parabole", "&Funzioni", "Pro&blemi", "&Lezione", "&?"}));
        // These top-level items have no menu below them: clicking one on the bar is the command
        // itself.
        for (const char* command : {"mnupunto", "mnusegmento", "mnufunzione"}) {
            QAction* a = bar.action(command);
            QVERIFY(a && !a->menu() && bar.actions().contains(a));
        }
        for (const cg::MenuItem& row : cg::menuTable()) {
            // Name and caption are passed with their length, so the conversion does not depend on
            // a terminating zero.
            const QString name = QString::fromUtf8(row.name.data(), row.name.size());
            QAction* a = bar.action(row.name);
            QVERIFY2(a, qPrintable(name));
            QCOMPARE(a->objectName(), name);
            QCOMPARE(a->isEnabled(), row.enabledAtStart);
            // A caption of "-" stands for a separator; such a row still has a name and can be
            // looked up like the others.
            if (row.caption == "-")
                QVERIFY(a->isSeparator());
            else
                QCOMPARE(a->text(), QString::fromUtf8(row.caption.data(), row.caption.size()));
            // An empty parent means an item on the bar itself. Otherwise the parent's action must
            // own a menu that contains this item.
            if (!row.parent.empty()) {
                QAction* holder = bar.action(row.parent);
                QVERIFY(holder && holder->menu());
                QVERIFY(holder->menu()->actions().contains(a));
            }
        }
        // Odd spacing belongs to the captions: the trailing blank here and the double blank in the
        // next one must come through untouched.
        QCOMPARE(bar.action("mnuretta4")->text(), "per &P(x0,y0) e || a y=mx ");
        QCOMPARE(bar.action("mnucirconferenza4")->text(), "Per &2 punti  e tg in 1 di essi");
        QCOMPARE(bar.findChild<QMenu*>("mnupoligono")->title(), "P&oligoni");
    }

    // Items are enabled and disabled by the commands through the window.
    void commandsSwitchMenuItems() {
        Program p;
        p.start();
        cg::qt::MenuBar& bar = p.window.mainWindow().menus();
        // trigger() has no effect on a disabled action, so this also relies on the item being
        // enabled at the start. The items work in pairs: using one disables it and enables its
        // opposite.
        bar.action("mnupiccolo")->trigger();
        QVERIFY(bar.action("mnugrande")->isEnabled());
        QVERIFY(!bar.action("mnupiccolo")->isEnabled());
        bar.action("mnunascondi")->trigger();
        QVERIFY(p.window.mainWindow().table().isHidden());
        QVERIFY(bar.action("mnumostra")->isEnabled());
        QVERIFY(!bar.action("mnunascondi")->isEnabled());
    }

    // After the grid every width-1 line is dashed, while the width-2 axes stay solid.
    void dashedAfterTheGrid() {
        Program p;
        p.start();
        p.window.mainWindow().menus().action("mnunondisegnato")->trigger();
        const int y = 100;
        p.window.setLineWidth(1);
        // Whole multiples of 15 twips land on exact pixels. Columns 30 to 380 with both ends
        // included are 380 - 30 + 1 = 351 pixels, the count expected of the solid line.
        p.window.line(15 * 30, 15 * y, 15 * 380, 15 * y, 0);
        const QImage solid = p.mainImage().copy();
        // The grid is drawn and then taken off again by the second command. What has to outlast it
        // is the dashed style, which the same width-1 line now picks up.
        p.window.mainWindow().menus().action("mnuriferimentorigato")->trigger();
        p.window.mainWindow().menus().action("mnunondisegnato")->trigger();
        p.window.setLineWidth(1); // the grid's final axes left it at 2
        p.window.line(15 * 30, 15 * y, 15 * 380, 15 * y, 0);
        const QImage dashed = p.mainImage().copy();
        auto count = [&](const QImage& image, int row, int from, int to, QRgb colour) {
            int n = 0;
            for (int x = from; x <= to; ++x)
                n += image.pixel(x, row) == colour;
            return n;
        };
        QCOMPARE(count(solid, y, 30, 380, black), 351);
        const int dashes = count(dashed, y, 30, 380, black);
        // The bounds leave the exact dash pattern open: fewer than 300 of 351 pixels shows there
        // are gaps, more than 150 shows the line is still largely there.
        QVERIFY2(dashes > 150 && dashes < 300, qPrintable(QString::number(dashes)));

        p.window.mainWindow().menus().action("mnuriferimentoassi")->trigger();
        const int yo = pixel(p.form.yo), left = pixel(p.form.qxmin), right = pixel(p.form.qxmax);
        // The two end columns belong to the frame and are left out. With edges at 20 and 687 that
        // is columns 21 to 686, so 666 pixels must all be red; a single gap fails.
        QCOMPARE(count(p.mainImage(), yo, left + 1, right - 1, red), right - left - 1);
    }

    void inputBox_data() {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QString>("expected");
        QTest::newRow("answered") << true << QString::fromUtf8("2,5 sì");
        // Cancelling must return an empty string even though the test has put a text in the field
        // by then.
        QTest::newRow("cancelled") << false << QString();
    }
    void inputBox() {
        QFETCH(bool, accept);
        QFETCH(QString, expected);
        Program p;
        p.start();
        QString title, label, defaultText;
        QStringList buttons;
        QPoint at;
        // Starts at a value other than the expected one, so the check at the end also fails if the
        // box has no label to read it from.
        Qt::TextFormat format = Qt::AutoText;
        // Runs while inputBox() below is still waiting. What is to be checked is copied into
        // locals here because the box is finished with once the call returns.
        ModalAnswerer answerer([&](QWidget* modal) {
            auto* box = qobject_cast<QInputDialog*>(modal);
            QVERIFY(box);
            if (auto* l = box->findChild<QLabel*>()) format = l->textFormat();
            title = box->windowTitle();
            label = box->labelText();
            defaultText = box->textValue();
            buttons = buttonTexts(box);
            at = box->pos();
            box->setTextValue(QString::fromUtf8("2,5 sì"));
            accept ? box->accept() : box->reject();
        });
        // The position is in twips: 6000 / 15 = 400 and 4500 / 15 = 300 give the pixel position
        // expected below.
        const std::string answer = p.window.inputBox("ascissa  minima=", "Sistema di riferimento",
                                                     "-6,5", cg::TwipPoint{6000, 4500});
        QCOMPARE(QString::fromStdString(answer), expected);
        QCOMPARE(title, "Sistema di riferimento");
        QCOMPARE(label, "ascissa  minima=");
        QCOMPARE(defaultText, "-6,5");
        QCOMPARE(buttons, QStringList({"Annulla", "OK"}));
        QCOMPARE(at, QPoint(400, 300));
        QCOMPARE(format, Qt::PlainText); // a prompt is never read as markup
    }

    // The question box and the warning box, each answered from the keyboard.
    void messageBox_data() {
        QTest::addColumn<bool>("question"); // the yes/no box; otherwise the OK box
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("yes"); // what the yes/no box answers
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<int>("icon");
        const QString question = "Vuoi segnare il centro?", choice = "Avviso di scelta";
        // In sorted order, as buttonTexts() returns them. The ampersands make N and S the access
        // letters, which QMessageBox accepts without Alt, as two of the rows below test.
        const QStringList noYes = {QString::fromUtf8("&No"), QString::fromUtf8("&Sì")};
        QTest::newRow("Enter is yes") << true << question << choice << int(Qt::Key_Return) << true
                                      << noYes << int(QMessageBox::Question);
        QTest::newRow("Escape is no") << true << question << choice << int(Qt::Key_Escape) << false
                                      << noYes << int(QMessageBox::Question);
        QTest::newRow("access letter S is yes") << true << question << choice << int(Qt::Key_S)
                                                << true << noYes << int(QMessageBox::Question);
        QTest::newRow("access letter N is no") << true << question << choice << int(Qt::Key_N)
                                               << false << noYes << int(QMessageBox::Question);
        // The OK box returns nothing, so the "yes" value in this row is a filler that the test
        // does not read.
        QTest::newRow("Enter closes the warning")
            << false << QString("Sono stati immessi dati errati") << QString("Avviso di errore")
            << int(Qt::Key_Return) << false << QStringList({"OK"}) << int(QMessageBox::Warning);
    }
    void messageBox() {
        QFETCH(bool, question);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(int, key);
        QFETCH(bool, yes);
        QFETCH(QStringList, buttons);
        QFETCH(int, icon);
        Program p;
        p.start();
        QStringList shownButtons;
        QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
        QString shownText, shownTitle;
        ModalAnswerer answerer([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            shownButtons = buttonTexts(box);
            shownIcon = box->icon();
            shownText = box->text();
            shownTitle = box->windowTitle();
            QTest::keyClick(box, Qt::Key(key));
        });
        // Either call returns after the answerer's key press has closed the box, so the values
        // noted by the lambda are ready for the comparisons below.
        if (question)
            QCOMPARE(p.window.yesNoBox(text.toStdString(), title.toStdString()), yes);
        else
            p.window.okBox(text.toStdString(), title.toStdString());
        QCOMPARE(shownButtons, buttons);
        QCOMPARE(int(shownIcon), icon);
        QCOMPARE(shownText, text);
        QCOMPARE(shownTitle, title);
    }

    // A whole command through the menu and the real dialogs: a failed bound leaves the
    // window usable and the reference redrawn.
    void newReferenceThroughTheDialogs() {
        Program p;
        p.start();
        QStringList seen;
        ModalAnswerer answerer([&](QWidget* modal) {
            auto* box = qobject_cast<QInputDialog*>(modal);
            QVERIFY(box);
            seen << box->labelText();
            // The label has already been added to the list, so the size is the number of the
            // current box: "0" for the first, "10" for the second and "x", which is not a number,
            // from the third on.
            box->setTextValue(seen.size() == 1 ? "0" : seen.size() == 2 ? "10" : "x");
            box->accept();
        });
        p.window.mainWindow().menus().action("mnunuovoriferiment")->trigger();
        // Exactly three: the bad third answer ends the command, with no fourth question and no
        // repeat of the third.
        QCOMPARE(seen.size(), 3);
        QCOMPARE(seen.front(), "ascissa  minima=");
        // The x range was complete before the bad answer, so it is kept and written to the table
        // as [0;10].
        QVERIFY(p.window.tableText().find("Intervallo assex[0;10]") != std::string::npos);
        QVERIFY(near(p.mainImage(), pixel(299), pixel(p.form.yo), red));
    }

private:
    static void HelpWindowCheck(Program& p) {
        QWidget& help = p.window.helpWindow();
        QVERIFY(help.isVisible());
        QVERIFY(!p.window.startWindow().isVisible());
        QCOMPARE(help.objectName(), "Form3");
        QCOMPARE(help.windowTitle(), "Guida all'uso");
        QLabel& text = p.window.helpWindow().text();
        QCOMPARE(text.text(), QString::fromStdString(cg::helpText()).replace("\r\n", "\n"));
        QVERIFY(text.text().startsWith("1) Tutti gli argomenti"));
        QCOMPARE(text.width(), 244);
        // The label is as high as its wrapped text needs at a width of 244, so no line is cut off
        // whatever font is in use.
        QCOMPARE(text.height(), text.heightForWidth(244));
        QVERIFY(text.height() > 100);
        QCOMPARE(p.window.helpWindow().backButton().text(), "&Indietro");
        // The whole text shows, all six lines, above the button; the window keeps its size
        // and the button its place, whatever fonts the machine has.
        QPushButton& back = p.window.helpWindow().backButton();
        QVERIFY(text.text().contains("\n\n6) "));
        QVERIFY(back.geometry().top() > text.geometry().bottom());
        // The button spans rows 368 to 408 in a window 426 high, so a long text has to stay above
        // row 368 instead of pushing the button down.
        QCOMPARE(back.geometry().topLeft(), QPoint(144, 368));
        QCOMPARE(back.size(), QSize(89, 41));
        QCOMPARE(&back, help.findChild<QPushButton*>("Command1"));
        QCOMPARE(help.size(), QSize(340, 426));
        // The text may not shrink below 6 points to fit. pointSizeF() gives -1 for a font sized in
        // pixels, so the size has to be set in points.
        QVERIFY(text.font().pointSizeF() >= 6);
        QVERIFY(help.rect().contains(back.geometry()));
        QVERIFY(!p.window.helpWindow().backButton().icon().isNull());
    }
};

// Supplies main() with a QApplication, which the widgets need before any Program is made. The
// include after it brings in the meta-object code, required because a Q_OBJECT class is defined in
// a source file.
QTEST_MAIN(WindowsTest)
#include "windows_test.moc"
