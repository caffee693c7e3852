// Qt's own texts speak Italian once the program has started: the table's context menu, the
// file dialogs' columns and the standard buttons.
#include "support/program.h"

#include "qt/application.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

using cg::qt::test::Program;

namespace {

// Gives the bare words of a menu: separators skipped, mnemonic marks removed, and the shortcut
// after the tab cut off, so "&Copia\tCtrl+C" becomes "Copia".
QStringList texts(const QList<QAction*>& actions) {
    QStringList out;
    for (QAction* a : actions)
        if (!a->isSeparator()) out << a->text().remove('&').section('\t', 0, 0);
    return out;
}

} // namespace

class ItalianTest : public QObject {
    Q_OBJECT

private slots:
    void qtsTranslationsAreLoaded() { QVERIFY(cg::qt::loadQtTranslations()); }

    void theTablesContextMenu() {
        Program p;
        // The caller owns this menu. Declared after p, it is destroyed before the window whose
        // table it acts on.
        std::unique_ptr<QMenu> menu(p.window.mainWindow().table().createStandardContextMenu());
        const QStringList items = texts(menu->actions());
        for (const char* item :
             {"Annulla", "Rifai", "Taglia", "Copia", "Incolla", "Elimina", "Seleziona tutto"})
            QVERIFY2(items.contains(item), qPrintable(items.join(", ")));
        // Catches a menu where English entries stand beside the Italian ones.
        QVERIFY2(!items.contains("Copy"), qPrintable(items.join(", ")));
    }

    void theFileDialogsColumns() {
        Program p;
        QFileDialog dialog;
        // A native dialog would have no Qt model to search; Qt's own dialog keeps its column
        // headers in a QFileSystemModel child.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        auto* model = dialog.findChild<QFileSystemModel*>();
        QVERIFY(model);
        QStringList columns;
        for (int c = 0; c < model->columnCount(); ++c)
            columns << model->headerData(c, Qt::Horizontal).toString();
        QVERIFY2(columns.contains("Nome") && columns.contains("Dimensione"),
                 qPrintable(columns.join(", ")));
    }

    void theStandardButtons_data() {
        // The button travels as an int and is cast back in the test.
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("text");
        QTest::newRow("cancel") << int(QDialogButtonBox::Cancel) << "Annulla";
        QTest::newRow("close") << int(QDialogButtonBox::Close) << "Chiudi";
        QTest::newRow("yes") << int(QDialogButtonBox::Yes) << "Sì";
        QTest::newRow("save") << int(QDialogButtonBox::Save) << "Salva";
    }
    void theStandardButtons() {
        QFETCH(int, button);
        QFETCH(QString, text);
        Program p;
        QDialogButtonBox box{QDialogButtonBox::StandardButtons(button)};
        // The box was built with this one button, so button() finds it. The mnemonic mark is
        // dropped because it is not part of the word compared.
        QCOMPARE(box.button(QDialogButtonBox::StandardButton(button))->text().remove('&'), text);
    }
};

QTEST_MAIN(ItalianTest)
#include "italian_test.moc"
