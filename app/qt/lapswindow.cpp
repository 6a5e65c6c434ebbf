// SPDX-License-Identifier: MIT
#include "app/qt/lapswindow.h"

#include "app/form1design.h"
#include "app/lapsdesign.h"
#include "app/stopwatch.h"
#include "platform/qt/forms.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHideEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QShowEvent>
#include <QTableView>

namespace zelvan::qt {

namespace {

QKeySequence CtrlKey(const MenuItemDesign &item)
{
    return QKeySequence(Qt::CTRL | static_cast<Qt::Key>(item.ctrlKey));
}

} // namespace

LapsModel::LapsModel(const Laps &laps, QObject *parent) : QAbstractTableModel(parent), m_laps(laps)
{
}

int LapsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int LapsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(LapColumnCount);
}

QVariant LapsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    // Newest on top.
    const std::size_t lap = m_laps.Count() - 1 - static_cast<std::size_t>(index.row());
    return QString::fromStdString(
        LapCellText(m_laps, lap, static_cast<std::size_t>(index.column())));
}

QVariant LapsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount() ||
        (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return {};
    return QString(LapColumns()[static_cast<std::size_t>(section)].header);
}

void LapsModel::LapAdded()
{
    // The newest lap is the first row; the view moves the others down.
    beginInsertRows({}, 0, 0);
    ++m_rows;
    endInsertRows();
}

void LapsModel::LapsCleared()
{
    beginResetModel();
    m_rows = 0;
    endResetModel();
}

void LapsModel::LapMarkChanged(std::size_t lap)
{
    const int row = static_cast<int>(m_laps.Count() - 1 - lap);
    const int markColumn = static_cast<int>(LapColumnCount) - 1;
    emit dataChanged(index(row, markColumn), index(row, markColumn), {Qt::DisplayRole});
}

LapsWindow::LapsWindow(QWidget &owner, Stopwatch &stopwatch)
    // A tool window: no task bar entry of its own, and the main window's keys
    // (Ctrl+L, Ctrl+R) still answer while it is active.
    : QWidget(&owner, Qt::Tool), m_owner(owner), m_stopwatch(stopwatch)
{
    const FormDesign &design = LapsDesign();
    setObjectName(design.name);
    setWindowTitle(design.caption);
    // Shown by a lap taken from the main window, which keeps the keyboard:
    // Enter there must still stop the count.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFont(DefaultFormFont());
    SetFixedClientSize(*this, design);

    m_model = new LapsModel(stopwatch.LapTimes(), this);
    // A table view: rows of one height, laid out by arithmetic, so a lap costs
    // the same among ten thousand as among ten (a tree view walks every row).
    lstLaps = new QTableView(this);
    ApplyDesign(*lstLaps, design.Control("lstLaps"));
    lstLaps->setModel(m_model);
    lstLaps->setShowGrid(false);
    lstLaps->setWordWrap(false);
    lstLaps->setCornerButtonEnabled(false);
    lstLaps->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstLaps->setSelectionMode(QAbstractItemView::SingleSelection);
    lstLaps->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstLaps->setTabKeyNavigation(false);
    lstLaps->verticalHeader()->hide();
    lstLaps->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    lstLaps->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    lstLaps->horizontalHeader()->setStretchLastSection(true);
    lstLaps->horizontalHeader()->setSectionsMovable(false);
    lstLaps->horizontalHeader()->setHighlightSections(false);
    lstLaps->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (std::size_t column = 0; column < LapColumnCount; ++column)
        lstLaps->horizontalHeader()->resizeSection(
            static_cast<int>(column), TwipsToPixels(LapColumns()[column].width, logicalDpiX()));

    // Copy answers Ctrl+C anywhere in this window and is its context menu.
    m_copyAction = new QAction(LapsCopyItem().text, this);
    m_copyAction->setShortcut(CtrlKey(LapsCopyItem()));
    m_copyAction->setShortcutContext(Qt::WindowShortcut);
    connect(m_copyAction, &QAction::triggered, this, [this] { Copy(); });
    addAction(m_copyAction);
    m_menu = new QMenu(this);
    m_menu->addAction(m_copyAction);
    // An item view copies its current cell on Ctrl+C before any shortcut sees it.
    lstLaps->installEventFilter(this);

    const DialMenuDesign &dialMenu = DialMenu();
    m_lapAction = new QAction(dialMenu.lap.text, this);
    m_lapAction->setShortcut(CtrlKey(dialMenu.lap));
    m_lapAction->setShortcutContext(Qt::WindowShortcut);
    connect(m_lapAction, &QAction::triggered, this, [this] { m_stopwatch.Lap(); });
    // Laps are taken from either window; the owner adds it to its own.
    addAction(m_lapAction);
    m_showAction = new QAction(dialMenu.laps.text, this);
    m_showAction->setCheckable(dialMenu.laps.checkable);
    connect(m_showAction, &QAction::triggered, this, [this](bool show) {
        if (show)
            ShowLaps();
        else
            hide();
    });

    stopwatch.SetLapsView(this);
}

bool LapsWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lstLaps &&
        (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
        static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
        event->accept();
        if (event->type() == QEvent::KeyPress)
            Copy();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void LapsWindow::contextMenuEvent(QContextMenuEvent *event)
{
    m_menu->popup(event->globalPos());
}

void LapsWindow::LapAdded(std::size_t)
{
    m_model->LapAdded();
}

void LapsWindow::LapsCleared()
{
    m_model->LapsCleared();
}

void LapsWindow::LapMarkChanged(std::size_t index)
{
    m_model->LapMarkChanged(index);
}

void LapsWindow::SetLapEnabled(bool enabled)
{
    m_lapAction->setEnabled(enabled);
}

void LapsWindow::ShowLaps()
{
    if (!m_placed) {
        PlaceBesideOwner();
        m_placed = true;
    }
    show();
}

void LapsWindow::showEvent(QShowEvent *event)
{
    m_showAction->setChecked(true);
    QWidget::showEvent(event);
}

void LapsWindow::hideEvent(QHideEvent *event)
{
    // Closed, or hidden from the menu; not when the window system hides it
    // with its minimised owner.
    if (!event->spontaneous())
        m_showAction->setChecked(false);
    QWidget::hideEvent(event);
}

void LapsWindow::Copy()
{
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(m_stopwatch.LapTimes().CopyText(QtLineEnd)));
}

void LapsWindow::PlaceBesideOwner()
{
    const QRect owner = m_owner.frameGeometry();
    const QSize frameExtra = m_owner.frameGeometry().size() - m_owner.size();
    const QSize frame = size() + frameExtra;
    const QScreen *screen = m_owner.screen();
    if (!screen) {
        move(owner.right() + 1 + LapsGapPixels, owner.top());
        return;
    }
    const QRect room = screen->availableGeometry();
    const ScreenPoint at = PlaceBeside(
        {owner.x(), owner.y(), owner.width(), owner.height()}, frame.width(), frame.height(),
        {room.x(), room.y(), room.width(), room.height()}, LapsGapPixels);
    move(at.x, at.y);
}

} // namespace zelvan::qt
