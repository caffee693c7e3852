/*
 * Picks a curve from the menu with the dialog answers queued beforehand, then checks the titles of
 * the dialogs met, the end of the table text and points of the drawn curve against the same
 * formula computed in C++.
 */
#include "support/program_test.h"

#include <QTest>

#include <cmath>

class ParabolasWindowTest : public cg::qt::test::ProgramTest {
    Q_OBJECT
private slots:
    void aParabolaFromItsCoefficientsLiesOnItsCurve();
    void aParsedFunctionLiesOnItsCurve();
};

void ParabolasWindowTest::aParabolaFromItsCoefficientsLiesOnItsCurve() {
    dialogs_->answers = {"0,1", "0", "-5", "5"};
    dialogs_->yes = {false};
    QVERIFY(program_->click("mnuparabola1"));
    const QString title = "Parabola: y=ax+bx+c";
    QCOMPARE(dialogs_->titles(), (QStringList{title, title, title, "Colore", "Avviso di scelta"}));
    // With a = 0.1, b = 0 and c = -5 the vertex is (0; -5) and 1/(4a) is 2.5, so the focus lies at
    // -2.5 and the directrix at -7.5.
    QVERIFY(program_->window.tableText().ends_with(
        "\r\n 1) y=0,1x^2+0x+-5\r\n      parabola con F(0;-2,5) e dir.y=-7,5"));
    // Off the axes, inside the frame.
    expectCurve([](double x) { return 0.1 * x * x - 5; }, {-8.5, -5.5, -3, 2, 4.5, 8}, blue);
}

void ParabolasWindowTest::aParsedFunctionLiesOnItsCurve() {
    dialogs_->answers = {"2,5*sen(x)", "3"};
    QVERIFY(program_->click("mnufunzione"));
    QCOMPARE(dialogs_->titles(), (QStringList{"funzione", "Colore"}));
    QCOMPARE(dialogs_->seen.front().text,
             "scrivi una funzione del tipo: sin(x), cos(x), tan(x), atn(x), 1/x, log(x), exp(x))");
    QVERIFY(program_->window.tableText().ends_with("\r\n 1) y=2,5*sen(x)"));
    expectCurve([](double x) { return 2.5 * std::sin(x); }, {-7.5, -4, -2.5, 1, 4.5, 7}, green);
}

QTEST_MAIN(ParabolasWindowTest)
#include "parabolas_window_test.moc"
