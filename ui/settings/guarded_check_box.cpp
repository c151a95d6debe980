/*
 * Creates named check boxes for the settings pages, and puts a Yes/No warning in front of
 * unticking a box.
 */
#include "ui/settings/guarded_check_box.h"

#include "model/dialogs.h"

#include <QCheckBox>

namespace orv {

QCheckBox* namedCheckBox(const QString& name, const QString& caption)
{
    auto* box = new QCheckBox(caption);
    box->setObjectName(name);
    return box;
}

void askBeforeSwitchingOff(QCheckBox* box, Dialogs& dialogs, const char* caption, const char* question)
{
    QObject::connect(box, &QCheckBox::clicked, box, [box, &dialogs, caption, question](bool checked) {
        // Ticking never asks. Qt's clicked comes from the user, not from setChecked, so filling
        // the page raises no question.
        if (checked)
            return;
        const Message ask{QString::fromUtf8(question), QString::fromUtf8(caption), MessageIcon::Warning,
                          MessageButtons::YesNo, MessageAnswer::No};
        // The default answer is No, and any answer other than Yes ticks the box again.
        if (dialogs.show(ask) != MessageAnswer::Yes)
            box->setChecked(true);
    });
}

} // namespace orv
