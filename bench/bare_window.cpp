// The yardsticks for the start-up figures, bare Qt Widgets windows shown at once, each text in
// the font the program's shows it in:
// - `bare_window`: about what the start screen shows (two captions, an image, three buttons
//   where the program puts them, no layout, no menus);
// - `bare_window --menus`: about what the main window holds (the same menus, built from the
//   program's menu table as plain menus and actions, a text box with its scroll bars, an
//   image);
// - `bare_window --after-start`: the first, then the second once the first has painted, as
//   the program shows its start screen and then, "&Inizio" pressed, its main window.
// With --painted after the mode (or alone, for the first), each prints the microseconds from
// the fork (STARTUP_T0, see first_paint.h) to its last window's first paint done, and ends.
#include "commands/menu.h"
#include "commands/startup.h"
#include "first_paint.h"
#include "qt/fonts.h"
#include "qt/text.h"
#include "qt/windows.h"

#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <map>
#include <string_view>

namespace {

using cg::qt::toQString;

QLabel* picture() {
    QPixmap image(394, 281);
    image.fill(Qt::white);
    auto* label = new QLabel;
    label->setPixmap(image);
    return label;
}

void addMenus(QMenuBar& bar) {
    std::map<std::string_view, QMenu*> menus;
    for (const cg::MenuItem& row : cg::menuTable()) {
        QMenu* parent = row.parent.empty() ? nullptr : menus[row.parent];
        switch (row.kind) {
        case cg::MenuItem::Kind::Menu:
            menus[row.name] = parent ? parent->addMenu(toQString(row.caption))
                                     : bar.addMenu(toQString(row.caption));
            break;
        case cg::MenuItem::Kind::Separator:
            if (parent) parent->addSeparator();
            break;
        case cg::MenuItem::Kind::Command: {
            QAction* action = parent ? parent->addAction(toQString(row.caption))
                                     : bar.addAction(toQString(row.caption));
            if (!row.shortcut.empty()) action->setShortcut(QKeySequence(toQString(row.shortcut)));
            action->setEnabled(row.enabledAtStart);
            break;
        }
        }
    }
}

QLabel* caption(QWidget* parent, const char* text, QRect place, double points) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setFont(cg::qt::arial(points));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The start screen's texts and image in its places, in pixels.
QWidget* startLike() {
    auto* window = new QWidget;
    window->resize(680, 479);
    caption(window, "Conigrafo", {120, 16, 468, 60}, 36);
    caption(window, "Autore", {200, 376, 400, 41}, 18);
    QLabel* image = picture();
    image->setParent(window);
    image->move(144, 88);
    for (const cg::WindowButton& row : cg::windowButtons()) {
        if (row.window != cg::WindowId::Start) continue;
        auto* button = new QPushButton(toQString(row.caption), window);
        button->setFont(cg::qt::sansSerif());
        button->setGeometry(cg::qt::pxRect(row.place));
    }
    return window;
}

QMainWindow* menusLike() {
    auto* window = new QMainWindow;
    addMenus(*window->menuBar());
    auto* centre = new QWidget;
    auto* layout = new QVBoxLayout(centre);
    layout->addWidget(picture());
    auto* table = new QPlainTextEdit("Sistema di riferimento:");
    QFont bold = cg::qt::sansSerif();
    bold.setBold(true);
    table->setFont(bold);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(table);
    window->setCentralWidget(centre);
    return window;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const bool timed = arguments.contains("--painted");
    FirstPaint last(printSinceForkAndQuit);
    if (arguments.contains("--menus")) {
        QMainWindow* menus = menusLike();
        if (timed) menus->installEventFilter(&last);
        menus->show();
        return QApplication::exec();
    }
    QWidget* start = startLike();
    const bool after = arguments.contains("--after-start");
    FirstPaint painted([start, timed, &last] {
        QMainWindow* menus = menusLike();
        if (timed) menus->installEventFilter(&last);
        menus->show();
        start->hide();
    });
    if (after)
        start->installEventFilter(&painted);
    else if (timed)
        start->installEventFilter(&last);
    start->show();
    return QApplication::exec();
}
