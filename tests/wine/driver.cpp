// SPDX-License-Identifier: MIT
// Drives zelvan.exe from beside it under the same Wine, as an accessibility
// tool would: reads every window's and control's text across processes with
// WM_GETTEXT, presses buttons with BM_CLICK, and reads the executable's
// version resource and icon sizes.
//   driver dump                  every visible top-level window and its controls
//   driver click TITLE TEXT      presses the button TEXT of the window whose title starts with
//   TITLE driver version EXE           the version resource's strings and the icon's sizes
//   driver list CLASS            the rows of the list view in the window of that class, a
//                                line each, cells separated by tabs, as a screen reader reads them
//   driver selected CLASS        the index of that list view's selected row, -1 for none
//   driver clipboard             the clipboard's text, as it is
//   driver tips                  the text of every visible tooltip and balloon
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <vector>
#include <windows.h>
// After <windows.h>, whose types it uses.
#include <commctrl.h>

namespace {

std::string Utf8(const std::wstring &text)
{
    const int n = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, out.data(), n, nullptr, nullptr);
    out.resize(out.size() - 1);
    return out;
}

// GetWindowText reads no control of another process: ask the window itself.
std::wstring Text(HWND window)
{
    wchar_t buffer[512] = {};
    SendMessageTimeoutW(window, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(buffer), SMTO_ABORTIFHUNG,
                        2000, nullptr);
    return buffer;
}

std::wstring ClassOf(HWND window)
{
    wchar_t name[128] = {};
    GetClassNameW(window, name, 128);
    return name;
}

