// SPDX-License-Identifier: MIT
#pragma once

// The Laps window on Qt: a small tool window owned by the main window that
// lists the stopwatch's laps, newest on top, and copies them. Which laps
// there are, their times and marks are the Stopwatch's (app/laps.h).

#include "app/laps.h"

#include <QAbstractTableModel>
#include <QWidget>

class QAction;
class QMenu;
class QTableView;

namespace zelvan {
class Stopwatch;
}

namespace zelvan::qt {

// The laps as a table, newest in the first row.
class LapsModel final : public QAbstractTableModel
{
    Q_OBJECT

public:
    LapsModel(const Laps &laps, QObject *parent);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void LapAdded();
    void LapsCleared();
    void LapMarkChanged(std::size_t lap);

private:
    const Laps &m_laps;
    // The rows the views know of: the laps are counted before the view is
    // told, and a model must count the new row only once it is announced.
    int m_rows = 0;
};

class LapsWindow final : public QWidget, private LapsView
{
    Q_OBJECT

public:
    // Owned by `owner`, beside which it opens; becomes the stopwatch's view of
    // its laps. The owner ends the stopwatch before its children, this one.
    LapsWindow(QWidget &owner, Stopwatch &stopwatch);

    // "Lap" (Ctrl+L), enabled while the count runs, and "Laps", which shows
    // or hides this window; for the owner's menu.
    QAction *LapAction() const { return m_lapAction; }
    QAction *ShowAction() const { return m_showAction; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void LapAdded(std::size_t index) override;
    void LapsCleared() override;
    void LapMarkChanged(std::size_t index) override;
    void SetLapEnabled(bool enabled) override;
    void ShowLaps() override;

    void Copy();
    void PlaceBesideOwner();

    QWidget &m_owner;
    Stopwatch &m_stopwatch;
    LapsModel *m_model;
    QTableView *lstLaps;
    QAction *m_lapAction;
    QAction *m_showAction;
    QAction *m_copyAction;
    QMenu *m_menu;
    bool m_placed = false;
};

} // namespace zelvan::qt
