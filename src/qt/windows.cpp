#include "qt/windows.h"

#include "frame/form1.h"
#include "qt/application.h"
#include "qt/fonts.h"
#include "qt/kept_pixels.h"
#include "qt/menu_bar.h"
#include "qt/text.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <utility>

namespace cg::qt {

namespace {

void setColours(QWidget& w, QColor background, QColor text) {
    QPalette p = w.palette();
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::Base, background);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Text, text);
    w.setPalette(p);
    w.setAutoFillBackground(true);
}

QLabel* label(QWidget* parent, const char* name, QRect geometry, QFont f, QColor background,
              QColor text) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setGeometry(geometry);
    l->setFont(f);
    setColours(*l, background, text);
    return l;
}

const QColor lightGreen = toQColor(0x0080FF80);

// The results table, which refuses a paste or a drop that would make it too long before any of
// it is laid out.
class TableEdit final : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;
    std::function<void()> tooLong;

protected:
    void insertFromMimeData(const QMimeData* source) override {
        if (source && source->hasText()) {
            const qsizetype after = document()->characterCount() - 1 -
                                    textCursor().selectedText().size() + source->text().size();
            if (after > mostTableCharacters) {
                if (tooLong) tooLong();
                return;
            }
        }
        QPlainTextEdit::insertFromMimeData(source);
    }
};

// A rectangle of a window laid out `zoom` times as large.
QRect scaled(QRect r, qreal zoom) {
    if (zoom == 1) return r;
    const auto at = [zoom](int v) { return int(std::lround(v * zoom)); };
    return QRect(QPoint(at(r.left()), at(r.top())),
                 QPoint(at(r.left() + r.width()), at(r.top() + r.height())) - QPoint(1, 1));
}

QFont scaled(QFont f, qreal zoom) {
    if (zoom != 1 && f.pointSizeF() > 0) f.setPointSizeF(f.pointSizeF() * zoom);
    return f;
}

// Where the help window goes on the screen.
const QPoint helpPlace(px(3735), px(1785));

// What a screen reader says of a part of a window.
void describe(QWidget& w, const QString& name, const QString& description) {
    if (!name.isEmpty()) w.setAccessibleName(name);
    w.setAccessibleDescription(description);
}

// A surface view is a plain widget, which a screen reader would take for a filler: as a
// window of its own (the start screen, the help window) it is a window, inside one (the
// main window's drawing) a canvas.
QAccessibleInterface* surfaceViewAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String(SurfaceView::staticMetaObject.className())) return nullptr;
    auto* view = static_cast<SurfaceView*>(object);
    return new QAccessibleWidget(view,
                                 view->isWindow() ? QAccessible::Window : QAccessible::Canvas);
}

QMargins marginsOf(const QWidget& w) {
    const QRect frame = w.frameGeometry(), inside = w.geometry();
    return QMargins(inside.left() - frame.left(), inside.top() - frame.top(),
                    frame.right() - inside.right(), frame.bottom() - inside.bottom());
}

// The frame a window has, or will have once shown: until then a shown window of the program
// with a frame stands for it.
QMargins frameMargins(const QWidget& window) {
    if (window.isVisible() || window.windowFlags() & Qt::FramelessWindowHint)
        return marginsOf(window);
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !marginsOf(*w).isNull()) return marginsOf(*w);
    return {};
}

} // namespace

qreal fitOnScreen(const QWidget& window, QSize size) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen || size.isEmpty()) return 1;
    const QSize room = screen->availableGeometry().size().shrunkBy(frameMargins(window));
    return std::clamp(
        std::min(qreal(room.width()) / size.width(), qreal(room.height()) / size.height()), 0.1,
        1.0);
}

void placeWithin(QWidget& window, QPoint place) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        window.move(place);
        return;
    }
    const QRect area = screen->availableGeometry();
    const QSize size = window.size().grownBy(frameMargins(window));
    const auto within = [](int at, int length, int low, int room) {
        return std::max(low, std::min(at, low + room - length));
    };
    window.move(within(place.x(), size.width(), area.left(), area.width()),
                within(place.y(), size.height(), area.top(), area.height()));
}

void showPlaced(QWidget& window, QPoint place, bool& placed) {
    if (placed) {
        window.show();
        return;
    }
    placed = true;
    placeWithin(window, place);
    const QMargins guessed = frameMargins(window);
    window.show();
    if (frameMargins(window) != guessed) placeWithin(window, place);
}

