#include "commands/menu.h"

#include "frame/files.h"
#include "frame/prompts.h"
#include "frame/reference.h"
#include "frame/startup.h"
#include "lines/lines.h"

#include <array>

namespace cg {

namespace {

constexpr OnFailure warn = OnFailure::Warn;
constexpr OnFailure silent = OnFailure::Silent;

// clang-format off
constexpr std::array items = {
    MenuItem{"",               "&File",                     "mnufile",            true,  nullptr,         warn},
    MenuItem{"mnufile",        "&Mostra tabella",           "mnumostra",          false, showTableCmd,    warn},
    MenuItem{"mnufile",        "&Nascondi tabella",         "mnunascondi",        true,  hideTableCmd,    warn},
    MenuItem{"mnufile",        "-",                         "sepdisegno1",        true,  nullptr,         warn},
    MenuItem{"mnufile",        "&Apri disegno",             "mnuapri",            true,  openDrawingCmd,  silent},
    MenuItem{"mnufile",        "Mostra d&isegno",           "mnumdisegno",        true,  showDrawingCmd,  silent},
    MenuItem{"mnufile",        "Nascondi &disegno",         "mnundisegno",        true,  hideDrawingCmd,  silent},
    MenuItem{"mnufile",        "S&alva disegno",            "mnusalva",           true,  saveDrawingCmd,  silent},
    MenuItem{"mnufile",        "-",                         "sepdisegno2",        true,  nullptr,         warn},
    MenuItem{"mnufile",        "Quadro &grande",            "mnugrande",          false, useLargeFrame,   warn},
    MenuItem{"mnufile",        "Quadro &piccolo",           "mnupiccolo",         true,  useSmallFrame,   warn},
    MenuItem{"mnufile",        "-",                         "sepquadro",          true,  nullptr,         warn},
    MenuItem{"mnufile",        "&Stampa",                   "mnufilestampa",      true,  printCmd,        silent},
    MenuItem{"mnufile",        "&Esci",                     "mnufileesci",        true,  exitCmd,         silent},
    MenuItem{"",               "&Riferimenti",              "mnuriferimento",     true,  nullptr,         warn},
    MenuItem{"mnuriferimento", "&Assi",                     "mnuriferimentoassi", true,  drawAxes,        warn},
    MenuItem{"mnuriferimento", "R&igato",                   "mnuriferimentorigato", true, drawGrid,       warn},
    MenuItem{"mnuriferimento", "&Tarato",                   "mnuriferimentotarato", true, drawTicked,     warn},
    MenuItem{"mnuriferimento", "N&on disegnato",            "mnunondisegnato",    true,  eraseDrawing,    warn},
    MenuItem{"mnuriferimento", "&Nuovo Riferimento",        "mnunuovoriferiment", true,  newReference,    warn},
    MenuItem{"mnuriferimento", "&Cancella grafici",         "mnucancella",        true,  clearGraphs,     warn},
    MenuItem{"mnuriferimento", "Cancella &tabella",         "mnucancellatab",     true,  clearTable,      warn},
    MenuItem{"",               "P&unto",                    "mnupunto",           true,  pointCmd,        warn},
    MenuItem{"",               "&Segmenti",                 "mnusegmento",        true,  segmentCmd,      warn},
    MenuItem{"",               "P&oligoni",                 "mnupoligono",        true,  nullptr,         warn},
    MenuItem{"mnupoligono",    "&Input vertici",            "mnuinputvertici",    true,  nullptr,         silent},
    MenuItem{"mnupoligono",    "&Disegna poligono",         "mnudisegnapoligono", false, nullptr,         warn},
    MenuItem{"mnupoligono",    "Disegna pol.simm.asse&x",   "mnusimmassex",       false, nullptr,         warn},
    MenuItem{"mnupoligono",    "Disegna pol.simm.asse&y",   "mnusimmassey",       false, nullptr,         warn},
    MenuItem{"mnupoligono",    "Disegna pol.simm.&origne",  "mnusimmorigine",     false, nullptr,         warn},
    MenuItem{"mnupoligono",    "Disegna pol.&traslato",     "mnutraslato",        false, nullptr,         silent},
    MenuItem{"mnupoligono",    "Disegna pol.rototra&slato", "mnurototraslato",    false, nullptr,         silent},
    MenuItem{"mnupoligono",    "Traslazione &multipla",     "mnumultiplatra",     false, nullptr,         silent},
    MenuItem{"mnupoligono",    "Rototrlazione m&ultipla",   "mnumultiplaroto",    false, nullptr,         silent},
    MenuItem{"",               "Re&tte",                    "mnuretta",           true,  nullptr,         warn},
    MenuItem{"mnuretta",       "x=&c",                      "mnuretta1",          true,  verticalLineCmd, warn},
    MenuItem{"mnuretta",       "y=&ax+b",                   "mnuretta2",          true,  slopeInterceptCmd, warn},
    MenuItem{"mnuretta",       "a&x+by+c=0",                "mnuretta3",          true,  generalEquationCmd, warn},
    MenuItem{"mnuretta",       "per &P(x0,y0) e || a y=mx ", "mnuretta4",         true,  parallelThroughPointCmd, warn},
    MenuItem{"mnuretta",       "&per P(x0,y0) e pp a y=mx", "mnuretta6",          true,  perpendicularThroughPointCmd, warn},
    MenuItem{"mnuretta",       "per &2 punti",              "mnuretta5",          true,  twoPointsLineCmd, warn},
    MenuItem{"",               "&Circonferenze",            "mnucirconferenze",   true,  nullptr,         warn},
    MenuItem{"mnucirconferenze", "&Dati centro e raggio",   "mnucirconferenza1",  true,  nullptr,         warn},
    MenuItem{"mnucirconferenze", "Dati i &coefficienti",    "circonferenza2",     true,  nullptr,         warn},
    MenuItem{"mnucirconferenze", "&Per 3 punti",            "mnucirconferenza3",  true,  nullptr,         warn},
    MenuItem{"mnucirconferenze", "Per &2 punti  e tg in 1 di essi", "mnucirconferenza4", true, nullptr,   warn},
    MenuItem{"",               "&Ellissi",                  "mnuellisse",         true,  nullptr,         warn},
    MenuItem{"mnuellisse",     "&Semiassi  e Centro dati",  "mnuellisse1",        true,  nullptr,         warn},
    MenuItem{"mnuellisse",     "Semiasse &a, Centro e Punto dati", "mnuellisse2", true,  nullptr,         warn},
    MenuItem{"mnuellisse",     "Semiasse &b, Centro e Punto dati", "mnuellisse3", true,  nullptr,         warn},
    MenuItem{"mnuellisse",     "&Centro e 2 Punti dati",    "mnuellisse4",        true,  nullptr,         warn},
    MenuItem{"mnuellisse",     "Centro, &Fuochi F(-+c,0) e direttrici dati", "mnuellisse5", true, nullptr, warn},
    MenuItem{"mnuellisse",     "Centro, F&uochi F(0,-+c) e direttrici dati", "mnuellisse6", true, nullptr, warn},
    MenuItem{"",               "&Iperboli",                 "mnuiperbole",        true,  nullptr,         warn},
    MenuItem{"mnuiperbole",    "&Semiassi e Centro dati",   "mnuiperbole1",       true,  nullptr,         warn},
    MenuItem{"mnuiperbole",    "Semiasse &a, Centro e Punto dati", "mnuiperbole2", true, nullptr,         warn},
    MenuItem{"mnuiperbole",    "Semiasse &b, Centro e Punto dati", "mnuiperbole3", true, nullptr,         warn},
    MenuItem{"mnuiperbole",    "&Centro e 2 Punti dati",    "mnuiperbole4",       true,  nullptr,         warn},
    MenuItem{"mnuiperbole",    "Centro,&Fuochi F(-+c,0) e direttrici dati", "mnuiperbole5", true, nullptr, warn},
    MenuItem{"mnuiperbole",    "Centro F&uochi(0,-+c) e direttrici dati", "mniperbole6", true, nullptr,   warn},
    MenuItem{"mnuiperbole",    "&Equilatera y=k/x, con k dato", "mnuiperbole7",   true,  nullptr,         warn},
    MenuItem{"",               "&Parabole",                 "mnuparabola",        true,  nullptr,         warn},
    MenuItem{"mnuparabola",    "&Coefficienti dati",        "mnuparabola1",       true,  nullptr,         warn},
    MenuItem{"mnuparabola",    "&Fuoco e dir. dati",        "mnuparabola2",       true,  nullptr,         warn},
    MenuItem{"mnuparabola",    "&Vertice e Punto dati",     "mnuparabola3",       true,  nullptr,         warn},
    MenuItem{"mnuparabola",    "Per &2 punti e tg in 1di essi", "mnuparabola4",   true,  nullptr,         warn},
    MenuItem{"mnuparabola",    "Per &3 Punti",              "mnuparabola5",       true,  nullptr,         warn},
    MenuItem{"",               "&Funzioni",                 "mnufunzione",        true,  nullptr,         warn},
    MenuItem{"",               "&?",                        "munhelp",            true,  nullptr,         warn},
    MenuItem{"munhelp",        "&Guida",                    "mnuguida",           true,  showHelp,        warn},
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

} // namespace cg
