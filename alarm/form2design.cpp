// SPDX-License-Identifier: MIT
#include "alarm/form2design.h"

#include "alarm/alarmsetting.h"

namespace zelvan {

namespace {

// The dialog speaks Italian, and so does what a screen reader says of it. The
// label comes just before the box it names, which is how screen readers on
// Windows find the box's name.
constexpr ControlDesign Form2Controls[] = {
    {.name = "chkEnabled",
     .kind = ControlKind::CheckBox,
     .text = "Abilita l'allarme",
     .place = {120, 120, 1815, 375},
     .tabIndex = 0,
     .accessibleDescription =
         "Arma l'allarme: il segnale suona quando il conteggio raggiunge il tempo limite."},
    {.name = "Label1",
     .kind = ControlKind::Label,
     .text = "Tempo limite in minuti:",
     .place = {120, 600, 1815, 255},
     .tabIndex = 1,
     .tabStop = false,
     .accessibleDescription = "Etichetta della casella dei minuti."},
    {.name = "txtTimeSet",
     .kind = ControlKind::TextBox,
     .text = "",
     .place = {2040, 480, 1215, 375},
     .tabIndex = 2,
     .accessibleName = "Tempo limite in minuti",
     .accessibleDescription = "Minuti di conteggio prima dell'allarme, da 1 a 60."},
    {.name = "cmdOK",
     .kind = ControlKind::Button,
     .text = "OK",
     .place = {120, 960, 1215, 375},
     .tabIndex = 3,
     .isDefault = true,
     .accessibleDescription = "Conferma l'impostazione dell'allarme."},
    {.name = "cmdCancel",
     .kind = ControlKind::Button,
     .text = "Annulla",
     .place = {2040, 960, 1215, 375},
     .tabIndex = 4,
     .isCancel = true,
     .accessibleDescription = "Chiude senza modificare l'impostazione."},
};

} // namespace

const FormDesign &Form2Design()
{
    static const FormDesign form{"Form2", AlarmSettingCaption, 3390, 1440, Form2Controls};
    return form;
}

} // namespace zelvan