QRect pxRect(double left, double top, double width, double height) {
    return QRect(px(left), px(top), px(width), px(height));
}

QRect pxRect(const TwipRect& r) {
    return pxRect(r.left, r.top, r.width, r.height);
}

WindowButtons::WindowButtons(QWidget& window, WindowId id, const ButtonClick& clicked, qreal zoom) {
    for (const WindowButton& row : windowButtons()) {
        if (row.window != id) continue;
        auto* b = new QPushButton(toQString(row.caption), &window);
        b->setObjectName(toQString(row.name));
        b->setFont(scaled(sansSerif(), zoom));
        b->setGeometry(scaled(pxRect(row.place), zoom));
        if (clicked)
            QObject::connect(b, &QPushButton::clicked, b,
                             [clicked, procedure = row.procedure] { clicked(procedure); });
        built_.push_back({&row, b});
    }
}

const WindowButtons::Built& WindowButtons::find(Procedure procedure) const {
    for (const Built& b : built_)
        if (b.row->procedure == procedure) return b;
    throw std::logic_error("no button of this window runs that procedure");
}

SurfaceView::SurfaceView(QSize size, qreal devicePixelRatio, QColor background, QColor foreground,
                         QWidget* parent)
    : SurfaceView(std::make_unique<Surface>(size, devicePixelRatio, background, foreground),
                  parent) {}

SurfaceView::SurfaceView(std::unique_ptr<Surface> surface, QWidget* parent)
    : QWidget(parent)
    , surface_(std::move(surface)) {
    static const bool accessible = (QAccessible::installFactory(surfaceViewAccessible), true);
    Q_UNUSED(accessible);
    setAttribute(Qt::WA_StaticContents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette p = palette();
    p.setColor(QPalette::Window, surface_->background());
    setPalette(p);
    setFixedSize(surface_->logicalSize());
}

bool SurfaceView::replayed() const {
    return zoom_ != 1 || magnification() != 1;
}

int SurfaceView::magnification() const {
    return std::clamp(surface_->view().size, ViewSettings::smallest, ViewSettings::largest);
}

void SurfaceView::setZoom(qreal zoom) {
    zoom = zoom > 0 ? zoom : 1;
    if (zoom != zoom_) {
        zoom_ = zoom;
        if (!replayed()) scaled_.drop();
        update();
    }
    const QSize logical = surface_->logicalSize();
    setFixedSize(int(std::lround(logical.width() * zoom_)),
                 int(std::lround(logical.height() * zoom_)));
}

QRect SurfaceView::takeDirty() {
    const QRect own = surface_->takeDirtyRect();
    if (!replayed()) {
        scaled_.drop();
        return own;
    }
    const qreal k = surface_->devicePixelRatio();
    const QRectF changed = scaled_.update(*surface_, zoom_ * k, magnification());
    return QRectF(changed.topLeft() / k, changed.bottomRight() / k)
        .toAlignedRect()
        .intersected(rect());
}

void SurfaceView::updateDirty() {
    QRect r = takeDirty();
    // A label or number may go anywhere, and where the ones before it were laid out decides
    // where it goes: they are painted again whole when they change.
    const std::uint64_t revision = surface_->drawing().annotationRevision();
    if (surface_->showsAnnotations() && revision != annotationsShown_) r = rect();
    annotationsShown_ = revision;
    if (r.isEmpty()) return;
    // The drawing under a widget shown over it (the table, a picture) cannot be seen, and
    // repainting it would repaint the widget too: a table of a long lesson, its scroll bars
    // and its text cost several times the drawing's own paint. Only what the widgets paint
    // whole is left out: the corner between a scroll area's scroll bars shows the drawing.
    QRegion seen(r);
    for (QObject* child : children()) {
        const auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow() || !w->isVisible()) continue;
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(w)) {
            seen -= area->geometry();
            const QScrollBar *across = area->horizontalScrollBar(),
                             *down = area->verticalScrollBar();
            if (across->isVisible() && down->isVisible())
                seen += QRect(QPoint(down->mapTo(this, QPoint()).x(),
                                     across->mapTo(this, QPoint()).y()),
                              QSize(down->width(), across->height())) &
                        r;
        } else if (w->autoFillBackground() || w->testAttribute(Qt::WA_OpaquePaintEvent))
            seen -= w->geometry();
    }
    if (!seen.isEmpty()) update(seen);
}

