// SPDX-License-Identifier: MIT
#include "alarm/qt/form2.h"

#include "alarm/form2design.h"
#include "platform/messagebox.h"
#include "platform/qt/forms.h"
#include "platform/qt/windowmanager.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace zelvan::qt {

Form2::Form2(QWidget *parent, MessageBox &messageBox) : QDialog(parent), m_messageBox(messageBox)
{
    const FormDesign &form = Form2Design();
    const auto design = [&form](const char *control) -> const ControlDesign & {
        return form.Control(control);
    };
    setObjectName(form.name);
    // A fixed dialog border: a caption and a close button, nothing to minimise,
    // maximise or ask for help. Owned by its parent, it stays out of the task bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(form.caption);
    setFont(DefaultFormFont());
    setSizeGripEnabled(false);
    SetFixedClientSize(*this, form);

    chkEnabled = new QCheckBox(design("chkEnabled").text, this);
    ApplyDesign(*chkEnabled, design("chkEnabled"));

    Label1 = new QLabel(design("Label1").text, this);
    ApplyDesign(*Label1, design("Label1"));

    txtTimeSet = new QLineEdit(design("txtTimeSet").text, this);
    ApplyDesign(*txtTimeSet, design("txtTimeSet"));
    Label1->setBuddy(txtTimeSet);

    cmdOK = new QPushButton(design("cmdOK").text, this);
    ApplyDesign(*cmdOK, design("cmdOK"));
    // OK answers Enter from anywhere in the dialog except a focused button,
    // which answers Enter itself; the dialog hands the default back to OK
    // when such a button loses the focus. Escape rejects the dialog, which
    // is what Annulla does.
    cmdOK->setAutoDefault(true);
    cmdOK->setDefault(design("cmdOK").isDefault);
    connect(cmdOK, &QPushButton::clicked, this, [this] { m_setting.cmdOK_Click(); });

    cmdCancel = new QPushButton(design("cmdCancel").text, this);
    ApplyDesign(*cmdCancel, design("cmdCancel"));
    cmdCancel->setAutoDefault(true);
    connect(cmdCancel, &QPushButton::clicked, this, [this] { m_setting.cmdCancel_Click(); });

    SetTabOrder(*this, form);
    chkEnabled->setFocus();
}

Flag Form2::CallAlarmSetting(QWidget *parent, Flag &Enabled, std::int16_t &timeset)
{
    // The owner holds the dialog for the length of the run: modal over it,
    // centred on it and kept out of the task bar.
    if (parentWidget() != parent)
        setParent(parent, windowFlags());
    // Over a main window that stays on top, the dialog must stay on top too.
    setWindowFlag(Qt::WindowStaysOnTopHint, parent && StaysOnTop(*parent));

    return m_setting.CallAlarmSetting(Enabled, timeset);
}

void Form2::showEvent(QShowEvent *event)
{
    // The dialog is worked from the keyboard: the focused control shows its
    // marker from the start, not only after the first Tab. Showing a window
    // clears the flag, so it is set once the dialog shows.
    setAttribute(Qt::WA_KeyboardFocusChange);
    QDialog::showEvent(event);
}

int Form2::CheckBoxValue() const
{
    switch (chkEnabled->checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    default:
        return 0;
    }
}

void Form2::SetCheckBoxValue(int value)
{
    chkEnabled->setCheckState(value == 1   ? Qt::Checked
                              : value == 2 ? Qt::PartiallyChecked
                                           : Qt::Unchecked);
}

std::string Form2::MinutesText() const
{
    return txtTimeSet->text().toStdString();
}

void Form2::SetMinutesText(const std::string &text)
{
    txtTimeSet->setText(QString::fromStdString(text));
}

NumberSeparators Form2::LocaleSeparators() const
{
    // QLocale() is the system's locale unless the program sets another.
    const QLocale locale;
    return SeparatorsFromLocale(locale.decimalPoint().toStdString(),
                                locale.groupSeparator().toStdString());
}

void Form2::ShowModal()
{
    // Escape and the close button end up in reject(), which hides the dialog.
    exec();
}

void Form2::Hide()
{
    hide();
}

void Form2::Warning(const std::string &text, const std::string &title)
{
    m_messageBox.Warning(text, title);
}

} // namespace zelvan::qt
