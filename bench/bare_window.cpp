// The yardsticks for the start-up figures, bare Qt Widgets windows shown at once:
// `bare_window` about what the start screen shows (two captions, an image, three buttons, no
// menus); `bare_window --menus` about what the main window holds (the same menus, built from
// the program's menu table as plain menus and actions, a text box, an image).
#include "commands/menu.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstring>
#include <map>
#include <string_view>

namespace {

QString text(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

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
            menus[row.name] =
                parent ? parent->addMenu(text(row.caption)) : bar.addMenu(text(row.caption));
            break;
        case cg::MenuItem::Kind::Separator:
            if (parent) parent->addSeparator();
            break;
        case cg::MenuItem::Kind::Command: {
            QAction* action =
                parent ? parent->addAction(text(row.caption)) : bar.addAction(text(row.caption));
            if (!row.shortcut.empty()) action->setShortcut(QKeySequence(text(row.shortcut)));
            action->setEnabled(row.enabledAtStart);
            break;
        }
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool withMenus = argc > 1 && std::strcmp(argv[1], "--menus") == 0;
    QMainWindow window;
    auto* centre = new QWidget;
    auto* layout = new QVBoxLayout(centre);
    if (withMenus) {
        addMenus(*window.menuBar());
        layout->addWidget(picture());
        layout->addWidget(new QPlainTextEdit("Sistema di riferimento:"));
    } else {
        layout->addWidget(new QLabel("Conigrafo"));
        layout->addWidget(picture());
        layout->addWidget(new QLabel("Autore"));
        auto* buttons = new QHBoxLayout;
        for (const char* caption : {"&Inizio", "&Guida", "E&xit"})
            buttons->addWidget(new QPushButton(caption));
        layout->addLayout(buttons);
    }
    window.setCentralWidget(centre);
    window.show();
    return QApplication::exec();
}