void SurfaceView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const qreal k = surface_->devicePixelRatio();
    const bool replay = replayed();
    if (replay)
        scaled_.update(*surface_, zoom_ * k, magnification());
    else
        scaled_.drop();
    const QImage& image = replay ? scaled_.image() : surface_->image();
    const QRect drawing(QPoint(0, 0),
                        replay ? (QSizeF(image.size()) / k).toSize() : surface_->logicalSize());
    for (QRect r : event->region()) {
        r &= drawing;
        if (r.isEmpty()) continue;
        const QRectF source(r.x() * k, r.y() * k, r.width() * k, r.height() * k);
        // Clipped to the one rectangle, the copy is a plain blit; under the clip of the whole
        // region, which has a hole where a table lies over the drawing, Qt's raster engine
        // hands the copy to its thread pool in slices, and waking the threads costs more
        // than the copy.
        p.setClipRect(r);
        p.drawImage(QRectF(r), image, source);
    }
    // The names and numbers over the whole of what is repainted, not the last rectangle only.
    p.setClipRegion(event->region());
    surface_->paintAnnotations(p, zoom_);
    // A window grown past its drawing shows its background there.
    for (const QRect& r : event->region() - drawing)
        p.fillRect(r, palette().color(QPalette::Window));
}

std::unique_ptr<Surface> newMainSurface(qreal devicePixelRatio) {
    return std::make_unique<Surface>(QSize(px(11880), px(7515)), devicePixelRatio, Qt::white,
                                     Qt::black);
}

namespace {

// Where the table and the picture box lie on the drawing at its described size, in twips.
const QRect tablePlace = pxRect(6240, 300, 5560, 7000);
const QRect picturePlace = pxRect(120, 120, 10455, 7335);
// Beside the table, the drawing is shown up to as far right of the large frame as the frame
// lies from the left edge: the rest of the surface lies under the table's described place.
const int besideWidth = px(largeFrame.qxmax + largeFrame.qxmin);

// The central widget: the drawing and, beside it, the table; it tells the window each time it
// is resized, and asks for the room the window says.
class DrawingArea final : public QWidget {
public:
    DrawingArea(std::function<QSize()> natural, std::function<void()> resized, QWidget* parent)
        : QWidget(parent)
        , natural_(std::move(natural))
        , resized_(std::move(resized)) {}
    QSize sizeHint() const override { return natural_(); }
    QSize minimumSizeHint() const override { return {px(2400), px(1500)}; }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        resized_();
    }

private:
    std::function<QSize()> natural_;
    std::function<void()> resized_;
};

} // namespace

MainWindow::MainWindow(std::unique_ptr<Surface> surface, QWidget* parent)
    : QMainWindow(parent) {
    setObjectName("Form1");
    setWindowTitle("Conigrafo di Dolvarte");
    setWindowIcon(programIcon());

    area_ = new DrawingArea([this] { return naturalClientSize(); }, [this] { arrange(); }, this);
    area_->setObjectName("Form1.area");
    setColours(*area_, surface->background(), surface->foreground());
    setCentralWidget(area_);

    canvas_ = new SurfaceView(std::move(surface), area_);
    canvas_->setObjectName("Form1.surface");
    describe(*canvas_, "Disegno", "Il riferimento cartesiano con le figure disegnate");
    describe(*this, {},
             "Finestra principale: i menu dei comandi, il disegno e la tabella dei calcoli");

    menus_ = new MenuBar(this);
    menus_->setObjectName("Form1.menuBar");
    describe(*menus_, "Barra dei menu", "Tutti i comandi, ognuno con la sua lettera di accesso");
    setMenuBar(menus_);
    menuFont_ = menus_->font();

    // Picture1 first, so that the table lies over it: the table stays readable and editable
    // while a picture is shown, and hiding the table uncovers the picture.
    picture_ = new QLabel(canvas_);
    picture_->setObjectName("Picture1");
    picture_->setGeometry(picturePlace);
    picture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picture_->setAutoFillBackground(true);
    describe(*picture_, "Disegno aperto", "L'immagine aperta da un file con Apri disegno");
    picture_->hide();

    table_ = new TableEdit(canvas_);
    table_->setObjectName("txtscrivi");
    table_->setGeometry(tablePlace);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    table_->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont tableFont = sansSerif();
    tableFont.setBold(true);
    table_->setFont(tableFont);
    QPalette tp = table_->palette();
    tp.setColor(QPalette::Base, Qt::yellow); // 0x0000FFFF
    tp.setColor(QPalette::Text, Qt::black);
    table_->setPalette(tp);
    describe(*table_, "Tabella dei calcoli",
             "I dati e i risultati delle figure, numerati; vi si può scrivere e cancellare");
    arrange();
}

