// The handbook: its Italian pages, built into the program, read in a window of their own with a
// field that searches them all.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QTextBrowser;

namespace cg::qt {

class ManualWindow : public QWidget {
public:
    explicit ManualWindow(QWidget* parent = nullptr);

    QTextBrowser& browser() { return *browser_; }
    QLineEdit& findField() { return *find_; }

    // The next place the text is found, from the selection on: on this page, then on the
    // pages after it in the index's order, round to this page's start. False when no page
    // holds it; the page stays as it was.
    bool findNext(const QString& text);

    // The handbook's pages, the index first, as the browser names them.
    static QStringList pages();

private:
    QTextBrowser* browser_;
    QLineEdit* find_;
    QLabel* notFound_;
};

} // namespace cg::qt
