// The yardstick for the start-up figure: a bare Qt Widgets window with about what the start
// screen shows and the main window holds (twelve menus, a text box, an image), shown at once.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QVBoxLayout>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    for (int i = 1; i <= 12; ++i)
        window.menuBar()->addMenu(QStringLiteral("Menu &%1").arg(i))->addAction("Comando");
    auto* centre = new QWidget;
    auto* layout = new QVBoxLayout(centre);
    QPixmap image(394, 281);
    image.fill(Qt::white);
    auto* picture = new QLabel;
    picture->setPixmap(image);
    layout->addWidget(picture);
    layout->addWidget(new QPlainTextEdit("Sistema di riferimento:"));
    window.setCentralWidget(centre);
    window.show();
    return QApplication::exec();
}