void MainWindow::onTooLongPaste(std::function<void()> refused) {
    static_cast<TableEdit*>(table_)->tooLong = std::move(refused);
}

QSize MainWindow::naturalClientSize() const {
    const QSize drawing = canvas_->surface().logicalSize();
    const int width = beside_ ? besideWidth + tablePlace.width() : drawing.width();
    // Every entry of the menu bar in sight: the bar's own width is what its entries need.
    return {std::max(width, menus_->sizeHint().width()), drawing.height()};
}

QSize MainWindow::fittedSize() const {
    const QSize natural = naturalClientSize();
    QSize size(natural.width(), natural.height() + menus_->sizeHint().height());
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s) return size;
    const QRect area = s->availableGeometry();
    const QMargins frame = frameMargins(*this);
    return size.boundedTo(area.size().shrunkBy(frame)).expandedTo(minimumSizeHint());
}

void MainWindow::fitMenus() {
    menus_->setFont(menuFont_);
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    const int room =
        s->availableGeometry().width() - frameMargins(*this).left() - frameMargins(*this).right();
    // The bar's entries keep their size in proportion to the font's: a step of a tenth of a
    // point at a time finds the largest that fits. Below two thirds of its size a text is
    // no longer read across a room, and the arrow is the lesser evil.
    const qreal size = menuFont_.pointSizeF();
    if (size <= 0 || menus_->sizeHint().width() <= room) return;
    QFont smaller = menuFont_;
    for (qreal at = size - 0.1; at >= size * 2 / 3; at -= 0.1) {
        smaller.setPointSizeF(at);
        menus_->setFont(smaller);
        if (menus_->sizeHint().width() <= room) return;
    }
}

void MainWindow::arrange() {
    const QSize room = area_->size();
    const QSize drawing = canvas_->surface().logicalSize();
    const bool tableShown = !table_->isHidden();
    const bool beside = beside_ && tableShown;
    const int shownWidth = beside_ ? besideWidth : drawing.width();
    // The table keeps its described width beside the drawing, where the room allows: on a
    // narrow screen the drawing keeps three fifths of it.
    const int tableWidth = std::min(tablePlace.width(), room.width() * 2 / 5);
    const int widthLeft = room.width() - (beside ? tableWidth : 0);
    const qreal zoom = std::max(
        0.05, std::min(qreal(widthLeft) / shownWidth, qreal(room.height()) / drawing.height()));
    canvas_->setZoom(zoom);
    if (beside_) canvas_->setFixedWidth(int(std::lround(shownWidth * zoom)));
    canvas_->move(0, 0);
    picture_->setGeometry(scaled(picturePlace, zoom));
    QWidget* tableParent = beside_ ? area_ : static_cast<QWidget*>(canvas_);
    if (table_->parentWidget() != tableParent) {
        table_->setParent(tableParent);
        table_->setVisible(tableShown);
    }
    if (beside_)
        table_->setGeometry(canvas_->width(), 0, std::max(1, room.width() - canvas_->width()),
                            room.height());
    else
        table_->setGeometry(scaled(tablePlace, zoom));
}

void MainWindow::setTableBeside(bool beside) {
    if (beside == beside_) return;
    beside_ = beside;
    const bool focused = table_->hasFocus();
    arrange();
    if (focused) table_->setFocus();
    if (isVisible() && !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        // Grown or shrunk about its centre, and kept on the screen.
        const QPoint centre = frameGeometry().center();
        resize(fittedSize());
        QRect r(QPoint(0, 0), size().grownBy(frameMargins(*this)));
        r.moveCenter(centre);
        placeWithin(*this, r.topLeft());
    }
}

void MainWindow::showTable(bool shown) {
    table_->setVisible(shown);
    arrange();
}

