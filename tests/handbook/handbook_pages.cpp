/*
 * Holds the content of the handbook as one constant table of pages, each with its introduction and
 * its commands, and tells which commands the dump of prompts must leave out. Two small builders
 * make most entries: one adds a worked example and a figure name, the other only text. The maker
 * walks the table, runs each example in a new program window, and hands the page to the HTML
 * writer with the prompts and table text it recorded. Prompts are therefore not written here; only
 * the answers are, and they must follow the order in which the program asks.
 */
#include "handbook_pages.h"

namespace cg::handbook {

// Answers true for the commands the maker's --dump must not run, because that mode gives numbered
// answers to input boxes and has none for a file choice. The set is wider than the name: printing,
// closing the program, and opening the guide or the manual are in it too. Writing the pages does
// not consult this function. There the same commands stay unrun because their entries in pages()
// carry no example, so giving one of them an example would make the maker run it even though it is
// listed here.
bool asksFiles(std::string_view item) {
    // A plain scan is enough, since the list is short and the maker asks once for each menu item
    // that has a procedure. Names are compared whole, character by character and with case, not by
    // prefix: mnusalva does not cover mnusalvalezione, nor mnuapri mnuaprilezione, so each has its
    // own entry. The order of the names has no effect and a repeated one would do no harm. A
    // command renamed in the menus must be renamed here as well, or the dump will start to run it.
    for (std::string_view name :
         {"mnuapri", "mnusalva", "mnuesporta", "mnuaprilezione", "mnusalvalezione", "mnufilestampa",
          "mnufileesci", "mnuguida", "mnumanuale"})
        if (item == name) return true;
    // A name outside the list, the empty one included, counts as a command the dump can run. This
    // is the default for a new command, so one that opens a file dialog, prints or ends the
    // program has to be added above by hand. The dump would otherwise run it in a window that
    // overrides only the input, yes/no and notice boxes, and nothing there would answer another
    // kind of dialog.
    return false;
}

namespace {

// A command with its worked example and the figure it draws, named after its row.
Command drawn(std::string_view item, std::string text, std::vector<std::string> answers,
              std::vector<Step> before = {}) {
    // The item is used three times: as the command described, as the command the example runs and
    // as the figure's file name, so mnuretta1 gives figure/mnuretta1.png. Two entries built here
    // for the same item would write to the same picture, which is why the second mnuintersezione
    // entry is spelled out with its own name, mnuintersezione2. The steps in before run first and
    // their prompts are dropped, so the page shows just those of the item itself. The text goes
    // between the paragraph tags unescaped, so a literal less-than sign or ampersand must be
    // written as HTML.
    return {item, "<p>" + text + "</p>", Example{item, std::move(answers), std::move(before)},
            std::string(item)};
}

// With no example the maker runs nothing for this command and draws no figure, but it still adds
// an empty result, so that results and commands of a page stay matched by position. This suits
// commands whose effect is not a drawing made from typed answers, such as hiding the table,
// undoing a step or choosing a file. The entry still counts as documentation when the maker checks
// that each menu command has its place. Bold markup inside the text passes through as it is.
Command described(std::string_view item, std::string text) {
    return {item, "<p>" + text + "</p>", std::nullopt};
}

// Added to the introduction of the pages whose commands ask for a colour, so the list is kept in
// one place. The numbers are the ones the examples give as answers: mnupunto is answered 2, 3, 2,
// that is the point (2;3) in red, and mnutraslato ends with 3 for green. It is a std::string and
// not a bare literal because the pages join it to their text with +, which does not work between
// two literals. If the program's numbering changes, both this text and the colour answers need
// another look.
const std::string colours =
    "<p>Il colore si sceglie con il suo numero: 1 nero, 2 rosso, 3 verde, 4 giallo, 5 blu, "
    "6 fucsia, 7 celeste, 8 bianco.</p>";

// The circle x² + y² = 25 and the line y = x + 1, entries 1 and 2 of the problems' examples.
const std::vector<Step> circleAndLine = {{"mnucirconferenza1", {"0", "0", "5", "2", "No"}},
                                         {"mnuretta2", {"1", "1", "3"}}};

// The vertices (1;1), (4;1) and (2;4), preceded by their number, 3. The polygon commands become
// available only after the vertices are given, and each example starts in a new window that
// remembers nothing of the one before, so every one of them except mnuinputvertici needs this step
// first. That entry gives the same seven answers as its own example; keep the two equal so that
// the page speaks of one triangle. With it, the copy moved by (-5;-4) has its vertices at (-4;-3),
// (-1;-3) and (-3;0).
const std::vector<Step> triangle = {{"mnuinputvertici", {"3", "1", "1", "4", "1", "2", "4"}}};

} // namespace

// Before writing anything the maker looks here for each menu item of kind Command and stops with
// exit code 1 if one is absent, so a new command needs an entry. Names must equal those of the
// menu table exactly, odd spellings such as circonferenza2 and mniperbole6 included. Answers are
// used up front to back by input and yes/no boxes alike; only "Sì" means yes, and when they run
// out an input gets empty text and a question gets No. One answer too few or too many thus shifts
// or empties later ones. Decimals are written with a comma, as in "2,4".
const std::vector<Page>& pages() {
    static const std::vector<Page> all = {
        {"file.html",
         "mnufile",
         "<p>La tabella dei calcoli, il disegno come file, il quadro, la stampa e la fine del "
         "programma.</p>",
         {described("mnumostra", "Mostra la tabella dei calcoli accanto al disegno."),
          described("mnunascondi", "Nasconde la tabella dei calcoli; il disegno resta."),
          described("mnuaccanto",
                    "Mette la tabella accanto al disegno invece che sopra, e la rimette sopra "
                    "alla seconda scelta (Ctrl+Maiusc+T). La finestra si può ingrandire: il "
                    "disegno occupa lo spazio, ridisegnato nitido alla nuova grandezza, e la "
                    "tabella prende il resto."),
          described("mnuapri", "Sceglie un'immagine da un file (bitmap, PNG, JPEG...) da "
                               "mostrare sopra il disegno."),
          described("mnumdisegno", "Mostra sopra il disegno l'immagine aperta."),
          described("mnundisegno", "Nasconde l'immagine aperta."),
          described("mnusalva", "Salva il disegno come bitmap di Windows nel file scelto."),
          described("mnuesporta", "Esporta il disegno in PDF (con il testo della tabella, su una "
                                  "pagina grande quanto il contenuto o su fogli A4), in "
                                  "SVG o come immagine PNG grande 1, 2 o 4 volte."),
          described("mnuaprilezione",
                    "Apre una lezione salvata (un file .conigrafo): i suoi passi sono rifatti "
                    "uno dopo l'altro e il disegno e la tabella tornano come erano. Prima chiede "
                    "se salvare i passi non ancora salvati."),
          described("mnusalvalezione",
                    "Salva la lezione, cioè tutti i passi fatti con le risposte date, in un "
                    "file di testo .conigrafo che si può anche scrivere a mano."),
          described("mnugrande", "Usa il quadro grande per il disegno."),
          described("mnupiccolo", "Usa il quadro piccolo per il disegno."),
          described("mnuanteprima",
                    "Mostra l'anteprima dei fogli da stampare (A4, verticali o orizzontali): il "
                    "disegno in alto, alla sua grandezza o ridotto al foglio, e sotto il testo "
                    "della tabella; da lì si stampa scegliendo la stampante (Ctrl+Maiusc+P)."),
          described("mnufilestampa", "Stampa la finestra sulla stampante predefinita."),
          described("mnufileesci", "Chiude il programma.")}},
        {"riferimenti.html",
         "mnuriferimento",
         "<p>Il riferimento cartesiano: gli assi, la griglia, le tacche, gli intervalli degli "
         "assi, e la cancellazione dei grafici e della tabella.</p>",
         {drawn("mnuriferimentoassi", "Disegna gli assi cartesiani.", {}),
          drawn("mnuriferimentorigato", "Disegna la griglia delle unità.", {}),
          drawn("mnuriferimentotarato", "Disegna gli assi con le tacche delle unità.", {}),
          described("mnunondisegnato", "Cancella il disegno, riferimento compreso."),
          drawn("mnunuovoriferiment",
                "Assegna gli intervalli degli assi e ridisegna il riferimento.",
                {"-5", "5", "-4", "4"}),
          described("mnucancella", "Cancella i grafici e ridisegna il riferimento."),
          described("mnucancellatab", "Svuota la tabella dei calcoli."),
          described("mnunumeriassi",
                    "Scrive i numeri accanto alle tacche degli assi, con la virgola decimale e il "
                    "segno meno; dove non c'è posto per tutti ne scrive uno ogni 2, 5 o 10 unità "
                    "(e così via), senza che si sovrappongano. Un nuovo clic li toglie."),
          described("mnuunitauguali",
                    "Allarga uno dei due intervalli dati quanto basta perché l'unità sia lunga "
                    "uguale sui due assi: le circonferenze vengono rotonde. La tabella mostra gli "
                    "intervalli usati; un nuovo clic torna a quelli dati."),
          described("mnuetichette",
                    "Scrive accanto a ogni punto segnato il suo nome come nella tabella (A, B, "
                    "C, P, il centro C, i fuochi F1 e F2, i vertici V, V1, V2, ...) e accanto a "
                    "ogni figura il suo numero, nel colore della figura, dentro il quadro e, dove "
                    "c'è posto, senza coprire un altro nome."),
          described("mnuingrandisci",
                    "Per il proiettore: linee, croci dei punti, scritte del disegno e testo "
                    "della tabella più grandi, fino a quattro volte (anche Ctrl+=). Le linee "
                    "tratteggiate e punteggiate restano tali, con trattini e punti più lunghi; "
                    "il disegno salvato con Salva disegno resta alla grandezza normale."),
          described("mnuriduci", "Linee, croci, scritte e tabella di nuovo più piccole."),
          described("mnudimnormale",
                    "Linee, croci, scritte e tabella alla grandezza normale. Numeri, unità, "
                    "etichette e "
                    "grandezza si salvano con la lezione.")}},
        {"punto.html",
         "mnupunto",
         "<p>Un punto dato con le sue coordinate.</p>" + colours,
         {drawn("mnupunto", "Disegna il punto P(x;y).", {"2", "3", "2"})}},
        {"segmenti.html",
         "mnusegmento",
         "<p>Un segmento dati i suoi estremi.</p>" + colours,
         {drawn("mnusegmento", "Disegna il segmento e ne scrive la lunghezza.",
                {"-3", "-2", "4", "3", "5", "Sì"})}},
        {"poligoni.html",
         "mnupoligono",
         "<p>Un poligono fino a dieci vertici, poi i suoi simmetrici, traslati e "
         "rototraslati. <b>Input vertici</b> viene per primo: gli altri comandi si abilitano "
         "dopo.</p>" +
             colours,
         {drawn("mnuinputvertici", "Chiede il numero dei vertici e le loro coordinate.",
                {"3", "1", "1", "4", "1", "2", "4"}),
          drawn("mnudisegnapoligono", "Disegna il poligono dei vertici dati.", {"2"}, triangle),
          drawn("mnusimmassex", "Disegna il simmetrico rispetto all'asse x.", {"5"}, triangle),
          drawn("mnusimmassey", "Disegna il simmetrico rispetto all'asse y.", {"5"}, triangle),
          drawn("mnusimmorigine", "Disegna il simmetrico rispetto all'origine.", {"5"}, triangle),
          drawn("mnutraslato", "Disegna il poligono traslato di un vettore.", {"-5", "-4", "3"},
                triangle),
          drawn("mnurototraslato", "Disegna il poligono ruotato e traslato.",
                {"-2", "-1", "90", "3"}, triangle),
          drawn("mnumultiplatra", "Disegna più copie traslate, una dopo l'altra.",
                {"3", "-2", "-1", "6"}, triangle),
          drawn("mnumultiplaroto", "Disegna più copie ruotate e traslate, una dopo l'altra.",
                {"4", "0", "0", "90", "6"}, triangle)}},
        {"rette.html",
         "mnuretta",
         "<p>La retta data in sei modi.</p>" + colours,
         {drawn("mnuretta1", "La retta verticale x=c.", {"3", "2"}),
          drawn("mnuretta2", "La retta y=ax+b dati i due coefficienti.", {"2", "1", "2"}),
          drawn("mnuretta3", "La retta ax+by+c=0; b non può essere 0.", {"1", "-2", "4", "5"}),
          drawn("mnuretta4", "La parallela a y=mx per un punto.", {"1", "2", "0,5", "3", "Sì"}),
          drawn("mnuretta6", "La perpendicolare a y=mx per un punto.",
                {"1", "2", "0,5", "3", "Sì"}),
          drawn("mnuretta5", "La retta per due punti.", {"-2", "-1", "3", "4", "2", "Sì"})}},
        {"circonferenze.html",
         "mnucirconferenze",
         "<p>La circonferenza data in quattro modi.</p>" + colours,
         {drawn("mnucirconferenza1", "Dati il centro e il raggio.", {"1", "-1", "3", "2", "Sì"}),
          drawn("circonferenza2", "Dati i coefficienti di x^2+y^2+ax+by+c=0.",
                {"-2", "4", "-4", "5"}),
          drawn("mnucirconferenza3", "Per tre punti non allineati.",
                {"0", "0", "4", "0", "0", "4", "3"}),
          drawn("mnucirconferenza4",
                "Per due punti, con il coefficiente angolare della tangente nel primo.",
                {"0", "0", "4", "0", "1", "2", "Sì"})}},
        {"ellissi.html",
         "mnuellisse",
         "<p>L'ellisse data in sei modi.</p>" + colours,
         {drawn("mnuellisse1", "Dati il centro e i semiassi.",
                {"0", "0", "5", "3", "2", "Sì", "Sì"}),
          drawn("mnuellisse2", "Dati il centro, il semiasse a e un punto.",
                {"0", "0", "5", "3", "2,4", "2", "Sì", "Sì", "Sì", "3"}),
          drawn("mnuellisse3", "Dati il centro, il semiasse b e un punto.",
                {"0", "0", "3", "4", "1,8", "2", "Sì", "Sì", "Sì", "3"}),
          drawn("mnuellisse4", "Dati il centro e due punti.",
                {"0", "0", "3", "2,4", "4", "1,8", "2", "Sì", "Sì", "Sì", "3"}),
          drawn("mnuellisse5",
                "Dati il centro, la distanza focale e quella delle direttrici, "
                "fuochi sull'asse x.",
                {"0", "0", "4", "6,25", "5", "Sì", "Sì", "Sì", "3"}),
          drawn("mnuellisse6",
                "Dati il centro, la distanza focale e quella delle direttrici, "
                "fuochi sull'asse y.",
                {"0", "0", "4", "6,25", "5", "Sì", "Sì", "Sì", "3"})}},
        {"iperboli.html",
         "mnuiperbole",
         "<p>L'iperbole data in sette modi, e la funzione omografica.</p>" + colours,
         {drawn("mnuiperbole1", "Dati il centro e i semiassi.",
                {"0", "0", "4", "3", "5", "Sì", "Sì", "Sì", "Sì"}),
          drawn("mnuiperbole2", "Dati il centro, il semiasse a e un punto.",
                {"0", "0", "4", "5", "2,25", "Sì", "5", "Sì", "Sì", "Sì", "Sì", "3"}),
          drawn("mnuiperbole3", "Dati il centro, il semiasse b e un punto.",
                {"0", "0", "3", "5", "2,25", "No", "5", "Sì", "Sì", "Sì", "Sì", "3"}),
          drawn("mnuiperbole4", "Dati il centro e due punti.",
                {"0", "0", "5", "2,25", "4", "0", "Sì", "5", "Sì", "Sì", "Sì", "Sì", "3"}),
          drawn("mnuiperbole5",
                "Dati il centro, la distanza focale e quella delle direttrici, "
                "fuochi sull'asse x.",
                {"0", "0", "5", "3,2", "5", "Sì", "Sì", "Sì", "Sì", "3"}),
          drawn("mniperbole6",
                "Dati il centro, la distanza focale e quella delle direttrici, "
                "fuochi sull'asse y.",
                {"0", "0", "5", "3,2", "5", "Sì", "Sì", "Sì", "Sì", "3"}),
          drawn("mnuiperbole7", "L'iperbole equilatera y=k/x.", {"4", "5", "Sì"}),
          drawn("mnuiperbole8",
                "La funzione omografica y=(ax+b)/(cx+d), un'iperbole equilatera con gli "
                "asintoti paralleli agli assi, dati i quattro coefficienti. Con c=0 è una "
                "retta; con ad-bc=0 è una retta privata di un punto.",
                {"2", "1", "1", "-1", "5", "Sì", "Sì"})}},
        {"parabole.html",
         "mnuparabola",
         "<p>La parabola y=ax^2+bx+c data in cinque modi, e la parabola x=ay^2+by+c con "
         "l'asse orizzontale.</p>" +
             colours,
         {drawn("mnuparabola1", "Dati i tre coefficienti.", {"1", "-2", "-3", "2", "Sì"}),
          drawn("mnuparabola2", "Dati il fuoco e la direttrice y=d.", {"0", "1", "-1", "2", "Sì"}),
          drawn("mnuparabola3", "Dati il vertice e un punto.", {"1", "-2", "3", "2", "2", "Sì"}),
          drawn("mnuparabola4",
                "Per due punti, con il coefficiente angolare della tangente nel "
                "primo.",
                {"0", "0", "2", "0", "-2", "2", "Sì", "Sì"}),
          drawn("mnuparabola5", "Per tre punti.",
                {"-1", "0", "1", "0", "0", "-1", "Sì", "2", "Sì"}),
          drawn("mnuparabola6",
                "Con l'asse orizzontale, dati i tre coefficienti di x=ay^2+by+c: il vertice, "
                "il fuoco, la direttrice e l'asse.",
                {"0,5", "-1", "-2", "2", "Sì"})}},
        {"funzioni.html",
         "mnufunzione",
         "<p>Il grafico di una funzione di x. Si scrive l'espressione in x, anche dopo y= o "
         "f(x)=, con o senza * nei prodotti (2x+1, 3x^2, 2(x+1), (x-1)(x+1), 2sen(x)) e ^ per "
         "le potenze (x^2, x^(1/3), anche per x negativo); i decimali con la virgola o il punto; "
         "; tra gli argomenti di una funzione (max(x;0), mod(x;2)); |x-1| per il valore "
         "assoluto; maiuscole e minuscole sono uguali. Nomi: sin o sen, cos, tan o tg, cot o "
         "cotg, atn, atan o arctg, arcsen, arccos, sqrt, cbrt, abs, log (naturale) o ln, exp, "
         "floor, ceil, round, int, mod, le costanti pi ed e. Dove la funzione non ha valore il "
         "grafico si interrompe; un testo che non si legge riceve un avviso che dice che cosa "
         "e dove.</p>" +
             colours,
         {drawn("mnufunzione", "Disegna il grafico della funzione.", {"x^3/4-2*x", "5"})}},
        {"problemi.html",
         "mnuproblemi",
         "<p>I problemi sulle figure già disegnate: ogni comando chiede le figure con il "
         "numero della loro voce nella tabella, poi i suoi valori e il colore, scrive la "
         "risposta in una voce nuova e segna i punti trovati. Un numero che non indica una "
         "figura, una figura che il comando non prende o un punto che toglie senso al problema "
         "ricevono l'avviso, e nulla è scritto né disegnato.</p>"
         "<p>Le coniche date dall'equazione generale ax^2+bxy+cy^2+dx+ey+f=0 o per cinque "
         "punti, anche ruotate o degeneri. La conica si riconosce esattamente, con le frazioni, "
         "dal segno di b^2-4ac e dal determinante della matrice 3×3 dei coefficienti: ellisse "
         "(o circonferenza), iperbole (o iperbole equilatera), parabola; oppure degenere: due "
         "rette incidenti, parallele o coincidenti, un solo punto, nessun punto reale. Di una "
         "conica non degenere si scrivono il centro o il vertice, la rotazione degli assi, i "
         "semiassi, i fuochi, i vertici, le direttrici, gli asintoti, l'eccentricità e "
         "l'equazione canonica nel riferimento ruotato e traslato.</p>" +
             colours,
         {drawn(
              "mnuintersezione",
              "I punti comuni di due figure: due rette, o una retta (anche quella di un "
              "segmento) e una circonferenza, un'ellisse, un'iperbole (anche y=k/x) o una "
              "parabola, due coniche, il grafico di una funzione e un'altra figura. Per una "
              "retta e una conica scrive la risolvente con il suo Δ (Δ/4 quando il coefficiente di "
              "mezzo è pari) e i punti, o il punto di tangenza, o che non ci sono punti in "
              "comune.",
              {"1", "2", "5"}, circleAndLine),
          {"mnuintersezione",
           "<p>Due coniche (circonferenze, ellissi, iperboli, parabole dei due assi, coniche "
           "generali): si elimina una incognita con il risultante, di grado al più 4. I punti "
           "sono esatti quando il risultante si scompone in fattori di grado al più 2, altrimenti "
           "sono calcolati numericamente, a meno di 10^-9, e lo svolgimento lo dice. Dove le "
           "curve si toccano il punto è di tangenza. Con il grafico di una funzione, i punti "
           "comuni con una retta, una conica o un altro grafico si cercano numericamente in "
           "tutto il riferimento.</p>",
           Example{"mnuintersezione",
                   {"1", "2", "5"},
                   {{"mnucirconferenza1", {"0", "0", "5", "2", "No"}},
                    {"mnuparabola1", {"1", "0", "-5", "3", "No"}}}},
           "mnuintersezione2"},
          drawn("mnuposizione",
                "Dice se una retta è secante, tangente o esterna a una conica, dal segno del Δ "
                "della risolvente, e segna i punti comuni.",
                {"2", "1", "5"}, circleAndLine),
          drawn("mnutangenti",
                "Le tangenti da un punto a una circonferenza, un'ellisse, un'iperbole o una "
                "parabola: nessuna, una (il punto è sulla curva) o due, anche verticali; "
                "scrive ogni tangente e segna il suo punto di tangenza.",
                {"1", "7", "1", "5"}, circleAndLine),
          drawn("mnutangente",
                "La tangente in un punto della curva: di una parabola, di y=k/x o del grafico "
                "di una funzione basta l'ascissa (per una funzione la pendenza è la sua "
                "derivata, che lo svolgimento calcola esattamente quando sa leggere "
                "l'espressione); delle altre curve si scrivono le due coordinate, che devono "
                "essere di un punto della curva.",
                {"1", "3", "4", "5"}, circleAndLine),
          drawn("mnudistanza",
                "La distanza di un punto da una retta, con il piede H della perpendicolare; "
                "segna il punto, il piede e il segmento che li unisce.",
                {"2", "4", "-1", "5"}, circleAndLine),
          drawn("mnucorda",
                "La corda che una retta taglia su una conica: i suoi estremi e la sua "
                "lunghezza. Una retta tangente o esterna non ha corda.",
                {"2", "1", "5"}, circleAndLine),
          drawn("mnuconica1", "Dati i sei coefficienti dell'equazione generale.",
                {"5", "-6", "5", "-4", "4", "-4", "5", "Sì", "Sì", "Sì"}),
          drawn("mnuconica2",
                "Per cinque punti: il sistema lineare dei cinque passaggi, risolto esattamente, "
                "dà l'equazione. Se due punti coincidono o quattro sono allineati la conica è "
                "indeterminata e lo si dice.",
                {"-3", "0", "3", "0", "0", "2", "0", "-2", "2", "1", "2", "Sì", "Sì", "Sì"})}},
        {"lezione.html",
         "mnulezione",
         "<p>La lezione: ogni comando dato dai menu è un passo, con le risposte date, che si "
         "può annullare, ripetere, salvare in un file e riaprire.</p>",
         {described("mnuannulla", "Annulla l'ultimo passo (o quello che si è scritto nella "
                                  "tabella dopo di esso): disegno, tabella e stato tornano come "
                                  "erano prima."),
          described("mnuripeti", "Rifà il passo annullato per ultimo (anche Ctrl+Maiusc+Z)."),
          described("mnufigure", "Elenca le figure della lezione con il loro numero, la prima "
                                 "riga della tabella e il colore: ognuna si può nascondere, "
                                 "eliminare (le altre tengono il loro numero) o correggere "
                                 "(le sue domande si riaprono con le risposte date)."),
          described("mnuridisegna", "Chiede gli intervalli degli assi come Nuovo Riferimento e "
                                    "ridisegna tutte le figure in essi; la tabella resta. Anche "
                                    "la rotella del mouse sul disegno ingrandisce e riduce "
                                    "attorno al puntatore, e trascinando il disegno lo si "
                                    "sposta."),
          described("mnurifiniziale", "Torna agli intervalli con cui la lezione è cominciata."),
          described("mnudallinizio", "Torna a prima del primo passo tenendo tutti i passi: "
                                     "Ripeti li mostra uno alla volta."),
          described("mnusvolgimento",
                    "Apre lo svolgimento della figura scelta nell'elenco delle figure, o "
                    "dell'ultima figura: i dati come sono stati scritti, le formule, la "
                    "sostituzione dei valori, i calcoli un'equazione per riga e i risultati in "
                    "forma esatta (frazioni, radici), ciascuno con il suo valore decimale come "
                    "lo scrive la tabella. Di un comando rifiutato dice perché. Il pulsante "
                    "<b>Copia</b> copia tutto il testo."),
          described("mnuesportasvolg",
                    "Scrive la chiave delle risposte della lezione: un PDF con il disegno nella "
                    "prima pagina, poi ogni voce della tabella con il suo svolgimento, e accanto "
                    "un file LaTeX (.tex) con lo stesso contenuto.")}},
        {"aiuto.html",
         "munhelp",
         "<p>La guida e questo manuale.</p>",
         {described("mnuguida", "Apre la finestra della guida all'uso; Indietro, o Esc, torna "
                                "alla schermata iniziale."),
          described("mnumanuale", "Apre questo manuale. Il campo <b>Cerca</b> trova una parola "
                                  "in tutte le pagine.")}},
    };
    // The table is built at the first call and the same object is returned at every later one, so
    // callers may keep the reference, and the maker can ask for it again inside its loop over the
    // menu items at no cost. Building it reads colours, circleAndLine and triangle, which are set
    // up with the other namespace-level constants of this source. A first call from the
    // initializer of a global in another source could come before that and read them unbuilt;
    // calls made from main onwards find them ready.
    return all;
}

} // namespace cg::handbook
