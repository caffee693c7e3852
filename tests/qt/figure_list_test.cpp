// The figure list on a lesson of a scripted window: its rows, and each button and check box
// changing the lesson and telling the program.
#include "qt/figure_list.h"

#include "commands/startup.h"
#include "lesson/lesson.h"
#include "support/scripted_window.h"

#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

// A lesson with three figures already drawn, built afresh by each test. Members are constructed in
// the order declared and each refers to earlier ones, so the order must stay: the lesson is made
// last, after the form is loaded, and destroyed first. A list built on it must be declared after
// the session, so that it goes first.
struct Session {
    cg::test::ScriptedWindow win;
    cg::lesson::LessonWindow watched{win};
    cg::Form1 form{watched};
    cg::lesson::NoDrawingHistory drawing;
    std::unique_ptr<cg::lesson::Lesson> lesson;
    int changes = 0;

    Session() {
        cg::form1Load(form);
        lesson = std::make_unique<cg::lesson::Lesson>(form, watched, drawing);
        run("mnupunto", {"1", "1", "2"});
        win.yesNo = {true};
        // The last answer, 5, is the colour that the row's icon is later checked for.
        run("mnucirconferenza1", {"0", "0", "3", "5"});
        run("mnuretta2", {"1", "-2", "3"});
    }
    // Replaces whatever answers an earlier command left. A failed QVERIFY returns from this
    // function only: the test is marked failed but its body goes on.
    void run(const char* command, std::vector<std::string> answers) {
        win.answers.assign(answers.begin(), answers.end());
        QVERIFY(lesson->run(command));
    }
};

class FigureListTest : public QObject {
    Q_OBJECT
private slots:
    void rowsShowNumberLineColourAndShown() {
        Session s;
        cg::qt::FigureList list(*s.lesson, [&] { ++s.changes; });
        QCOMPARE(list.windowTitle(), QStringLiteral("Figure della lezione"));
        QTreeWidget* rows = list.rows();
        QCOMPARE(rows->topLevelItemCount(), 3);
        QCOMPARE(rows->topLevelItem(0)->text(1), QStringLiteral("1"));
        QCOMPARE(rows->topLevelItem(0)->text(2), QStringLiteral("1) punto P(1;1)"));
        QVERIFY(rows->topLevelItem(1)->text(2).startsWith(QStringLiteral("2) circ.")));
        // The middle of the 14 by 14 icon, clear of its edges.
        QCOMPARE(rows->topLevelItem(1)->icon(1).pixmap(14, 14).toImage().pixelColor(7, 7),
                 QColor(0, 0, 255)); // blue, the fifth colour
        for (int k = 0; k < 3; ++k)
            QCOMPARE(rows->topLevelItem(k)->checkState(0), Qt::Checked);
        QCOMPARE(list.deleteButton()->text(), QStringLiteral("&Elimina"));
        QCOMPARE(list.correctButton()->text(), QStringLiteral("&Correggi"));
    }

    void theCheckBoxHidesAndShows() {
        Session s;
        cg::qt::FigureList list(*s.lesson, [&] { ++s.changes; });
        list.rows()->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
        QCOMPARE(s.changes, 1);
        QVERIFY(s.lesson->figureList()[1].hidden);
        // Lets queued events run first, so the row is read as it stands after any deferred update;
        // the item is looked up again, not kept.
        QCoreApplication::processEvents();
        QCOMPARE(list.rows()->topLevelItem(1)->checkState(0), Qt::Unchecked);
        list.rows()->topLevelItem(1)->setCheckState(0, Qt::Checked);
        QCOMPARE(s.changes, 2);
        QVERIFY(!s.lesson->figureList()[1].hidden);
    }

    void deleteKeepsTheOthersNumbers() {
        Session s;
        cg::qt::FigureList list(*s.lesson, [&] { ++s.changes; });
        list.rows()->setCurrentItem(list.rows()->topLevelItem(1));
        list.deleteButton()->click();
        QCOMPARE(s.changes, 1);
        QCOMPARE(list.rows()->topLevelItemCount(), 2);
        // With figure 2 gone, the second row holds figure 3 under its old number.
        QCOMPARE(list.rows()->topLevelItem(1)->text(1), QStringLiteral("3"));
        QVERIFY(s.lesson->canUndo());
    }

    void correctShowsTheAnswersAsDefaults() {
        Session s;
        cg::qt::FigureList list(*s.lesson, [&] { ++s.changes; });
        list.rows()->setCurrentItem(list.rows()->topLevelItem(0));
        // The prompts pile up over the session, so those of the correction start at this index:
        // three more, the first offering the old answer "1".
        const std::size_t asked = s.win.prompts.size();
        s.win.answers = {"4", "4", "3"};
        list.correctButton()->click();
        QCOMPARE(s.changes, 1);
        QCOMPARE(s.win.prompts.size(), asked + 3);
        QCOMPARE(s.win.prompts[asked].defaultText, std::string("1"));
        QCOMPARE(list.rows()->topLevelItem(0)->text(2), QStringLiteral("1) punto P(4;4)"));
        // Cancelled: nothing changes, nothing told.
        s.win.answers.clear();
        // With no answers left to give, the first question counts as cancelled.
        list.correctButton()->click();
        QCOMPARE(s.changes, 1);
    }
};

} // namespace

QTEST_MAIN(FigureListTest)
#include "figure_list_test.moc"