void MainWindow::showFirstCentred() {
    QPoint place = pos();
    if (!placed_) {
        fitMenus();
        resize(fittedSize());
        if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
            QRect r(QPoint(0, 0), size().grownBy(frameMargins(*this)));
            r.moveCenter(s->availableGeometry().center());
            place = r.topLeft();
        }
    }
    const bool first = !placed_;
    showPlaced(*this, place, placed_);
    // The frame, known once shown, may leave less room than was guessed.
    if (first) fitMenus();
    if (first && size() != fittedSize()) {
        resize(fittedSize());
        placeWithin(*this, pos());
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    if (event->isAccepted() && closed_ && !closed_()) event->ignore();
}

StartWindow::StartWindow(qreal devicePixelRatio, const ButtonClick& clicked, QWidget* parent)
    : SurfaceView(QSize(px(10200), px(7185)), devicePixelRatio, lightGreen, Qt::red, parent) {
    setObjectName("Form2");
    setWindowTitle("Conigrafo");
    // No border, no caption, no entry in the task bar, hence an icon nobody sees before the
    // screen is up: it is drawn from its SVG once the screen has painted (see event()).
    // Closing the screen still ends the program when nothing else is shown.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_QuitOnClose, true);
    describe(
        *this, "Conigrafo, schermata iniziale",
        "Inizio apre la finestra principale, Guida la guida all'uso, Exit chiude il programma");
    // Smaller than described where the screen is: its buttons must be in sight.
    const qreal fit = fitOnScreen(*this, surface().logicalSize());
    setZoom(fit);
    placeWithin(*this, QPoint(px(870), px(1050)));

    title_ = label(this, "Label2", scaled(pxRect(1800, 240, 7015, 900), fit),
                   scaled(arial(36), fit), lightGreen, Qt::red);
    title_->setAlignment(Qt::AlignCenter);
    author_ = label(this, "Label1", scaled(pxRect(3000, 5640, 6000, 615), fit),
                    scaled(arial(18), fit), lightGreen, Qt::blue);
    author_->setAlignment(Qt::AlignCenter);

    auto* image = new QLabel(this);
    image->setObjectName("Image1");
    const QRect imageRect = scaled(QRect(QPoint(px(2160), px(1320)), startIllustrationSize()), fit);
    image->setGeometry(imageRect);
    image->setPixmap(startIllustration(imageRect.size(), devicePixelRatio));
    describe(*image, "Illustrazione",
             "Assi cartesiani con una circonferenza, un'ellisse, una parabola e una retta");

    buttons_ = WindowButtons(*this, WindowId::Start, clicked, fit);
}

bool StartWindow::event(QEvent* event) {
    if (event->type() == QEvent::Paint && !iconAsked_) {
        iconAsked_ = true;
        QTimer::singleShot(0, this, [this] {
            setWindowIcon(programIcon());
            // Apart, so that a key or a click waiting is taken first.
            if (painted_) QTimer::singleShot(0, this, std::exchange(painted_, {}));
        });
    }
    return SurfaceView::event(event);
}

HelpWindow::HelpWindow(qreal devicePixelRatio, const ButtonClick& clicked, QWidget* parent)
    : SurfaceView(QSize(px(5100), px(6390)), devicePixelRatio, Qt::blue, Qt::black, parent) {
    setObjectName("Form3");
    setWindowTitle("Guida all'uso");
    setWindowIcon(programIcon());
    setWindowFlags(Qt::Window);
    describe(*this, {}, "Le istruzioni per l'uso; Indietro, o Esc, torna alla schermata iniziale");
    fit_ = fitOnScreen(*this, surface().logicalSize());
    setZoom(fit_);
    move(helpPlace);

    text_ = label(this, "Label1", scaled(pxRect(720, 480, 3660, 0), fit_),
                  scaled(timesNewRoman(12), fit_), Qt::white, Qt::black);
    text_->setFrameStyle(QFrame::Box | QFrame::Plain);
    text_->setLineWidth(1);
    text_->setWordWrap(true);
    text_->setMargin(2);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    buttons_ = WindowButtons(*this, WindowId::Help, clicked, fit_);
    QPushButton& back = backButton();
    back.setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, &back,
            &QPushButton::click);
}

