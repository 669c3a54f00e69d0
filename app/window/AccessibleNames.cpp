/*
 * Gives a form's controls their spoken names by walking one constant table and looking up each
 * entry's widget by object name in the form passed in. An entry whose widget the form lacks is
 * passed over. Nothing is remembered between calls, so controls created after a call stay unnamed
 * until the next one.
 */
#include "window/AccessibleNames.h"

#include <QString>
#include <QStringList>
#include <QTreeWidget>
#include <QWidget>

namespace {

struct AccessibleText {
    // Matched exactly, capitals included: an entry that differs from the widget's object name is
    // skipped without a message.
    const char* control;  // its object name
    const char* name;
    const char* description;  // nullptr: none, or its tooltip
};

// The texts hold accented letters and are decoded as UTF-8; the object names are plain ASCII, for
// which Latin-1 is enough. A new control needs a row here, with nullptr where its description is
// set elsewhere or its tooltip says enough.
const AccessibleText kAccessibleTexts[] = {
    {"txtFunzione", "Formula F(x)",
     "La funzione di X da disegnare; Inserisci F(x) la controlla. Freccia su e freccia giù "
     "richiamano le formule già inserite."},
    {"txtValidita", "Validità di F(x)", nullptr},  // the tooltip tells why a formula was refused
    {"txtDecadi", "Numero di decadi", "Quante decadi copre l'asse X: un numero intero."},
    {"txtInitDec", "Decade iniziale",
     "Il valore di X sul bordo sinistro del grafico, con la virgola, per esempio 0,2."},
    {"txtYlineare", "Fondo scala Y",
     "Il valore di Y sul bordo superiore del grafico; quello inferiore è l'opposto."},
    {"grpAsseY", "Tacche sull'asse Y", "Quante righe orizzontali ha la griglia."},
    {"RbtnAsseY1", "10 tacche", nullptr},
    {"RbtnAsseY2", "20 tacche", nullptr},
    {"btnAssiLog", "Disegna assi logaritmici", "Disegna la griglia con le impostazioni in uso."},
    {"btnInserisciF", "Inserisci F(x)",
     "Controlla la formula: la casella Validità di F(x) dice se è esatta e, se no, perché."},
    {"btnCoordinate", "Inserisci X, Y",
     "Legge numero di decadi, decade iniziale e fondo scala Y e ridisegna la griglia."},
    {"BtnDisegna", "Disegna", "Ridisegna la griglia e traccia la curva dell'ultima F(x) inserita."},
    {"BtnCancella", "Cancella", "Toglie le curve e lascia la griglia."},
    {"BtnEsci", "Esci", "Chiude il programma."},
    {"PntPianoCart", "Grafico", nullptr},            // its description follows the drawing
    {"lblLettura", "Lettura del grafico", nullptr},  // its description is the reading
    {"PntSegno", "Segno della lettura", "La colonna letta, segnata sopra il grafico."},
    {"btnSovrapponi", "Sovrapponi", nullptr},
    {"btnPuntiNotevoli", "Punti notevoli delle curve", nullptr},
    {"btnEsempi", "Esempi", nullptr},
    {"btnRidisegna", "Ridisegna tutte", nullptr},
    {"btnApriProgetto", "Apri progetto", nullptr},
    {"btnSalvaProgetto", "Salva progetto", nullptr},
    {"lstLegenda", "Legenda", nullptr},
    {"PntProgresso", "Avanzamento del disegno", "Esc o Ferma fermano il disegno."},
    {"btnFerma", "Ferma il disegno", nullptr},
    {"FrmPuntiNotevoli", "Punti notevoli", nullptr},
    {"txtRelativo", "Livello relativo R", nullptr},
    {"txtLivello", "Livello assoluto A", nullptr},
    {"btnCalcola", "Calcola i punti notevoli", nullptr},
    {"tblPunti", "Tabella dei punti notevoli",
     "Una riga per punto di ogni curva; un clic fissa il segno nella sua X, Ctrl+C copia la "
     "tabella."},
};

}  // namespace

void NameControls(QWidget& form) {
    for (const AccessibleText& text : kAccessibleTexts) {
        // The search goes through children at every depth, so controls inside a group box are
        // found too, but the form itself is not.
        auto* control = form.findChild<QWidget*>(QLatin1String(text.control));
        if (!control)
            continue;
        control->setAccessibleName(QString::fromUtf8(text.name));
        // With nullptr the setter is not called at all, so a description already given to the
        // control, such as the chart's summary, survives this call.
        if (text.description)
            control->setAccessibleDescription(QString::fromUtf8(text.description));
    }
    // The legend's header is hidden: its columns are named for a screen
    // reader alone.
    if (auto* legend = form.findChild<QTreeWidget*>(QStringLiteral("lstLegenda")))
        legend->setHeaderLabels({QStringLiteral("Curva"), QStringLiteral("Valore nella X letta")});
}
