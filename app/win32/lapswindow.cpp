// SPDX-License-Identifier: MIT
#include "app/win32/lapswindow.h"

#include "app/form1design.h"
#include "app/lapsdesign.h"
#include "app/stopwatch.h"
#include "platform/win32/clipboard.h"
#include "platform/win32/text.h"
#include "platform/win32/windowclass.h"

#include <commctrl.h>
#include <iterator>
#include <utility>

namespace zelvan::win32 {

namespace {

constexpr const wchar_t *ClassName = L"Zelvan.Laps";
constexpr DWORD FrameStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;

enum ControlId : int
{
    IdList = 100,
    IdCopy = 300,
    IdLap,
};

HACCEL MakeAccelerators()
{
    ACCEL keys[] = {
        {FCONTROL | FVIRTKEY, static_cast<WORD>(LapsCopyItem().ctrlKey), IdCopy},
        {FCONTROL | FVIRTKEY, static_cast<WORD>(DialMenu().lap.ctrlKey), IdLap},
    };
    return CreateAcceleratorTableW(keys, static_cast<int>(std::size(keys)));
}

HWND MakeList(HWND parent)
{
    const ControlDesign &design = LapsDesign().Control("lstLaps");
    HWND list = MakeControl(parent, design, IdList,
                            LVS_REPORT | LVS_OWNERDATA | LVS_SINGLESEL | LVS_SHOWSELALWAYS |
                                LVS_NOSORTHEADER,
                            WS_EX_CLIENTEDGE);
    // Screen readers name a list view by its window text.
    SetWindowTextW(list, Widen(design.accessibleName).c_str());
    ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
    int index = 0;
    for (const LapColumnDesign &column : LapColumns()) {
        std::wstring header = Widen(column.header);
        LVCOLUMNW item{};
        item.mask = LVCF_TEXT | LVCF_FMT | LVCF_SUBITEM;
        item.fmt = LVCFMT_LEFT;
        item.pszText = header.data();
        item.iSubItem = index;
        SendMessageW(list, LVM_INSERTCOLUMNW, static_cast<WPARAM>(index),
                     reinterpret_cast<LPARAM>(&item));
        ++index;
    }
    return list;
}

} // namespace

LapsWindow::LapsWindow(HINSTANCE instance, HWND owner, Stopwatch &stopwatch)
    : m_owner(owner), m_stopwatch(stopwatch)
{
    static const bool listViews = [] {
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES};
        return InitCommonControlsEx(&controls) != FALSE;
    }();
    static_cast<void>(listViews);
    RegisterWindowClass(ClassName, &LapsWindow::Procedure,
                        reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    // A tool window: no task bar button of its own; it goes with its owner
    // (SetShown gives it the owner).
    m_window = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_CONTROLPARENT, ClassName,
                               Widen(LapsDesign().caption).c_str(), FrameStyle, CW_USEDEFAULT,
                               CW_USEDEFAULT, 200, 200, nullptr, nullptr, instance, this);
    lstLaps = MakeList(m_window);
    m_accelerators = MakeAccelerators();
    m_ready = true;
    Layout(WindowDpi(m_window));
    stopwatch.SetLapsView(this);
}

LapsWindow::~LapsWindow()
{
    DestroyAcceleratorTable(m_accelerators);
    if (IsWindow(m_window))
        DestroyWindow(m_window);
}

void LapsWindow::Layout(UINT dpi)
{
    const FormDesign &design = LapsDesign();
    // The list takes its new font before the old one goes.
    const Font oldFont = std::exchange(m_font, CreateMessageFont(dpi));
    SetClientSize(m_window, design, dpi);
    PlaceInTwips(lstLaps, design.Control("lstLaps").place, dpi);
    SendMessageW(lstLaps, WM_SETFONT, reinterpret_cast<WPARAM>(m_font.get()), TRUE);
    int index = 0;
    for (const LapColumnDesign &column : LapColumns())
        ListView_SetColumnWidth(lstLaps, index++,
                                TwipsToPixels(column.width, static_cast<int>(dpi)));
    // The last column takes what is left beside the scroll bar, as Qt's view does.
    ListView_SetColumnWidth(lstLaps, index - 1, LVSCW_AUTOSIZE_USEHEADER);
}

bool LapsWindow::IsShown() const
{
    return IsWindowVisible(m_window) != FALSE;
}

void LapsWindow::SetShown(bool shown)
{
    // Owned only while it shows: owned, it stays above the main window and
    // goes with it when minimised; hidden, it must not hold the main window
    // down in the z-order (Wine keeps an owner of a hidden window from being
    // made topmost).
    if (!shown) {
        ShowWindow(m_window, SW_HIDE);
        SetWindowLongPtrW(m_window, GWLP_HWNDPARENT, 0);
        return;
    }
    SetWindowLongPtrW(m_window, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(m_owner));
    if (!m_placed) {
        PlaceBesideOwner();
        m_placed = true;
    }
    // The main window keeps the keyboard: Enter there still stops the count.
    ShowWindow(m_window, SW_SHOWNOACTIVATE);
}