void HelpWindow::showPlaced() {
    cg::qt::showPlaced(*this, helpPlace, placed_);
}

void HelpWindow::setText(const QString& text) {
    text_->setText(text);
    // The window keeps its size and the button its place: the text takes the room above the
    // button, in a smaller type if the fonts at hand run it taller than that at 12 points.
    const QRect button = scaled(pxRect(buttons_.row(helpBackButton).place), fit_);
    const int gap = int(std::lround(8 * fit_));
    const int room = button.top() - gap - text_->y();
    QFont font = timesNewRoman(12);
    for (double points = 12; points >= 6; points -= 0.5) {
        font.setPointSizeF(points * fit_);
        text_->setFont(font);
        if (text_->heightForWidth(text_->width()) <= room) break;
    }
    text_->resize(text_->width(), std::min(room, text_->heightForWidth(text_->width())));
    backButton().move(button.topLeft());
    setZoom(fit_);
}

QSize startIllustrationSize() {
    return QSize(px(5910), px(4215));
}

QPixmap startIllustration(QSize size, qreal devicePixelRatio) {
    if (size == startIllustrationSize() && (devicePixelRatio == 1 || devicePixelRatio == 2)) {
        const QImage kept =
            keptPixels("start-illustration", size * int(devicePixelRatio), QImage::Format_RGB32);
        if (!kept.isNull()) {
            QPixmap pm = QPixmap::fromImage(kept);
            pm.setDevicePixelRatio(devicePixelRatio);
            return pm;
        }
    }
    return QPixmap::fromImage(drawStartIllustration(size, devicePixelRatio));
}

QImage drawStartIllustration(QSize size, qreal devicePixelRatio) {
    // Opaque, as a pixmap of the screen's is.
    QImage pm(size * devicePixelRatio, QImage::Format_RGB32);
    pm.setDevicePixelRatio(devicePixelRatio);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    const QPointF o(w / 2, h / 2);
    const double unit = h / 9; // one world unit

    p.setPen(QPen(QColor(200, 200, 200), 1, Qt::DotLine));
    for (int i = -9; i <= 9; ++i) {
        p.drawLine(QPointF(o.x() + i * unit, 0), QPointF(o.x() + i * unit, h));
        p.drawLine(QPointF(0, o.y() + i * unit), QPointF(w, o.y() + i * unit));
    }

    p.setPen(QPen(Qt::red, 2));
    p.drawLine(QPointF(6, o.y()), QPointF(w - 6, o.y()));
    p.drawLine(QPointF(o.x(), 6), QPointF(o.x(), h - 6));
    p.setBrush(Qt::red);
    p.drawPolygon(
        QPolygonF({QPointF(w - 4, o.y()), QPointF(w - 14, o.y() - 5), QPointF(w - 14, o.y() + 5)}));
    p.drawPolygon(QPolygonF({QPointF(o.x(), 4), QPointF(o.x() - 5, 14), QPointF(o.x() + 5, 14)}));
    p.setBrush(Qt::NoBrush);

    auto at = [&](double x, double y) { return QPointF(o.x() + x * unit, o.y() - y * unit); };
    p.setPen(QPen(Qt::blue, 2));
    p.drawEllipse(at(-2, 1.5), 2 * unit, 2 * unit); // circle, centre (-2; 1,5), radius 2
    p.setPen(QPen(QColor(0, 140, 0), 2));
    p.drawEllipse(at(2.5, -2), 3 * unit, 1.5 * unit); // ellipse, semiaxes 3 and 1,5
    p.setPen(QPen(QColor(200, 0, 200), 2));
    QPainterPath parabola;
    for (int i = 0; i <= 100; ++i) {
        const double x = -4 + 8.0 * i / 100;
        const QPointF q = at(x, 0.35 * x * x - 4);
        if (i == 0)
            parabola.moveTo(q);
        else
            parabola.lineTo(q);
    }
    p.drawPath(parabola);
    p.setPen(QPen(QColor(0, 150, 200), 2));
    p.drawLine(at(-6, -3.5), at(6, 3.5)); // a straight line through the origin
    p.setPen(Qt::black);
    p.setBrush(Qt::black);
    for (QPointF q : {at(-2, 1.5), at(2.5, -2), at(0, -4)})
        p.drawEllipse(q, 2.5, 2.5);
    p.end();
    return pm;
}

} // namespace cg::qt
