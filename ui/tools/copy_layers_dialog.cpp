/*
 * Shows a small window-modal dialog over the layer calculator with one radio button for each
 * component kind from 1 to 4. The current kind is disabled and a preselected other kind is
 * checked. The Copy button, or a double click on an enabled option through eventFilter, accepts
 * the dialog and then emits copyRequested with the chosen kind. WA_DeleteOnClose makes each
 * instance delete itself after closing, whether accepted or rejected.
 */
#include "ui/tools/copy_layers_dialog.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace orv {

CopyLayersDialog::CopyLayersDialog(int currentKind, QWidget* calculator)
    : QDialog(calculator, Qt::Dialog | Qt::WindowStaysOnTopHint)
{
    setObjectName("copyLayersDialog");
    setWindowTitle("Kopieren in aktuellen k-Wert");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Bitte k-Wert wählen, dessen Schichten eingefügt werden sollen"));
    auto* warning = new QLabel("Achtung! Alle Schichten des aktuellen Bauteils werden überschrieben!");
    warning->setStyleSheet("font-weight: bold;");
    layout->addWidget(warning);

    auto* frame = new QGroupBox;
    frame->setAccessibleName("Schichten kopieren aus");
    auto* options = new QVBoxLayout(frame);
    const char* const captions[] = {"A&ußenwand", "&Dach/Decke", "A&W erdreichberührt", "K&ellerboden"};
    // Kind k is stored at index k - 1, the same mapping option() uses.
    for (int kind = 1; kind <= 4; ++kind) {
        auto* option = new QRadioButton(QString::fromUtf8(captions[kind - 1]));
        option->setObjectName(QStringLiteral("copySource%1").arg(kind));
        // The dialog filters each option's events, so a double click can choose and copy in one
        // step.
        option->installEventFilter(this);
        m_options[kind - 1] = option;
        options->addWidget(option);
    }
    layout->addWidget(frame);
    // A kind cannot copy onto itself. currentKind must lie in 1 to 4, since option() uses
    // std::array::at.
    option(currentKind)->setEnabled(false);
    option(preselectedSource(currentKind))->setChecked(true);

    auto* buttons = new QHBoxLayout;
    auto* copyButton = new QPushButton("&Kopieren");
    copyButton->setObjectName("copyButton");
    copyButton->setDefault(true);
    auto* cancel = new QPushButton("&Abbruch");
    cancel->setObjectName("cancelButton");
    // Only Copy answers Enter, as the default button.
    cancel->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(copyButton);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(copyButton, &QPushButton::clicked, this, &CopyLayersDialog::copy);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Current kind 1 starts from 3, 2 from 1 and 3 from 4; kind 4 and any other value fall to 3. For
// kinds 1 to 4 the result never equals the current kind, so the checked option is always enabled.
int CopyLayersDialog::preselectedSource(int currentKind)
{
    switch (currentKind) {
    case 1:
        return 3;
    case 2:
        return 1;
    case 3:
        return 4;
    default:
        return 3;
    }
}

int CopyLayersDialog::selectedKind() const
{
    for (int kind = 1; kind <= 4; ++kind)
        if (option(kind)->isChecked())
            return kind;
    // Returns 0 when nothing is checked; copy() then emits nothing.
    return 0;
}

void CopyLayersDialog::placeAndFill(const QRect& calculator)
{
    // Activating the layout first gives sizeHint its final value. Example: a calculator 600 wide
    // and a dialog 300 wide put the dialog 150 pixels right of the calculator's left edge.
    layout()->activate();
    const QSize size = sizeHint();
    move(calculator.left() + static_cast<int>(std::lround((calculator.width() - size.width()) / 2.0)),
         calculator.top() + 200);
    show();
    // Focus goes to the checked option, which is the preselected one unless the user changed it.
    option(selectedKind())->setFocus();
}

void CopyLayersDialog::copy()
{
    const int source = selectedKind();
    // Accepted before emitting, so the dialog is already closed when the copy runs.
    accept();
    if (source != 0)
        emit copyRequested(source);
}

bool CopyLayersDialog::eventFilter(QObject* watched, QEvent* event)
{
    auto* option = qobject_cast<QRadioButton*>(watched);
    // Disabled options, meaning the current kind, ignore double clicks. A handled double click is
    // consumed so nothing else acts on it.
    if (event->type() == QEvent::MouseButtonDblClick && option && option->isEnabled()) {
        option->setChecked(true);
        copy();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace orv
