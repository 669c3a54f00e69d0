#include "window/ChartActions.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <iterator>

#include "export/ChartFile.h"
#include "widgets/ErrorBox.h"
#include "widgets/PaintBox.h"

namespace {

struct FileType {
    ChartFormat format;
    const char* filter;
};

const FileType kFileTypes[] = {
    {ChartFormat::Png, "Immagine PNG (*.png)"},
    {ChartFormat::Png2x, "Immagine PNG doppia risoluzione, 1200 × 800 (*.png)"},
    {ChartFormat::Png4x, "Immagine PNG quadrupla risoluzione, 2400 × 1600 (*.png)"},
    {ChartFormat::Svg, "Disegno vettoriale SVG (*.svg)"},
    {ChartFormat::Pdf, "Documento PDF (*.pdf)"},
};

const FileType& TypeOfFilter(const QString& filter) {
    for (const FileType& type : kFileTypes)
        if (filter == QString::fromUtf8(type.filter))
            return type;
    return kFileTypes[0];
}

// The save dialog: the name keeps the chosen type's extension, one is added
// when the name has none, and replacing a file is asked about first.
std::optional<ChartFileChoice> AskForFile(QWidget* parent, const QString& folder) {
    QFileDialog dialog(parent, QStringLiteral("Salva grafico"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);  // the same behaviour on every desktop
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const FileType& type : kFileTypes)
        filters << QString::fromUtf8(type.filter);
    dialog.setNameFilters(filters);
    dialog.setDirectory(folder);
    dialog.setDefaultSuffix(SuffixOf(ChartFormat::Png));
    dialog.selectFile(QStringLiteral("grafico.png"));
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
            const QString suffix = SuffixOf(TypeOfFilter(filter).format);
            dialog.setDefaultSuffix(suffix);
            const QStringList chosen = dialog.selectedFiles();
            if (!chosen.isEmpty() && FormatOfFileName(chosen.first()))
                dialog.selectFile(QFileInfo(chosen.first()).completeBaseName() + '.' + suffix);
        });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return ChartFileChoice{dialog.selectedFiles().first(),
                           TypeOfFilter(dialog.selectedNameFilter()).format};
}

QAction* MakeAction(QWidget* window, const char* text, QKeySequence keys) {
    auto* action = new QAction(QString::fromUtf8(text), window);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setEnabled(false);
    window->addAction(action);
    return action;
}

}  // namespace

ChartActions::ChartActions(QWidget* window, platform::TPaintBox* chart,
                           const DrawingRecord& drawing)
    : QObject(window),
      chart_(chart),
      drawing_(drawing),
      copy_(MakeAction(window, "Copia grafico", QKeySequence::Copy)),
      save_(MakeAction(window, "Salva grafico…", QKeySequence::Save)),
      chooser_(AskForFile),
      folder_(QDir::homePath()) {
    connect(copy_, &QAction::triggered, this, &ChartActions::CopyChart);
    connect(save_, &QAction::triggered, this, &ChartActions::SaveChart);
    chart_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(chart_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(chart_);
        menu.addAction(copy_);
        menu.addAction(save_);
        menu.exec(chart_->mapToGlobal(at));
    });
}

void ChartActions::SetAvailable(bool available) {
    copy_->setEnabled(available);
    save_->setEnabled(available);
}

void ChartActions::SetFileChooser(FileChooser chooser) {
    chooser_ = chooser ? std::move(chooser) : FileChooser(AskForFile);
}

void ChartActions::CopyChart() { QGuiApplication::clipboard()->setImage(chart_->Image()); }

void ChartActions::SaveChart() {
    const std::optional<ChartFileChoice> choice = chooser_(chart_->window(), folder_);
    if (!choice)
        return;
    folder_ = QFileInfo(choice->path).absolutePath();
    const QImage& retained = chart_->Image();
    const QString failure = WriteChartFile(choice->path, [&](QIODevice& device) {
        return WriteChart(device, choice->format, retained, drawing_);
    });
    if (!failure.isEmpty())
        platform::ShowErrorBox(failure.toStdString());
}
