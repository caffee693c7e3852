#include "frame/form1.h"
#include "frame/startup.h"
#include "platform/qt/qt_window.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Conigrafo");
    cg::qt::QtWindow window;
    cg::Form1 form(window);
    window.attach(form);
    cg::form1Load(form);
    window.surface(cg::WindowId::Main).flush();
    return QApplication::exec();
}
