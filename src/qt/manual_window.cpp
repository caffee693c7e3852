/*
 * Shows the handbook's pages from the program's resources and searches them as one text. A search
 * first goes on from the browser's cursor in the open page; when that fails, the other pages are
 * read from the resources as plain text, and the browser loads only one that holds the words. The
 * order of that round comes from the links in the index page, so reordering them there changes the
 * search too.
 */
#include "qt/manual_window.h"

#include "qt/application.h"

#include <QDirIterator>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

namespace cg::qt {

namespace {

const QString root = QStringLiteral("qrc:/manuale/");

// The page goes through a QTextDocument so that tags and link targets are not matched as words. A
// page that cannot be opened gives an empty text, which no search matches.
QString pageText(const QString& page) {
    QFile file(":/manuale/" + page);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QTextDocument document;
    document.setHtml(QString::fromUtf8(file.readAll()));
    return document.toPlainText();
}

} // namespace

QStringList ManualWindow::pages() {
    // The index names the pages in the menus' order; a page it does not link comes last.
    QStringList order;
    QFile index(":/manuale/index.html");
    if (index.open(QIODevice::ReadOnly)) {
        const QString html = QString::fromUtf8(index.readAll());
        for (qsizetype at = html.indexOf("href=\""); at >= 0; at = html.indexOf("href=\"", at)) {
            // Steps over the six characters of href=" to the start of the link, which also makes
            // the next search begin past this match.
            at += 6;
            const QString page = html.mid(at, html.indexOf('"', at) - at);
            // A page linked twice keeps its first place; a link with a fragment, such as
            // "a.html#b", does not end in .html and is passed over.
            if (page.endsWith(".html") && !order.contains(page)) order << page;
        }
    }
    order.prepend("index.html");
    QDirIterator it(":/manuale", {"*.html"});
    QStringList rest;
    while (it.hasNext()) {
        const QString page = it.next().section('/', -1);
        if (!order.contains(page)) rest << page;
    }
    // Sorted so that the order does not hang on how the iterator walks the folder.
    rest.sort();
    return order + rest;
}

ManualWindow::ManualWindow(QWidget* parent)
    : QWidget(parent) {
    setObjectName("Manuale");
    setWindowTitle("Manuale di Conigrafo");
    setWindowIcon(programIcon());
    setWindowFlags(Qt::Window);
    resize(760, 620);

    browser_ = new QTextBrowser(this);
    browser_->setObjectName("pagina");
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(false);
    browser_->setSearchPaths({":/manuale"});
    browser_->setSource(QUrl(root + "index.html"));
    browser_->setAccessibleName("Pagina del manuale");

    auto* back = new QPushButton("&Indietro", this);
    auto* home = new QPushButton("I&ndice", this);
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    // The index was loaded before the connection above was made, so the button's first state is
    // set by hand.
    back->setEnabled(false);
    connect(home, &QPushButton::clicked, browser_, &QTextBrowser::home);

    auto* findLabel = new QLabel("&Cerca:", this);
    find_ = new QLineEdit(this);
    find_->setObjectName("cerca");
    find_->setClearButtonEnabled(true);
    find_->setAccessibleName("Cerca nel manuale");
    findLabel->setBuddy(find_);
    notFound_ = new QLabel(this);
    connect(find_, &QLineEdit::returnPressed, this, [this] { findNext(find_->text()); });
    // A "Non trovato" speaks of the old words, so it goes as soon as the user edits them.
    connect(find_, &QLineEdit::textEdited, notFound_, &QLabel::clear);
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, find_,
            [this] { find_->setFocus(), find_->selectAll(); });
    connect(new QShortcut(QKeySequence(Qt::Key_F3), this), &QShortcut::activated, this,
            [this] { findNext(find_->text()); });
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);

    auto* bar = new QHBoxLayout;
    bar->addWidget(back);
    bar->addWidget(home);
    bar->addSpacing(12);
    bar->addWidget(findLabel);
    bar->addWidget(find_, 1);
    bar->addWidget(notFound_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(browser_, 1);
}

bool ManualWindow::findNext(const QString& text) {
    notFound_->clear();
    // Blank text ends here without a message; other text is searched with its spaces as typed.
    if (text.trimmed().isEmpty()) return false;
    if (browser_->find(text)) return true;
    const QStringList all = pages();
    const QString current = browser_->source().fileName();
    // A page missing from the list gives -1, raised to 0 so that the round starts from the index.
    const qsizetype here = std::max<qsizetype>(0, all.indexOf(current));
    // Starts at 1 and runs up to the size, so the current page comes last: with 4 pages and here =
    // 2 the round is 3, 0, 1, 2. That last turn finds matches above the cursor.
    for (qsizetype k = 1; k <= all.size(); ++k) {
        const QString& page = all[(here + k) % all.size()];
        // Ignores case as the browser's find does without flags; a stricter test would skip pages
        // the browser could match.
        if (!pageText(page).contains(text, Qt::CaseInsensitive)) continue;
        if (page != current) browser_->setSource(QUrl(root + page));
        // The browser searches from its cursor, so on the current page a match above it would be
        // missed without this.
        browser_->moveCursor(QTextCursor::Start);
        if (browser_->find(text)) return true;
    }
    notFound_->setText("Non trovato");
    return false;
}

} // namespace cg::qt
