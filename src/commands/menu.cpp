#include "commands/menu.h"

#include "circles/circles.h"
#include "commands/files.h"
#include "frame/prompts.h"
#include "commands/reference_commands.h"
#include "commands/table_commands.h"
#include "frame/reference.h"
#include "commands/startup.h"
#include "hyperbolas/hyperbolas.h"
#include "lines/lines.h"
#include "polygons/polygons.h"
#include "parabolas/parabolas.h"

#include <array>

namespace cg {

namespace {

constexpr OnFailure silent = OnFailure::Silent;

// clang-format off
constexpr std::array items = {
    menu("", "&File", "mnufile"),
    disabled(command("mnufile", "&Mostra tabella", "mnumostra", showTableCmd)),
    command("mnufile", "&Nascondi tabella", "mnunascondi", hideTableCmd),
    separator("mnufile", "sepdisegno1"),
    command("mnufile", "&Apri disegno", "mnuapri", openDrawingCmd, silent),
    command("mnufile", "Mostra d&isegno", "mnumdisegno", showDrawingCmd, silent),
    command("mnufile", "Nascondi &disegno", "mnundisegno", hideDrawingCmd, silent),
    command("mnufile", "S&alva disegno", "mnusalva", saveDrawingCmd, silent),
    command("mnufile", "Espo&rta disegno...", "mnuesporta", exportDrawingCmd, silent),
    separator("mnufile", "sepdisegno2"),
    disabled(command("mnufile", "Quadro &grande", "mnugrande", useLargeFrame)),
    command("mnufile", "Quadro &piccolo", "mnupiccolo", useSmallFrame),
    separator("mnufile", "sepquadro"),
    command("mnufile", "&Stampa", "mnufilestampa", printCmd, silent),
    command("mnufile", "&Esci", "mnufileesci", exitCmd, silent),
    menu("", "&Riferimenti", "mnuriferimento"),
    command("mnuriferimento", "&Assi", "mnuriferimentoassi", drawAxes),
    command("mnuriferimento", "R&igato", "mnuriferimentorigato", drawGrid),
    command("mnuriferimento", "&Tarato", "mnuriferimentotarato", drawTicked),
    command("mnuriferimento", "N&on disegnato", "mnunondisegnato", eraseDrawing),
    command("mnuriferimento", "&Nuovo Riferimento", "mnunuovoriferiment", newReference),
    command("mnuriferimento", "&Cancella grafici", "mnucancella", clearGraphs),
    command("mnuriferimento", "Cancella &tabella", "mnucancellatab", clearTable),
    command("", "P&unto", "mnupunto", pointCmd),
    command("", "&Segmenti", "mnusegmento", segmentCmd),
    menu("", "P&oligoni", "mnupoligono"),
    // The drawing and its mirror images handle no failure of their own; the one they can
    // meet (a vertex too far out for its twip position) gets the usual notice.
    command("mnupoligono", "&Input vertici", "mnuinputvertici", inputVerticesCmd, silent),
    disabled(command("mnupoligono", "&Disegna poligono", "mnudisegnapoligono", drawPolygonCmd)),
    disabled(command("mnupoligono", "Disegna pol.simm.asse&x", "mnusimmassex", mirrorXAxisCmd)),
    disabled(command("mnupoligono", "Disegna pol.simm.asse&y", "mnusimmassey", mirrorYAxisCmd)),
    disabled(command("mnupoligono", "Disegna pol.simm.&origne", "mnusimmorigine", mirrorOriginCmd)),
    disabled(command("mnupoligono", "Disegna pol.&traslato", "mnutraslato", translatedCmd, silent)),
    disabled(command("mnupoligono", "Disegna pol.rototra&slato", "mnurototraslato", rototranslatedCmd, silent)),
    disabled(command("mnupoligono", "Traslazione &multipla", "mnumultiplatra", multipleTranslationCmd, silent)),
    disabled(command("mnupoligono", "Rototrlazione m&ultipla", "mnumultiplaroto", multipleRototranslationCmd, silent)),
    menu("", "Re&tte", "mnuretta"),
    command("mnuretta", "x=&c", "mnuretta1", verticalLineCmd),
    command("mnuretta", "y=&ax+b", "mnuretta2", slopeInterceptCmd),
    command("mnuretta", "a&x+by+c=0", "mnuretta3", generalEquationCmd),
    command("mnuretta", "per &P(x0,y0) e || a y=mx ", "mnuretta4", parallelThroughPointCmd),
    command("mnuretta", "&per P(x0,y0) e pp a y=mx", "mnuretta6", perpendicularThroughPointCmd),
    command("mnuretta", "per &2 punti", "mnuretta5", twoPointsLineCmd),
    menu("", "&Circonferenze", "mnucirconferenze"),
    command("mnucirconferenze", "&Dati centro e raggio", "mnucirconferenza1", centreRadiusCircleCmd),
    command("mnucirconferenze", "Dati i &coefficienti", "circonferenza2", coefficientsCircleCmd),
    warningWith(command("mnucirconferenze", "&Per 3 punti", "mnucirconferenza3", threePointsCircleCmd),
                alignedPointsWarning),
    command("mnucirconferenze", "Per &2 punti  e tg in 1 di essi", "mnucirconferenza4", twoPointsTangentCircleCmd),
    menu("", "&Ellissi", "mnuellisse"),
    command("mnuellisse", "&Semiassi  e Centro dati", "mnuellisse1", semiaxesEllipseCmd),
    command("mnuellisse", "Semiasse &a, Centro e Punto dati", "mnuellisse2", semiaxisAPointEllipseCmd),
    command("mnuellisse", "Semiasse &b, Centro e Punto dati", "mnuellisse3", semiaxisBPointEllipseCmd),
    command("mnuellisse", "&Centro e 2 Punti dati", "mnuellisse4", twoPointsEllipseCmd),
    command("mnuellisse", "Centro, &Fuochi F(-+c,0) e direttrici dati", "mnuellisse5", horizontalFociEllipseCmd),
    command("mnuellisse", "Centro, F&uochi F(0,-+c) e direttrici dati", "mnuellisse6", verticalFociEllipseCmd),
    menu("", "&Iperboli", "mnuiperbole"),
    command("mnuiperbole", "&Semiassi e Centro dati", "mnuiperbole1", hyperbolaFromSemiAxesCmd),
    command("mnuiperbole", "Semiasse &a, Centro e Punto dati", "mnuiperbole2", hyperbolaFromSemiAxisAAndPointCmd),
    command("mnuiperbole", "Semiasse &b, Centro e Punto dati", "mnuiperbole3", hyperbolaFromSemiAxisBAndPointCmd),
    command("mnuiperbole", "&Centro e 2 Punti dati", "mnuiperbole4", hyperbolaThroughTwoPointsCmd),
    command("mnuiperbole", "Centro,&Fuochi F(-+c,0) e direttrici dati", "mnuiperbole5", hyperbolaFromFociOnXCmd),
    command("mnuiperbole", "Centro F&uochi(0,-+c) e direttrici dati", "mniperbole6", hyperbolaFromFociOnYCmd),
    command("mnuiperbole", "&Equilatera y=k/x, con k dato", "mnuiperbole7", equilateralHyperbolaCmd),
    menu("", "&Parabole", "mnuparabola"),
    command("mnuparabola", "&Coefficienti dati", "mnuparabola1", coefficientsParabolaCmd),
    command("mnuparabola", "&Fuoco e dir. dati", "mnuparabola2", focusDirectrixParabolaCmd),
    command("mnuparabola", "&Vertice e Punto dati", "mnuparabola3", vertexPointParabolaCmd),
    command("mnuparabola", "Per &2 punti e tg in 1di essi", "mnuparabola4", twoPointsTangentParabolaCmd),
    command("mnuparabola", "Per &3 Punti", "mnuparabola5", threePointsParabolaCmd),
    command("", "&Funzioni", "mnufunzione", functionGraphCmd, silent),
    menu("", "&?", "munhelp"),
    command("munhelp", "&Guida", "mnuguida", showHelp),
};
// clang-format on

} // namespace

std::span<const MenuItem> menuTable() {
    return items;
}

const MenuItem* findMenuItem(std::string_view name) {
    for (const MenuItem& item : items)
        if (item.name == name) return &item;
    return nullptr;
}

void runMenuItem(Form1& f, const MenuItem& item) {
    runCommand(f, item.procedure, item.onFailure, item.warning);
}

} // namespace cg
