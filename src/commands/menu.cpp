/*
 * Holds the whole menu bar as one constant array in menu order, the tree coming from each row
 * naming its parent menu. A command row carries either a procedure, which runMenuItem passes to
 * the runner, or a lesson, view or window action and no procedure. The find functions lead from a
 * name or an action back to its row, and viewAfter works out the settings a view action leads to
 * without touching shared state. Row names are also keys for other code: useLargeFrame and
 * useSmallFrame enable "mnugrande" and "mnupiccolo" by that text, so a name changed here must
 * change there too.
 */
#include "commands/menu.h"

#include "circles/circles.h"
#include "commands/files.h"
#include "commands/reference_commands.h"
#include "commands/startup.h"
#include "commands/table_commands.h"
#include "conics/conics.h"
#include "frame/prompts.h"
#include "frame/reference.h"
#include "hyperbolas/hyperbolas.h"
#include "lines/lines.h"
#include "parabolas/parabolas.h"
#include "polygons/polygons.h"
#include "problems/problems.h"

#include <algorithm>
#include <array>

namespace cg {

namespace {

// Rows that leave the policy out get Warn, the default, so silence has to be asked for. Among the
// silent rows, exportDrawingCmd and printCmd show boxes of their own when the work does not
// succeed, and a general warning about bad data would not fit them. Silence covers only what
// runCommand catches: a Failure, exhausted memory or an excessive length. Any other exception
// still passes through.
constexpr OnFailure silent = OnFailure::Silent;
// Command has no short name because it is the default kind. A row with neither kind nor parent is
// therefore a command directly on the menu bar, as "mnupunto", "mnusegmento" and "mnufunzione"
// are. Separators need a parent like any other row inside a menu, and here each menu's row stands
// above the rows that name it. A parent is matched as text, so it must repeat the menu's name
// exactly, odd spellings included: the rows under "&?" say "munhelp".
constexpr MenuItem::Kind Menu = MenuItem::Kind::Menu, Separator = MenuItem::Kind::Separator;

// clang-format off
constexpr MenuItem items[] = {
    {.kind = Menu, .caption = "&File", .name = "mnufile"},
    {.parent = "mnufile", .caption = "&Mostra tabella", .name = "mnumostra",
     .procedure = showTableCmd, .enabledAtStart = false},
    {.parent = "mnufile", .caption = "&Nascondi tabella", .name = "mnunascondi",
     .procedure = hideTableCmd},
    {.parent = "mnufile", .caption = "Tabella a&ccanto al disegno", .name = "mnuaccanto",
     .shortcut = "Ctrl+Shift+T", .viewAction = ViewAction::TableBeside, .checkable = true},
    {.kind = Separator, .parent = "mnufile", .caption = "-", .name = "sepdisegno1"},
    {.parent = "mnufile", .caption = "&Apri disegno", .name = "mnuapri",
     .procedure = openDrawingCmd, .onFailure = silent},
    {.parent = "mnufile", .caption = "Mostra d&isegno", .name = "mnumdisegno",
     .procedure = showDrawingCmd, .onFailure = silent},
    {.parent = "mnufile", .caption = "Nascondi &disegno", .name = "mnundisegno",
     .procedure = hideDrawingCmd, .onFailure = silent},
    {.parent = "mnufile", .caption = "S&alva disegno", .name = "mnusalva",
     .procedure = saveDrawingCmd, .onFailure = silent, .shortcut = "Ctrl+S"},
    {.parent = "mnufile", .caption = "Espo&rta disegno...", .name = "mnuesporta",
     .procedure = exportDrawingCmd, .onFailure = silent},
    {.parent = "mnufile", .caption = "Apri &lezione...", .name = "mnuaprilezione",
     .shortcut = "Ctrl+O", .lessonAction = LessonAction::Open},
    {.parent = "mnufile", .caption = "Salva le&zione...", .name = "mnusalvalezione",
     .shortcut = "Ctrl+Shift+S", .lessonAction = LessonAction::Save},
    {.kind = Separator, .parent = "mnufile", .caption = "-", .name = "sepdisegno2"},
    {.parent = "mnufile", .caption = "Quadro &grande", .name = "mnugrande",
     .procedure = useLargeFrame, .enabledAtStart = false},
    {.parent = "mnufile", .caption = "Quadro &piccolo", .name = "mnupiccolo",
     .procedure = useSmallFrame},
    {.kind = Separator, .parent = "mnufile", .caption = "-", .name = "sepquadro"},
    {.parent = "mnufile", .caption = "An&teprima di stampa...", .name = "mnuanteprima",
     .shortcut = "Ctrl+Shift+P", .windowAction = WindowAction::PrintPreview},
    {.parent = "mnufile", .caption = "&Stampa", .name = "mnufilestampa",
     .procedure = printCmd, .onFailure = silent, .shortcut = "Ctrl+P"},
    {.parent = "mnufile", .caption = "&Esci", .name = "mnufileesci",
     .procedure = exitCmd, .onFailure = silent, .shortcut = "Ctrl+Q"},
    {.kind = Menu, .caption = "&Riferimenti", .name = "mnuriferimento"},
    {.parent = "mnuriferimento", .caption = "&Assi", .name = "mnuriferimentoassi",
     .procedure = drawAxes},
    {.parent = "mnuriferimento", .caption = "R&igato", .name = "mnuriferimentorigato",
     .procedure = drawGrid},
    {.parent = "mnuriferimento", .caption = "&Tarato", .name = "mnuriferimentotarato",
     .procedure = drawTicked},
    {.parent = "mnuriferimento", .caption = "N&on disegnato", .name = "mnunondisegnato",
     .procedure = eraseDrawing},
    {.parent = "mnuriferimento", .caption = "&Nuovo Riferimento", .name = "mnunuovoriferiment",
     .procedure = newReference},
    {.parent = "mnuriferimento", .caption = "&Cancella grafici", .name = "mnucancella",
     .procedure = clearGraphs},
    {.parent = "mnuriferimento", .caption = "Cancella &tabella", .name = "mnucancellatab",
     .procedure = clearTable},
    {.kind = Separator, .parent = "mnuriferimento", .caption = "-", .name = "sepvista"},
    {.parent = "mnuriferimento", .caption = "N&umeri sugli assi", .name = "mnunumeriassi",
     .shortcut = "Ctrl+Shift+N", .viewAction = ViewAction::AxisNumbers, .checkable = true},
    {.parent = "mnuriferimento", .caption = "Unità ugua&li", .name = "mnuunitauguali",
     .shortcut = "Ctrl+Shift+U", .viewAction = ViewAction::EqualUnits, .checkable = true},
    {.parent = "mnuriferimento", .caption = "&Etichette", .name = "mnuetichette",
     .shortcut = "Ctrl+Shift+E", .viewAction = ViewAction::Labels, .checkable = true},
    {.kind = Separator, .parent = "mnuriferimento", .caption = "-", .name = "sepgrandezza"},
    {.parent = "mnuriferimento", .caption = "In&grandisci", .name = "mnuingrandisci",
     .shortcut = "Ctrl++", .otherShortcut = "Ctrl+=", .viewAction = ViewAction::Larger},
    {.parent = "mnuriferimento", .caption = "Ri&duci", .name = "mnuriduci",
     .shortcut = "Ctrl+-", .viewAction = ViewAction::Smaller},
    {.parent = "mnuriferimento", .caption = "Dimen&sione normale", .name = "mnudimnormale",
     .shortcut = "Ctrl+0", .viewAction = ViewAction::NormalSize},
    {.caption = "P&unto", .name = "mnupunto", .procedure = pointCmd},
    {.caption = "&Segmenti", .name = "mnusegmento", .procedure = segmentCmd},
    {.kind = Menu, .caption = "P&oligoni", .name = "mnupoligono"},
    // The drawing and its mirror images handle no failure of their own; the one they can
    // meet (a vertex too far out for its twip position) gets the usual notice.
    {.parent = "mnupoligono", .caption = "&Input vertici", .name = "mnuinputvertici",
     .procedure = inputVerticesCmd, .onFailure = silent},
    {.parent = "mnupoligono", .caption = "&Disegna poligono", .name = "mnudisegnapoligono",
     .procedure = drawPolygonCmd, .enabledAtStart = false},
    {.parent = "mnupoligono", .caption = "Disegna pol.simm.asse&x", .name = "mnusimmassex",
     .procedure = mirrorXAxisCmd, .enabledAtStart = false},
    {.parent = "mnupoligono", .caption = "Disegna pol.simm.asse&y", .name = "mnusimmassey",
     .procedure = mirrorYAxisCmd, .enabledAtStart = false},
    {.parent = "mnupoligono", .caption = "Disegna pol.simm.&origne", .name = "mnusimmorigine",
     .procedure = mirrorOriginCmd, .enabledAtStart = false},
    {.parent = "mnupoligono", .caption = "Disegna pol.&traslato", .name = "mnutraslato",
     .procedure = translatedCmd, .onFailure = silent, .enabledAtStart = false},
    {.parent = "mnupoligono", .caption = "Disegna pol.rototra&slato", .name = "mnurototraslato",
     .procedure = rototranslatedCmd, .onFailure = silent, .enabledAtStart = false},
    {.parent = "mnupoligono", .caption = "Traslazione &multipla", .name = "mnumultiplatra",
     .procedure = multipleTranslationCmd, .onFailure = silent, .enabledAtStart = false},
    {.parent = "mnupoligono", .caption = "Rototrlazione m&ultipla", .name = "mnumultiplaroto",
     .procedure = multipleRototranslationCmd, .onFailure = silent, .enabledAtStart = false},
    {.kind = Menu, .caption = "Re&tte", .name = "mnuretta"},
    {.parent = "mnuretta", .caption = "x=&c", .name = "mnuretta1", .procedure = verticalLineCmd},
    {.parent = "mnuretta", .caption = "y=&ax+b", .name = "mnuretta2",
     .procedure = slopeInterceptCmd},
    {.parent = "mnuretta", .caption = "a&x+by+c=0", .name = "mnuretta3",
     .procedure = generalEquationCmd},
    {.parent = "mnuretta", .caption = "per &P(x0,y0) e || a y=mx ", .name = "mnuretta4",
     .procedure = parallelThroughPointCmd},
    {.parent = "mnuretta", .caption = "&per P(x0,y0) e pp a y=mx", .name = "mnuretta6",
     .procedure = perpendicularThroughPointCmd},
    {.parent = "mnuretta", .caption = "per &2 punti", .name = "mnuretta5",
     .procedure = twoPointsLineCmd},
    {.kind = Menu, .caption = "&Circonferenze", .name = "mnucirconferenze"},
    {.parent = "mnucirconferenze", .caption = "&Dati centro e raggio", .name = "mnucirconferenza1",
     .procedure = centreRadiusCircleCmd},
    {.parent = "mnucirconferenze", .caption = "Dati i &coefficienti", .name = "circonferenza2",
     .procedure = coefficientsCircleCmd},
    {.parent = "mnucirconferenze", .caption = "&Per 3 punti", .name = "mnucirconferenza3",
     .procedure = threePointsCircleCmd, .warning = alignedPointsWarning},
    {.parent = "mnucirconferenze", .caption = "Per &2 punti  e tg in 1 di essi",
     .name = "mnucirconferenza4",
     .procedure = twoPointsTangentCircleCmd},
    {.kind = Menu, .caption = "&Ellissi", .name = "mnuellisse"},
    {.parent = "mnuellisse", .caption = "&Semiassi  e Centro dati", .name = "mnuellisse1",
     .procedure = semiaxesEllipseCmd},
    {.parent = "mnuellisse", .caption = "Semiasse &a, Centro e Punto dati", .name = "mnuellisse2",
     .procedure = semiaxisAPointEllipseCmd},
    {.parent = "mnuellisse", .caption = "Semiasse &b, Centro e Punto dati", .name = "mnuellisse3",
     .procedure = semiaxisBPointEllipseCmd},
    {.parent = "mnuellisse", .caption = "&Centro e 2 Punti dati", .name = "mnuellisse4",
     .procedure = twoPointsEllipseCmd},
    {.parent = "mnuellisse", .caption = "Centro, &Fuochi F(-+c,0) e direttrici dati",
     .name = "mnuellisse5",
     .procedure = horizontalFociEllipseCmd},
    {.parent = "mnuellisse", .caption = "Centro, F&uochi F(0,-+c) e direttrici dati",
     .name = "mnuellisse6",
     .procedure = verticalFociEllipseCmd},
    {.kind = Menu, .caption = "&Iperboli", .name = "mnuiperbole"},
    {.parent = "mnuiperbole", .caption = "&Semiassi e Centro dati", .name = "mnuiperbole1",
     .procedure = hyperbolaFromSemiAxesCmd},
    {.parent = "mnuiperbole", .caption = "Semiasse &a, Centro e Punto dati", .name = "mnuiperbole2",
     .procedure = hyperbolaFromSemiAxisAAndPointCmd},
    {.parent = "mnuiperbole", .caption = "Semiasse &b, Centro e Punto dati", .name = "mnuiperbole3",
     .procedure = hyperbolaFromSemiAxisBAndPointCmd},
    {.parent = "mnuiperbole", .caption = "&Centro e 2 Punti dati", .name = "mnuiperbole4",
     .procedure = hyperbolaThroughTwoPointsCmd},
    {.parent = "mnuiperbole", .caption = "Centro,&Fuochi F(-+c,0) e direttrici dati",
     .name = "mnuiperbole5",
     .procedure = hyperbolaFromFociOnXCmd},
    {.parent = "mnuiperbole", .caption = "Centro F&uochi(0,-+c) e direttrici dati",
     .name = "mniperbole6",
     .procedure = hyperbolaFromFociOnYCmd},
    {.parent = "mnuiperbole", .caption = "&Equilatera y=k/x, con k dato", .name = "mnuiperbole7",
     .procedure = equilateralHyperbolaCmd},
    {.parent = "mnuiperbole", .caption = "&Omografica y=(ax+b)/(cx+d)", .name = "mnuiperbole8",
     .procedure = homographicCmd},
    {.kind = Menu, .caption = "&Parabole", .name = "mnuparabola"},
    {.parent = "mnuparabola", .caption = "&Coefficienti dati", .name = "mnuparabola1",
     .procedure = coefficientsParabolaCmd},
    {.parent = "mnuparabola", .caption = "&Fuoco e dir. dati", .name = "mnuparabola2",
     .procedure = focusDirectrixParabolaCmd},
    {.parent = "mnuparabola", .caption = "&Vertice e Punto dati", .name = "mnuparabola3",
     .procedure = vertexPointParabolaCmd},
    {.parent = "mnuparabola", .caption = "Per &2 punti e tg in 1di essi", .name = "mnuparabola4",
     .procedure = twoPointsTangentParabolaCmd},
    {.parent = "mnuparabola", .caption = "Per &3 Punti", .name = "mnuparabola5",
     .procedure = threePointsParabolaCmd},
    {.parent = "mnuparabola", .caption = "&Asse orizzontale x=ay^2+by+c", .name = "mnuparabola6",
     .procedure = horizontalAxisParabolaCmd},
    {.caption = "&Funzioni", .name = "mnufunzione",
     .procedure = functionGraphCmd, .onFailure = silent},
    {.kind = Menu, .caption = "Pro&blemi", .name = "mnuproblemi"},
    {.parent = "mnuproblemi", .caption = "&Intersezione di due figure", .name = "mnuintersezione",
     .procedure = intersectionCmd},
    {.parent = "mnuproblemi", .caption = "&Posizione retta-conica", .name = "mnuposizione",
     .procedure = lineConicPositionCmd},
    {.parent = "mnuproblemi", .caption = "Tangenti &da un punto", .name = "mnutangenti",
     .procedure = tangentsFromPointCmd},
    {.parent = "mnuproblemi", .caption = "&Tangente in un punto", .name = "mnutangente",
     .procedure = tangentAtPointCmd},
    {.parent = "mnuproblemi", .caption = "Di&stanza punto-retta", .name = "mnudistanza",
     .procedure = distancePointLineCmd},
    {.parent = "mnuproblemi", .caption = "&Corda", .name = "mnucorda", .procedure = chordCmd},
    {.kind = Separator, .parent = "mnuproblemi", .caption = "-", .name = "sepconiche"},
    {.parent = "mnuproblemi", .caption = "Conica di equazione &generale", .name = "mnuconica1",
     .procedure = generalConicCmd},
    {.parent = "mnuproblemi", .caption = "Conica per &5 punti", .name = "mnuconica2",
     .procedure = fivePointsConicCmd},
    {.kind = Menu, .caption = "&Lezione", .name = "mnulezione"},
    {.parent = "mnulezione", .caption = "&Annulla", .name = "mnuannulla", .shortcut = "Ctrl+Z",
     .lessonAction = LessonAction::Undo, .enabledAtStart = false},
    {.parent = "mnulezione", .caption = "&Ripeti", .name = "mnuripeti", .shortcut = "Ctrl+Y",
     .otherShortcut = "Ctrl+Shift+Z", .lessonAction = LessonAction::Redo,
     .enabledAtStart = false},
    {.kind = Separator, .parent = "mnulezione", .caption = "-", .name = "seplezione"},
    {.parent = "mnulezione", .caption = "&Figure della lezione...", .name = "mnufigure",
     .shortcut = "Ctrl+L", .lessonAction = LessonAction::FigureList},
    {.parent = "mnulezione", .caption = "Ridisegna &nel riferimento...", .name = "mnuridisegna",
     .lessonAction = LessonAction::Redraw},
    {.parent = "mnulezione", .caption = "Riferimento &iniziale", .name = "mnurifiniziale",
     .lessonAction = LessonAction::InitialReference},
    {.parent = "mnulezione", .caption = "&Dall'inizio", .name = "mnudallinizio",
     .lessonAction = LessonAction::FromStart},
    {.kind = Separator, .parent = "mnulezione", .caption = "-", .name = "sepsvolgimento"},
    {.parent = "mnulezione", .caption = "&Svolgimento", .name = "mnusvolgimento",
     .shortcut = "Ctrl+D", .lessonAction = LessonAction::Working},
    {.parent = "mnulezione", .caption = "&Esporta svolgimento...", .name = "mnuesportasvolg",
     .lessonAction = LessonAction::ExportWorking},
    {.kind = Menu, .caption = "&?", .name = "munhelp"},
    {.parent = "munhelp", .caption = "&Guida", .name = "mnuguida",
     .procedure = showHelp, .shortcut = "F1"},
    {.parent = "munhelp", .caption = "&Manuale", .name = "mnumanuale", .procedure = showManual},
};
// clang-format on

} // namespace

// The span covers the constant array itself, not a copy, so it stays valid for the whole run, and
// so do pointers to its rows. Rows cannot be changed through it: enabledAtStart gives only the
// state at start, and later changes go through the window, as in useLargeFrame. The start states
// must agree with form1Load, which sets the large frame; that is why "mnugrande" starts disabled
// and "mnupiccolo" enabled.
std::span<const MenuItem> menuTable() {
    return items;
}

// Compares the name exactly, upper and lower case included, and takes the first match in menu
// order. Menus and separators have names too, so the row found need not be a command: "mnufile"
// gives a row with no procedure. The names follow no strict pattern, so look them up as the table
// spells them, for example "circonferenza2" without the usual prefix, or "mniperbole6".
const MenuItem* findMenuItem(std::string_view name) {
    // A plain scan is enough for a table this short. The loop variable must stay a reference: with
    // a copy, the address returned would be that of a local gone by the time the caller used it.
    for (const MenuItem& item : items)
        if (item.name == name) return &item;
    // An empty name ends here too, since every row of the table has a name.
    return nullptr;
}

// Goes from an action to its row, so that code knowing only the action can reach the row's name,
// caption or shortcut. The first row with the action wins, so an action should stand in one row
// only; a second key for it belongs in otherShortcut, as "mnuripeti" has both Ctrl+Y and
// Ctrl+Shift+Z.
const MenuItem* findLessonItem(LessonAction action) {
    // None is the value of every row that sets no lesson action. Without this test the scan would
    // stop at the first such row and answer "mnufile" instead of null.
    if (action == LessonAction::None) return nullptr;
    for (const MenuItem& item : items)
        if (item.lessonAction == action) return &item;
    // Each action of the enum other than None has its row, so this is reached only if a new action
    // is added without one.
    return nullptr;
}

// The counterpart of findLessonItem for the rows that change how the drawing is shown. These rows
// are spread over two menus: "mnuaccanto" is under "&File", the others under "&Riferimenti".
// Searching the whole table means a row can move from one menu to another without any change here.
const MenuItem* findViewItem(ViewAction action) {
    // None asks for no change, so no row stands for it and the scan is skipped.
    if (action == ViewAction::None) return nullptr;
    for (const MenuItem& item : items)
        if (item.viewAction == action) return &item;
    // The seven actions that viewAfter acts on each have a row, so none of them ends here.
    return nullptr;
}

// Answers the settings that follow from one action and leaves the caller's own untouched, so old
// and new can be compared and the caller decides whether to put the new ones into use. Each action
// changes one field at most. Switches undo themselves when repeated, but size steps need not: at
// the largest size, Larger changes nothing and a following Smaller goes one step below where it
// began.
ViewSettings viewAfter(const ViewSettings& view, ViewAction action) {
    // The copy carries over the fields that the action does not concern.
    ViewSettings v = view;
    // There is no default case, so an enumerator added without a case here would leave the view as
    // it was; compilers that check switches over enums can then point it out.
    switch (action) {
    case ViewAction::None:
        break;
    case ViewAction::AxisNumbers:
        // A checkable row's action flips the current value instead of setting one, so the same
        // item turns the numbers on and off.
        v.axisNumbers = !v.axisNumbers;
        break;
    case ViewAction::EqualUnits:
        v.equalUnits = !v.equalUnits;
        break;
    case ViewAction::Labels:
        v.labels = !v.labels;
        break;
    case ViewAction::Larger:
        // Stops at the top of the range: one step below largest gives largest, and at largest the
        // sum is one too many and largest is kept. The action can be repeated freely, with no test
        // by the caller.
        v.size = std::min(v.size + 1, ViewSettings::largest);
        break;
    case ViewAction::Smaller:
        // The same stop at the lower end: at smallest, the step down would leave the range and
        // smallest is kept.
        v.size = std::max(v.size - 1, ViewSettings::smallest);
        break;
    case ViewAction::NormalSize:
        // Normal size is the lower end of the range, not a middle value, so the drawing can be
        // enlarged from it but never reduced below it. If a size under the normal one were ever
        // allowed, this line would need a value of its own.
        v.size = ViewSettings::smallest;
        break;
    case ViewAction::TableBeside:
        v.tableBeside = !v.tableBeside;
        break;
    }
    return v;
}

// Passes the row's own policy and warning along with its procedure, so a command behaves the same
// whichever way its row was reached. A row without a procedure, such as a menu, a separator or a
// lesson, view or window action, does nothing here: runCommand returns before it even ends the
// entry in progress. Such actions must be dispatched by the caller.
void runMenuItem(Form1& f, const MenuItem& item) {
    // The warning matters only under Warn. "mnucirconferenza3" replaces the default text with
    // alignedPointsWarning, since three points on one line have no circle through them.
    runCommand(f, item.procedure, item.onFailure, item.warning);
}

} // namespace cg
