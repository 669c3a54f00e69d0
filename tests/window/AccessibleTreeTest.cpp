// The window as a screen reader sees it: the real program in a virtual X
// server, its accessibility tree read over the AT-SPI bus by
// AccessibleTree.sh, before and after steps taken through the bus itself.

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>
#include <vector>

namespace {

// One object of the tree: its depth, role, name, description and text.
struct Node {
    int depth = 0;
    QString role, name, description, text;
};

// The trees listed, the first before any step, then one after each.
struct Listing {
    int status = -1;
    QString output;
    std::vector<std::vector<Node>> trees;
};

Listing ListTree(const QStringList& steps) {
    QProcess run;
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QStringLiteral(VARNEK_TESTS_DIR "/AccessibleTree.sh"),
              QStringList{QStringLiteral(VARNEK_PROGRAM),
                          QStringLiteral(VARNEK_TESTS_DIR "/AccessibleTree.py")} +
                  steps);
    run.waitForFinished(-1);
    Listing listing;
    listing.status = run.exitStatus() == QProcess::NormalExit ? run.exitCode() : -1;
    listing.output = QString::fromUtf8(run.readAll());
    for (const QString& line : listing.output.split('\n')) {
        if (line.startsWith(QStringLiteral("== ")) || listing.trees.empty())
            listing.trees.emplace_back();
        const QStringList fields = line.split('\t');
        bool isNode = false;
        const int depth = fields.first().toInt(&isNode);
        if (isNode && fields.size() == 5)
            listing.trees.back().push_back({depth, fields[1], fields[2], fields[3], fields[4]});
    }
    return listing;
}

const Node* Find(const std::vector<Node>& tree, const char* role, const char* name) {
    for (const Node& node : tree)
        if (node.role == QLatin1String(role) && node.name == QString::fromUtf8(name))
            return &node;
    return nullptr;
}

TEST(AccessibleTree, NamesEveryControlAndFollowsTheChartAndTheVerdict) {
    const Listing listing = ListTree({"set", "Formula F(x)", "X^2", "press", "Inserisci F(x)",
                                      "press", "Disegna assi logaritmici", "press", "Disegna"});
    if (listing.status == 77)
        GTEST_SKIP() << listing.output.toStdString();
    ASSERT_EQ(listing.status, 0) << listing.output.toStdString();
    ASSERT_EQ(listing.trees.size(), 5u) << listing.output.toStdString();

    // Each control with the role and name a screen reader says. Controls
    // added to the window take a row here.
    const std::vector<Node>& start = listing.trees[0];
    const std::pair<const char*, const char*> controls[] = {
        {"text", "Formula F(x)"},
        {"text", "Validità di F(x)"},
        {"text", "Numero di decadi"},
        {"text", "Decade iniziale"},
        {"text", "Fondo scala Y"},
        {"panel", "Tacche sull'asse Y"},
        {"radio button", "10 tacche"},
        {"radio button", "20 tacche"},
        {"push button", "Disegna assi logaritmici"},
        {"push button", "Inserisci F(x)"},
        {"push button", "Inserisci X, Y"},
        {"push button", "Disegna"},
        {"push button", "Cancella"},
        {"push button", "Esci"},
        {"filler", "Grafico"},
        {"filler", "Segno della lettura"},
        {"filler", "Avanzamento del disegno"},
        {"push button", "Ferma il disegno"},
        {"label", "Lettura del grafico"},
        {"push button", "Sovrapponi"},
        {"push button", "Ridisegna tutte"},
        {"tree", "Legenda"},
        {"column header", "Curva"},
        {"column header", "Valore nella X letta"},
    };
    for (const auto& [role, name] : controls)
        EXPECT_NE(Find(start, role, name), nullptr) << role << " " << name;
    // Nothing in the window goes unnamed.
    for (const Node& node : start)
        EXPECT_FALSE(node.name.isEmpty()) << node.depth << " " << node.role.toStdString();
    const Node* chart = Find(start, "filler", "Grafico");
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->description, QStringLiteral("Grafico vuoto: nulla è ancora disegnato."));

    // The refused formula's reason, as the verdict's description.
    const Node* verdict = Find(listing.trees[2], "text", "Validità di F(x)");
    ASSERT_NE(verdict, nullptr);
    EXPECT_EQ(verdict->text, QStringLiteral("F(x) errata "));
    EXPECT_EQ(verdict->description, QStringLiteral("dopo «^» ci vuole «(»: scrivi (X)^(2)"));

    // The chart's description after a drawing (the start decade in the
    // program's regional format), and after one of the refused formula.
    chart = Find(listing.trees[3], "filler", "Grafico");
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->description.startsWith(
        QStringLiteral("Griglia semilogaritmica: decadi 2, decade iniziale 0")))
        << chart->description.toStdString();
    EXPECT_TRUE(
        chart->description.endsWith(QStringLiteral(", fondo scala Y 0, tacche 10. Nessuna curva.")))
        << chart->description.toStdString();
    // With full scale 0 the curve ends at once in a fault, which is told too.
    chart = Find(listing.trees[4], "filler", "Grafico");
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->description.contains(QStringLiteral(
        "Curva 1, nero: F(x) = X^2, formula errata: dopo «^» ci vuole «(»: scrivi (X)^(2), "
        "interrotta da un errore.")))
        << chart->description.toStdString();
    EXPECT_TRUE(chart->description.endsWith(
        QStringLiteral("Disegno interrotto dall'errore: Floating point division by zero.")))
        << chart->description.toStdString();
}

}  // namespace
