/*
 * Builds and runs the start dialog: a banner whose text moves step by step after a short pause,
 * three radio choices for how to begin, a show-at-start box and OK. placeAndFill sizes and centres
 * the dialog over the main window, enables only the choices that welcomeAvailability allows and
 * starts the delay timer, which then starts the step timer. OK, or a double click on an enabled
 * choice, stops the banner and hands the selected choice to carryOutWelcomeChoice together with
 * closeWindow as the way to close. closeWindow finishes the dialog only once, guarded by m_closed,
 * and then puts the focus into the main window's length field.
 */
#include "ui/welcome_window.h"

#include "files/building_files.h"
#include "core/building_view.h"
#include "model/session.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

namespace orv {

WelcomeWindow::WelcomeWindow(Session& session, Dialogs& dialogs, BuildingFiles& files, QWidget* parent)
    : QDialog(parent), m_session(session), m_dialogs(dialogs), m_files(files)
{
    setWindowTitle(QStringLiteral("kvz Orvenna - Startinformationen"));
    buildLayout();

    m_delay.setSingleShot(true);
    m_delay.setInterval(600);
    m_step.setInterval(150);
    // The single-shot delay only starts the repeating step, so the banner stands still for 600 ms
    // and then moves every 150 ms.
    connect(&m_delay, &QTimer::timeout, this, [this] { m_step.start(); });
    connect(&m_step, &QTimer::timeout, this,
            [this] { m_banner->setText(runningTextStep(m_banner->text())); });
    connect(m_showAtStart, &QCheckBox::clicked, this, &WelcomeWindow::showAtStartClicked);
    connect(m_ok, &QPushButton::clicked, this, &WelcomeWindow::accept);
}

void WelcomeWindow::buildLayout()
{
    auto* bannerPanel = new QFrame;
    bannerPanel->setAutoFillBackground(true);
    QPalette bannerColours = bannerPanel->palette();
    bannerColours.setColor(QPalette::Window, QColor(31, 78, 121));
    bannerColours.setColor(QPalette::WindowText, Qt::white);
    bannerPanel->setPalette(bannerColours);

    // A fixed-pitch font keeps the rotating text from jittering.
    m_banner = new QLabel(QString::fromUtf8(kWelcomeRunningText));
    QFont bannerFont(QStringLiteral("Monospace"));
    bannerFont.setStyleHint(QFont::TypeWriter);
    bannerFont.setPointSize(13);
    bannerFont.setBold(true);
    m_banner->setFont(bannerFont);
    auto* purpose =
        new QLabel(QStringLiteral("Ihr Programm zur einfachen und schnellen Berechnung der Gebäudeheizlast"));
    auto* bannerLayout = new QVBoxLayout(bannerPanel);
    bannerLayout->addWidget(m_banner);
    bannerLayout->addWidget(purpose);

    auto* question = new QLabel(QStringLiteral("Was möchten Sie tun?"));
    QFont questionFont = question->font();
    questionFont.setBold(true);
    question->setFont(questionFont);
    m_new = new QRadioButton(QStringLiteral("&Neue Berechnung beginnen"));
    m_last = new QRadioButton(QStringLiteral("&Letztes Gebäude öffnen (AutoSpeichern)"));
    m_saved = new QRadioButton(QStringLiteral("&Gespeichertes Gebäude öffnen"));
    m_new->setChecked(true);
    // With this filter a double click on a choice picks it and confirms at once; see eventFilter.
    for (QRadioButton* choice : {m_new, m_last, m_saved})
        choice->installEventFilter(this);

    m_showAtStart = new QCheckBox(QStringLiteral("&Fenster bei Programmstart anzeigen"));
    m_showAtStart->setChecked(m_session.settings.ShowWelcomeWindow);
    m_ok = new QPushButton(QStringLiteral("&OK"));
    m_ok->setDefault(true);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_showAtStart);
    bottom->addStretch();
    bottom->addWidget(m_ok);

    auto* choices = new QVBoxLayout;
    choices->setContentsMargins(16, 8, 16, 8);
    choices->addWidget(question);
    choices->addWidget(m_new);
    choices->addWidget(m_last);
    choices->addWidget(m_saved);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(bannerPanel);
    layout->addLayout(choices);
    layout->addLayout(bottom);
}

void WelcomeWindow::placeAndFill(const QRect& mainWindowGeometry, int extraWidth, int extraHeight)
{
    const QSize content = sizeHint();
    // The size hint grows by 25 and 40 pixels plus the caller's extra space. For example, a main
    // window at left 100 with width 800 and a dialog width of 400 give left = 100 + lround(400 /
    // 2.0) = 300.
    const int width = content.width() + 25 + extraWidth;
    const int height = content.height() + 40 + extraHeight;
    const int left =
        mainWindowGeometry.left() + static_cast<int>(std::lround((mainWindowGeometry.width() - width) / 2.0));
    setGeometry(left, mainWindowGeometry.top() + 68, width, height);

    // The timer starts here rather than in the constructor, so the banner only moves once the
    // dialog is placed.
    m_delay.start();
    // Choices without a source are disabled. m_new is never disabled here, so the checked default
    // stays usable.
    const WelcomeAvailability available = welcomeAvailability(m_session, m_files.autoSavePath());
    m_last->setEnabled(available.lastBuilding);
    m_saved->setEnabled(available.savedBuilding);
}

QString WelcomeWindow::runningText() const
{
    return m_banner->text();
}

QRadioButton* WelcomeWindow::choiceButton(WelcomeChoice choice) const
{
    switch (choice) {
    case WelcomeChoice::NewCalculation:
        return m_new;
    case WelcomeChoice::LastBuilding:
        return m_last;
    case WelcomeChoice::SavedBuilding:
        return m_saved;
    }
    // Reached only for a value outside the enumerators; it falls back to a new calculation.
    return m_new;
}

WelcomeChoice WelcomeWindow::selectedChoice() const
{
    if (m_last->isChecked())
        return WelcomeChoice::LastBuilding;
    if (m_saved->isChecked())
        return WelcomeChoice::SavedBuilding;
    // If neither other button is checked, the result is a new calculation.
    return WelcomeChoice::NewCalculation;
}

void WelcomeWindow::accept()
{
    stopRunningText();
    // closeWindow is passed as a callback, so carryOutWelcomeChoice decides when the dialog
    // closes.
    carryOutWelcomeChoice(selectedChoice(), m_files, [this] { closeWindow(); });
}

void WelcomeWindow::reject()
{
    closeWindow();
}

void WelcomeWindow::closeWindow()
{
    // The banner stops on every call. m_closed limits done() and the focus move to the first call,
    // because the accept callback, reject and the main window can all get here.
    stopRunningText();
    if (m_closed)
        return;
    m_closed = true;
    // The result is Rejected even after a choice, so finished() does not tell a choice apart from
    // a cancel.
    done(QDialog::Rejected);
    m_files.view().focusLength();
}

void WelcomeWindow::stopRunningText()
{
    m_delay.stop();
    m_step.stop();
}

void WelcomeWindow::showAtStartClicked(bool checked)
{
    // The box is set back to whatever welcomeCheckBoxChanged reports. The blocker keeps this
    // correction from emitting signals.
    const bool shown = welcomeCheckBoxChanged(checked, m_session, m_dialogs);
    const QSignalBlocker blocker(m_showAtStart);
    m_showAtStart->setChecked(shown);
}

bool WelcomeWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        auto* choice = qobject_cast<QRadioButton*>(watched);
        // Disabled choices ignore double clicks. Returning true consumes the event.
        if (choice && choice->isEnabled()) {
            choice->setChecked(true);
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace orv
