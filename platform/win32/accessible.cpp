// SPDX-License-Identifier: MIT
#include "platform/win32/accessible.h"

#include "platform/win32/text.h"

#include <initguid.h>
#include <iterator>
#include <oleacc.h>

namespace zelvan::win32 {

namespace {

// COM for as long as the annotation service is used, on a thread that may
// already have it.
class ComApartment
{
public:
    // When the thread already has an apartment of the same model, CoInitializeEx returns S_FALSE.
    // That still counts as SUCCEEDED and needs a balancing CoUninitialize. A different model
    // fails, and then nothing is undone.
    ComApartment() : m_result(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ~ComApartment()
    {
        if (SUCCEEDED(m_result))
            CoUninitialize();
    }
    ComApartment(const ComApartment &) = delete;
    ComApartment &operator=(const ComApartment &) = delete;

private:
    HRESULT m_result;
};

// Declared before m_services, m_apartment is constructed before the constructor body calls
// CoCreateInstance. It is destroyed only after the destructor body has released the service, so
// COM outlives the interface.
class PropertyServices
{
public:
    PropertyServices()
    {
        // The result is not checked: if creation fails, m_services stays null, Set returns false
        // and Clear does nothing.
        CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                         reinterpret_cast<void **>(&m_services));
    }
    ~PropertyServices()
    {
        if (m_services)
            m_services->Release();
    }
    PropertyServices(const PropertyServices &) = delete;
    PropertyServices &operator=(const PropertyServices &) = delete;

    // False when the service is missing or SetHwndPropStr fails. NameForScreenReaders takes false
    // as the sign to fall back to a hidden label.
    bool Set(HWND control, const MSAAPROPID &property, const char *text)
    {
        return m_services &&
               SUCCEEDED(m_services->SetHwndPropStr(control, OBJID_CLIENT, CHILDID_SELF, property,
                                                    Widen(text).c_str()));
    }
    void Clear(HWND control)
    {
        // The two properties NameForScreenReaders may have set on the control.
        const MSAAPROPID properties[] = {PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION};
        if (m_services)
            m_services->ClearHwndProps(control, OBJID_CLIENT, CHILDID_SELF, properties,
                                       static_cast<int>(std::size(properties)));
    }

private:
    ComApartment m_apartment;
    IAccPropServices *m_services = nullptr;
};

// The label is a STATIC sibling of the control, without WS_VISIBLE and at zero size. Inserting it
// after the control's previous sibling puts it directly before the control in the child order. If
// the control is the first child, HWND_TOP makes the label first instead.
void HiddenLabelBefore(HWND control, const char *name)
{
    HWND label = CreateWindowExW(0, L"STATIC", Widen(name).c_str(), WS_CHILD | SS_LEFT, 0, 0, 0, 0,
                                 GetParent(control), nullptr, GetModuleHandleW(nullptr), nullptr);
    HWND previous = GetWindow(control, GW_HWNDPREV);
    SetWindowPos(label, previous ? previous : HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

} // namespace

void NameForScreenReaders(HWND control, const ControlDesign &design)
{
    PropertyServices services;
    // An empty string means no value. The description is set for every kind, buttons and check
    // boxes included.
    if (*design.accessibleDescription)
        services.Set(control, PROPID_ACC_DESCRIPTION, design.accessibleDescription);
    if (!*design.accessibleName || design.kind == ControlKind::Button ||
        design.kind == ControlKind::CheckBox)
        return;
    // A picture box is named through its window text, which the accessibility layer reads as its
    // name.
    if (design.kind == ControlKind::PictureBox)
        SetWindowTextW(control, Widen(design.accessibleName).c_str());
    else if (!services.Set(control, PROPID_ACC_NAME, design.accessibleName))
        HiddenLabelBefore(control, design.accessibleName);
}

void ForgetScreenReaderNames(HWND control)
{
    // Each call brings up its own apartment and service, then releases both when it returns.
    PropertyServices services;
    services.Clear(control);
}

} // namespace zelvan::win32