std::vector<HWND> TopLevelWindows()
{
    std::vector<HWND> windows;
    EnumWindows(
        [](HWND window, LPARAM list) {
            if (IsWindowVisible(window) && GetWindowTextLengthW(window) > 0)
                reinterpret_cast<std::vector<HWND> *>(list)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::vector<HWND> Children(HWND parent)
{
    std::vector<HWND> children;
    EnumChildWindows(
        parent,
        [](HWND child, LPARAM list) {
            reinterpret_cast<std::vector<HWND> *>(list)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&children));
    return children;
}

int Dump()
{
    for (HWND window : TopLevelWindows()) {
        RECT client{};
        GetClientRect(window, &client);
        std::printf(
            "window %p class=\"%s\" title=\"%s\" client=%ldx%ld dpi=%u owner=%p minimised=%d\n",
            static_cast<void *>(window), Utf8(ClassOf(window)).c_str(), Utf8(Text(window)).c_str(),
            client.right, client.bottom, GetDpiForWindow(window),
            static_cast<void *>(GetWindow(window, GW_OWNER)), IsIconic(window) ? 1 : 0);
        for (HWND child : Children(window)) {
            const auto style = static_cast<DWORD>(GetWindowLongPtrW(child, GWL_STYLE));
            const LRESULT checked = SendMessageW(child, BM_GETCHECK, 0, 0);
            std::printf("  control id=%d class=\"%s\" text=\"%s\" style=0x%08lx checked=%d\n",
                        GetDlgCtrlID(child), Utf8(ClassOf(child)).c_str(),
                        Utf8(Text(child)).c_str(), style,
                        ClassOf(child) == L"Button" ? static_cast<int>(checked) : -1);
        }
    }
    return 0;
}

// A tooltip's window text is the tip it shows; its window has no title, so the
// dump leaves it out.
int Tips()
{
    EnumWindows(
        [](HWND window, LPARAM) {
            if (IsWindowVisible(window) && ClassOf(window) == L"tooltips_class32")
                std::printf("tip %p text=\"%s\"\n", static_cast<void *>(window),
                            Utf8(Text(window)).c_str());
            return TRUE;
        },
        0);
    return 0;
}

// Posted: a button that opens a modal window would hold a sent message
// until that window closed.
int Click(const std::wstring &title, const std::wstring &text)
{
    for (HWND window : TopLevelWindows()) {
        if (Text(window).rfind(title, 0) != 0)
            continue;
        for (HWND child : Children(window)) {
            if (ClassOf(child) == L"Button" && Text(child) == text) {
                PostMessageW(child, BM_CLICK, 0, 0);
                return 0;
            }
        }
    }
    std::fprintf(stderr, "no button \"%s\" in a window titled \"%s...\"\n", Utf8(text).c_str(),
                 Utf8(title).c_str());
    return 1;
}

int Version(const std::wstring &exe)
{
    const DWORD size = GetFileVersionInfoSizeW(exe.c_str(), nullptr);
    std::vector<char> data(size);
    if (size == 0 || !GetFileVersionInfoW(exe.c_str(), 0, size, data.data())) {
        std::fprintf(stderr, "no version resource\n");
        return 1;
    }
    void *value = nullptr;
    UINT length = 0;
    if (VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation", &value, &length) &&
        length >= 4) {
        const auto *pair = static_cast<const WORD *>(value);
        std::printf("Translation=%04X%04X\n", pair[0], pair[1]);
    }
    if (VerQueryValueW(data.data(), L"\\", &value, &length) && length >= sizeof(VS_FIXEDFILEINFO)) {
        const auto *fixed = static_cast<const VS_FIXEDFILEINFO *>(value);
        std::printf("FixedFileVersion=%lu.%lu.%lu.%lu\n", fixed->dwFileVersionMS >> 16,
                    fixed->dwFileVersionMS & 0xffff, fixed->dwFileVersionLS >> 16,
                    fixed->dwFileVersionLS & 0xffff);
    }
    for (const wchar_t *name : {L"FileVersion", L"ProductVersion", L"ProductName", L"InternalName",
                                L"CompanyName", L"LegalCopyright"}) {
        const std::wstring path = std::wstring(L"\\StringFileInfo\\041004B0\\") + name;
        if (VerQueryValueW(data.data(), path.c_str(), &value, &length))
            std::printf("%s=%s\n", Utf8(name).c_str(),
                        Utf8(static_cast<const wchar_t *>(value)).c_str());
    }
    // The icon group's directory names the size of each image.
    HMODULE module = LoadLibraryExW(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    HRSRC group = module ? FindResourceW(module, MAKEINTRESOURCEW(1), RT_GROUP_ICON) : nullptr;
    if (group) {
        const auto *bytes = static_cast<const BYTE *>(LockResource(LoadResource(module, group)));
        const WORD count = *reinterpret_cast<const WORD *>(bytes + 4);
        std::printf("IconSizes=");
        for (WORD i = 0; i < count; ++i) {
            const BYTE width = bytes[6 + 14 * i];
            std::printf("%s%d", i ? "," : "", width ? width : 256);
        }
        std::printf("\n");
    }
    return 0;
}

HWND ListIn(const std::wstring &windowClass)
{
    HWND window = FindWindowW(windowClass.c_str(), nullptr);
    return window ? FindWindowExW(window, nullptr, WC_LISTVIEWW, nullptr) : nullptr;
}

// The list view's items live in its own process: the item and its text
// buffer are lent there, as accessibility tools do.
int List(const std::wstring &windowClass)
{
    HWND list = ListIn(windowClass);
    if (!list) {
        std::fprintf(stderr, "no list view in a window of class %s\n", Utf8(windowClass).c_str());
        return 1;
    }
    DWORD pid = 0;
    GetWindowThreadProcessId(list, &pid);
    HANDLE process =
        OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
    constexpr int TextChars = 256;
    void *remote =
        process ? VirtualAllocEx(process, nullptr, sizeof(LVITEMW) + TextChars * sizeof(wchar_t),
                                 MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE)
                : nullptr;
    if (!remote) {
        std::fprintf(stderr, "cannot lend memory to process %lu\n", pid);
        return 1;
    }
    auto *remoteText = reinterpret_cast<wchar_t *>(static_cast<char *>(remote) + sizeof(LVITEMW));
    HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
    const auto columns = static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
    const auto rows = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    _setmode(_fileno(stdout), _O_BINARY);
    for (int row = 0; row < rows; ++row) {
        std::wstring line;
        for (int column = 0; column < columns; ++column) {
            LVITEMW item{};
            item.mask = LVIF_TEXT;
            item.iSubItem = column;
            item.pszText = remoteText;
            item.cchTextMax = TextChars;
            wchar_t text[TextChars] = {};
            WriteProcessMemory(process, remote, &item, sizeof item, nullptr);
            WriteProcessMemory(process, remoteText, text, sizeof text, nullptr);
            SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row),
                         reinterpret_cast<LPARAM>(remote));
            ReadProcessMemory(process, remoteText, text, sizeof text, nullptr);
            text[TextChars - 1] = L'\0';
            line += (column ? L"\t" : L"") + std::wstring(text);
        }
        std::printf("%s\n", Utf8(line).c_str());
    }
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
    return 0;
}

int Selected(const std::wstring &windowClass)
{
    HWND list = ListIn(windowClass);
    if (!list) {
        std::fprintf(stderr, "no list view in a window of class %s\n", Utf8(windowClass).c_str());
        return 1;
    }
    _setmode(_fileno(stdout), _O_BINARY);
    std::printf("%d\n",
                static_cast<int>(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1),
                                              MAKELPARAM(LVNI_SELECTED, 0))));
    return 0;
}

int Clipboard()
{
    if (!OpenClipboard(nullptr)) {
        std::fprintf(stderr, "cannot open the clipboard\n");
        return 1;
    }
    HANDLE data = GetClipboardData(CF_UNICODETEXT);
    const auto *text = data ? static_cast<const wchar_t *>(GlobalLock(data)) : nullptr;
    const std::string utf8 = text ? Utf8(text) : std::string();
    if (text)
        GlobalUnlock(data);
    CloseClipboard();
    // As it is: the line ends are what the program put there.
    _setmode(_fileno(stdout), _O_BINARY);
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    return text ? 0 : 1;
}

} // namespace

int wmain(int argc, wchar_t *argv[])
{
    // Sizes in the target's own pixels, not scaled for a program that
    // knows no dpi.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    const std::wstring command = argc > 1 ? argv[1] : L"";
    if (command == L"dump" && argc == 2)
        return Dump();
    if (command == L"click" && argc == 4)
        return Click(argv[2], argv[3]);
    if (command == L"version" && argc == 3)
        return Version(argv[2]);
    if (command == L"list" && argc == 3)
        return List(argv[2]);
    if (command == L"selected" && argc == 3)
        return Selected(argv[2]);
    if (command == L"clipboard" && argc == 2)
        return Clipboard();
    if (command == L"tips" && argc == 2)
        return Tips();
    std::fprintf(stderr, "usage: driver dump | click TITLE TEXT | version EXE | list CLASS | "
                         "selected CLASS | clipboard | tips\n");
    return 2;
}
