/*
 * Lists the drawn curves, one row each, with swatch and formula on the left and the value at the
 * read X on the right. DrawingChanged matches the rows to the record, ShowValues then fills the
 * second column, and ChosenCurve turns the selected row back into a curve's index. This works
 * because rows stand in the record's order, so DrawingChanged must run after the record's curves
 * change and before either of the others is used.
 */
#include "window/ChartLegend.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QTreeWidget>
#include <algorithm>

#include "chart/CurvePalette.h"
#include "window/CurveSwatch.h"
#include "window/WindowTexts.h"

namespace {

constexpr int kRowHeight = 13;
constexpr int kValueWidth = 80;  // "-1,23457E-300" in the design's font

}  // namespace

ChartLegend::ChartLegend(QTreeWidget* list, const DrawingRecord& drawing)
    : QObject(list),
      list_(list),
      drawing_(drawing),
      remove_(new QAction(QString::fromUtf8(kRemoveCurve), list)) {
    list_->setColumnCount(2);
    list_->setHeaderHidden(true);
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setIndentation(0);
    list_->setTextElideMode(Qt::ElideMiddle);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setIconSize(kSwatchSize);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QHeaderView* header = list_->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    header->setSectionResizeMode(1, QHeaderView::Fixed);
    header->resizeSection(1, kValueWidth);

    remove_->setShortcut(QKeySequence::Delete);
    // Delete acts only while the list has the focus, so it still deletes text in an edit box.
    remove_->setShortcutContext(Qt::WidgetShortcut);
    list_->addAction(remove_);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (QTreeWidgetItem* item = list_->itemAt(at))
            list_->setCurrentItem(item);
        // Greyed only while the menu is open. It is enabled again afterwards because a disabled
        // action ignores its shortcut, and Delete must work on a row selected later.
        remove_->setEnabled(ChosenCurve().has_value());
        QMenu menu(list_);
        menu.addAction(remove_);
        if (!more_.isEmpty()) {
            menu.addSeparator();
            menu.addActions(more_);
        }
        menu.exec(list_->viewport()->mapToGlobal(at));
        remove_->setEnabled(true);
    });
}

void ChartLegend::AddToMenu(QAction* action) { more_ << action; }

// Every drawing starts and ends here, most of them over the same curves:
// their rows are kept, as a list made anew would show them.
void ChartLegend::DrawingChanged() {
    if (ListsTheRecord()) {
        ShowValues({});
        // Clears the current row as well as the selection, so a kept list has no chosen curve,
        // just like a rebuilt one.
        list_->selectionModel()->clear();
        list_->scrollToTop();
        return;
    }
    list_->clear();
    // A copy of what the rows show, against which the next call compares the record.
    listed_ = drawing_.curves;
    for (const RecordedCurve& curve : drawing_.curves) {
        const CurveColour& colour = kCurvePalette[curve.colour];
        const QString formula = QString::fromStdString(curve.typedFormula);
        auto* item = new QTreeWidgetItem(list_);
        item->setIcon(0, CurveSwatch(colour.color));
        item->setText(0, formula);
        item->setToolTip(0, QStringLiteral("%1 (%2)").arg(formula, QString::fromUtf8(colour.name)));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        // Only the height counts here; the first column's width comes from stretching. With
        // uniform row heights the view measures one row and uses it for all.
        item->setSizeHint(0, QSize(0, kRowHeight));
    }
}

bool ChartLegend::ListsTheRecord() const {
    // The four-iterator form also compares lengths: two curves listed against three recorded are
    // unequal, and the list is rebuilt. The same curves in another order differ too, which keeps
    // row numbers valid as curve indexes.
    return list_->topLevelItemCount() == static_cast<int>(listed_.size()) &&
           std::equal(listed_.begin(), listed_.end(), drawing_.curves.begin(),
                      drawing_.curves.end(), [](const RecordedCurve& a, const RecordedCurve& b) {
                          return a.typedFormula == b.typedFormula && a.colour == b.colour;
                      });
}

void ChartLegend::ShowValues(const QStringList& values) {
    // Rows beyond the values given are blanked: with three curves and two values the third shows
    // nothing, and an empty list clears the column.
    for (int i = 0; i < list_->topLevelItemCount(); ++i)
        list_->topLevelItem(i)->setText(1, i < values.size() ? values[i] : QString());
}

std::optional<std::size_t> ChartLegend::ChosenCurve() const {
    QTreeWidgetItem* item = list_->currentItem();
    // A row can stay current after Ctrl+click has deselected it; it then counts as no choice.
    if (item == nullptr || !item->isSelected())
        return std::nullopt;
    return static_cast<std::size_t>(list_->indexOfTopLevelItem(item));
}