void LapsWindow::PlaceBesideOwner()
{
    RECT owner{};
    RECT own{};
    GetWindowRect(m_owner, &owner);
    GetWindowRect(m_window, &own);
    const int width = own.right - own.left;
    const int height = own.bottom - own.top;
    const int gap = MulDiv(LapsGapPixels, static_cast<int>(WindowDpi(m_owner)), 96);
    POINT at{owner.right + gap, owner.top};
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (GetMonitorInfoW(MonitorFromWindow(m_owner, MONITOR_DEFAULTTONEAREST), &monitor)) {
        const RECT &work = monitor.rcWork;
        const ScreenPoint place = PlaceBeside(
            {owner.left, owner.top, owner.right - owner.left, owner.bottom - owner.top}, width,
            height, {work.left, work.top, work.right - work.left, work.bottom - work.top}, gap);
        at = {place.x, place.y};
    }
    SetWindowPos(m_window, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool LapsWindow::TranslateKeyboard(MSG &message)
{
    if (!IsWindow(m_window) || (message.hwnd != m_window && !IsChild(m_window, message.hwnd)))
        return false;
    return TranslateAcceleratorW(m_window, m_accelerators, &message) != 0;
}

void LapsWindow::ShowMenu(LPARAM screenPoint)
{
    POINT at{static_cast<short>(LOWORD(screenPoint)), static_cast<short>(HIWORD(screenPoint))};
    // From the keyboard (Shift+F10, the menu key) it opens on the list.
    if (screenPoint == -1) {
        RECT list{};
        GetWindowRect(lstLaps, &list);
        at = {list.left + (list.right - list.left) / 4, list.top + (list.bottom - list.top) / 4};
    }
    std::string text = MnemonicText(LapsCopyItem());
    text += std::string("\tCtrl+") + LapsCopyItem().ctrlKey;
    HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING, IdCopy, Widen(text).c_str());
    TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON, at.x, at.y, 0, m_window,
                   nullptr);
    DestroyMenu(menu);
}

void LapsWindow::Copy()
{
    SetClipboardText(m_window, m_stopwatch.LapTimes().CopyText(WindowsLineEnd));
}

void LapsWindow::GiveText(LVITEMW &item)
{
    const Laps &laps = m_stopwatch.LapTimes();
    const auto row = static_cast<std::size_t>(item.iItem);
    if (!(item.mask & LVIF_TEXT) || row >= laps.Count() || item.cchTextMax <= 0)
        return;
    // Newest on top.
    m_cell =
        Widen(LapCellText(laps, laps.Count() - 1 - row, static_cast<std::size_t>(item.iSubItem)));
    lstrcpynW(item.pszText, m_cell.c_str(), item.cchTextMax);
}

void LapsWindow::ShowCount()
{
    const auto count = static_cast<int>(m_stopwatch.LapTimes().Count());
    ListView_SetItemCountEx(lstLaps, count, LVSICF_NOSCROLL);
    // Every row shown moved down one; the list draws only those.
    InvalidateRect(lstLaps, nullptr, FALSE);
}

void LapsWindow::LapAdded(std::size_t)
{
    // The rows move down one under the new lap, and the selection and the
    // focus with them: they stay on the lap the user chose.
    const int selected = ListView_GetNextItem(lstLaps, -1, LVNI_SELECTED);
    const int focused = ListView_GetNextItem(lstLaps, -1, LVNI_FOCUSED);
    ShowCount();
    if (focused >= 0)
        ListView_SetItemState(lstLaps, focused + 1, LVIS_FOCUSED, LVIS_FOCUSED);
    if (selected >= 0) {
        ListView_SetItemState(lstLaps, -1, 0, LVIS_SELECTED);
        ListView_SetItemState(lstLaps, selected + 1, LVIS_SELECTED, LVIS_SELECTED);
    }
}

void LapsWindow::LapsCleared()
{
    ShowCount();
}

void LapsWindow::LapMarkChanged(std::size_t index)
{
    const auto row = static_cast<int>(m_stopwatch.LapTimes().Count() - 1 - index);
    ListView_RedrawItems(lstLaps, row, row);
}

void LapsWindow::SetLapEnabled(bool)
{
    // The dial's menu is made anew each time it opens, from the stopwatch's
    // state, and the key asks the stopwatch, which takes no lap while stopped.
}

void LapsWindow::ShowLaps()
{
    SetShown(true);
}

LRESULT LapsWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_NOTIFY: {
        auto *header = reinterpret_cast<NMHDR *>(lParam);
        if (header->hwndFrom == lstLaps && header->code == LVN_GETDISPINFOW) {
            GiveText(reinterpret_cast<NMLVDISPINFOW *>(lParam)->item);
            return 0;
        }
        break;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == IdCopy)
            Copy();
        else if (LOWORD(wParam) == IdLap)
            m_stopwatch.Lap();
        return 0;
    case WM_CONTEXTMENU:
        ShowMenu(lParam);
        return 0;
    case WM_SETFOCUS:
        SetFocus(lstLaps);
        return 0;
    case WM_CLOSE:
        // Closing only hides: the laps stay until Reset.
        SetShown(false);
        return 0;
    case WM_DPICHANGED: {
        const auto *suggested = reinterpret_cast<const RECT *>(lParam);
        SetWindowPos(m_window, nullptr, suggested->left, suggested->top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        Layout(HIWORD(wParam));
        return 0;
    }
    default:
        break;
    }
    return DefWindowProcW(m_window, message, wParam, lParam);
}

LRESULT CALLBACK LapsWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        const auto *create = reinterpret_cast<const CREATESTRUCTW *>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto *self = reinterpret_cast<LapsWindow *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self || !self->m_ready)
        return DefWindowProcW(window, message, wParam, lParam);
    return self->Handle(message, wParam, lParam);
}

} // namespace zelvan::win32
