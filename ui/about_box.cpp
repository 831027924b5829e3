// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "about_box.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "appearance.h"
#include "controls.h"
#include "program_version.h"
#include "twips.h"
#include "version_text.h"
#include "window_hints.h"

namespace korvane {
namespace {

const QString kTemplate = QStringLiteral("Template");

// The one About window, while it is open.
QPointer<AboutBox> &OpenAboutBox() {
    static QPointer<AboutBox> box;
    return box;
}

// The About window's labels wrap at their width, each in its own font.
LabelStyle Style(const QFont &font, bool transparent = false) {
    LabelStyle style;
    style.font = font;
    style.word_wrap = true;
    style.transparent = transparent;
    return style;
}

// The main window, while it is open.
QWidget *OpenMainWindow() {
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("MainForm") && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

// The program's name runs under the Exit button, which overlaps its label;
// with a face wider than the design's, its end would be hidden there, so
// the face is narrowed (never made smaller) until the name ends before it.
void FitBeforeExitButton(QLabel &label, const QPushButton &exit) {
    const int room = exit.x() - label.x();
    QFont font = label.font();
    font.setStretch(QFont::Unstretched);
    for (int stretch = QFont::Unstretched;
         stretch > QFont::ExtraCondensed &&
         QFontMetrics(font).horizontalAdvance(label.text()) > room;
         --stretch) {
        font.setStretch(stretch - 1);
    }
    label.setFont(font);
}

void Activate(AboutBox &box, QPushButton &exit) {
    box.raise();
    box.activateWindow();
    exit.setFocus();
}

}  // namespace

AboutBox::AboutBox() : QDialog(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Form1"));
    // The title is never seen; a screen reader says this instead.
    setAccessibleName(tr("About Korvane - Quellmark"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Qt lets a tool window close without keeping the program alive; this
    // one counts like the main window, so the program ends only when the
    // last of the two has closed.
    setAttribute(Qt::WA_QuitOnClose, true);
    setFixedSize(Twips(4680), Twips(3240));
    setFont(DialogFont(8.25));
    setAutoFillBackground(true);

    const QFont normal = DialogFont(8.25);
    const QFont bold = DialogFont(8.25, true);
    const QColor blue(0, 0, 255);

    auto *frame1 = new QFrame(this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setGeometry(TwipsRect(120, 0, 4455, 3135));
    frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);  // etched, no caption
    frame1->setAutoFillBackground(true);

    // Created in reading order, row by row from the top and left to right
    // in a row, since a screen reader reads them in the order of creation.
    // That order also stacks them: the Exit button comes after the program
    // name, which it overlaps and is drawn over.
    auto *image1 = new QLabel(frame1);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setGeometry(TwipsRect(120, 240, 1200, 1200));
    image1->setPixmap(Artwork(QStringLiteral(":/korvane/emblem.gif"), image1->size(),
                              image1->devicePixelRatioF()));
    image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image1->setAccessibleName(tr("Korvane - Quellmark emblem"));

    lbl_program_name_ = MakeLabel(frame1, "lblProgramName", kTemplate,
                                  TwipsRect(1440, 240, 2895, 255), Style(DialogFont(9.75, true)));

    // The only control that takes the focus.
    cmd_exit_ = new QPushButton(tr("Exit"), frame1);
    cmd_exit_->setObjectName(QStringLiteral("cmdExit"));
    cmd_exit_->setGeometry(TwipsRect(3900, 120, 495, 315));
    cmd_exit_->setFont(normal);
    cmd_exit_->setDefault(true);
    cmd_exit_->setAutoDefault(true);
    cmd_exit_->setCursor(Qt::CrossCursor);
    connect(cmd_exit_, &QPushButton::clicked, this, &QWidget::close);

    lbl_program_type_ = MakeLabel(frame1, "lblProgramType", kTemplate,
                                  TwipsRect(1440, 480, 2655, 255), Style(bold));
    lbl_program_version_ = MakeLabel(frame1, "lblProgramVersion", kTemplate,
                                     TwipsRect(1440, 720, 735, 255), Style(normal));
    QLabel *label6_0 =
        MakeLabel(frame1, "Label6", tr("Programming: %1").arg(QStringLiteral("Sam")),
                  TwipsRect(1440, 960, 1695, 255), Style(normal));
    label6_1_ = MakeLabel(frame1, "Label6", tr("Offsets: %1").arg(QStringLiteral("Alex")),
                          TwipsRect(1440, 1200, 1335, 255), Style(normal, true));
    label7_ =
        MakeLabel(frame1, "Label7", kTemplate, TwipsRect(120, 1440, 4215, 975), Style(normal));
    MakeLabel(frame1, "Label4", tr("URL:"), TwipsRect(120, 2400, 495, 255), Style(normal));
    QLabel *label5 = MakeLabel(frame1, "Label5", QStringLiteral("www.example.org"),
                               TwipsRect(600, 2400, 3135, 255), Style(bold));
    QLabel *email1_0 = MakeLabel(frame1, "lblEmail1", tr("Email: "),
                                 TwipsRect(120, 2640, 495, 255), Style(normal));
    QLabel *address1_0 = MakeLabel(frame1, "lblEmailAdress1", QStringLiteral("sam@example.org"),
                                   TwipsRect(600, 2640, 1935, 255), Style(normal));
    lbl_email1_1_ = MakeLabel(frame1, "lblEmail1", tr("Email: "), TwipsRect(120, 2880, 495, 255),
                              Style(normal, true));
    lbl_email_adress1_1_ = MakeLabel(frame1, "lblEmailAdress1", QStringLiteral("alex@example.org"),
                                     TwipsRect(600, 2880, 1935, 255), Style(normal, true));

    coloured_labels_ = {{label6_0, blue},
                        {label6_1_, blue},
                        {label5, kDesktopColour},
                        {address1_0, kDesktopColour},
                        {lbl_email_adress1_1_, kDesktopColour}};
    ApplyTextColours();

    // The members of index 1 of each control array are hidden at first.
    for (QLabel *label : {email1_0, address1_0, label6_0}) {
        SetControlIndex(label, 0);
    }
    for (QLabel *label : {lbl_email1_1_, lbl_email_adress1_1_, label6_1_}) {
        SetControlIndex(label, 1);
        label->hide();
    }
    cmd_exit_->setFocus();

    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

void AboutBox::ApplyTextColours() {
    // Every label shows the window's own background, opaque or not. The
    // labels' palettes name their text colour alone and take every other
    // colour from the window; they still hold the old ones while the
    // window hears of a new scheme, so the window's colour is the one used.
    const QColor background = palette().color(QPalette::Window);
    for (const auto &[label, colour] : coloured_labels_) {
        QPalette text_only;
        text_only.setColor(QPalette::WindowText, ReadableColour(colour, background));
        label->setPalette(text_only);
    }
}

void AboutBox::DescribeForScreenReaders() {
    // Row by row from the top, as the eye reads them, a row's labels on one
    // line ("URL: www.example.org"); the labels were made in that order.
    QStringList lines;
    QString row;
    int row_top = -1;
    const auto end_row = [&] {
        for (const QString &line : row.split(QLatin1Char('\n'))) {
            if (!line.trimmed().isEmpty()) {
                lines << line.trimmed();
            }
        }
        row.clear();
    };
    for (const QLabel *label : findChildren<QLabel *>()) {
        if (label->isHidden() || label->text().isEmpty()) {
            continue;  // the emblem has a name of its own
        }
        if (label->y() != row_top) {
            end_row();
            row_top = label->y();
        }
        if (!row.isEmpty() && !row.endsWith(QLatin1Char(' '))) {
            row += QLatin1Char(' ');
        }
        row += label->text();
    }
    end_row();
    setAccessibleDescription(lines.join(QLatin1Char('\n')));
}

void AboutBox::changeEvent(QEvent *event) {
    // A new colour scheme: the fixed colours are weighed against it again.
    if (event->type() == QEvent::PaletteChange) {
        ApplyTextColours();
    }
    QDialog::changeEvent(event);
}

void AboutBox::keyPressEvent(QKeyEvent *event) {
    // There is no cancel button, so Esc does nothing; a dialog would close.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ShowAboutBox() {
    QPointer<AboutBox> &box = OpenAboutBox();
    if (box.isNull()) {
        box = new AboutBox();
        // No task-bar button and no owner; under Wayland, though, the main
        // window as its parent, or it would stand in the task bar there.
        KeepOffTaskBar(box);
        SetWaylandParent(box, OpenMainWindow());
    }
    box->lbl_program_name_->setText(QStringLiteral("Korvane: Quellmark (SNES)"));
    box->lbl_program_version_->setText(
        QString::fromStdString(MakeVersionText(kVersionMajor, kVersionMinor, kVersionRevision)));
    box->lbl_program_type_->setText(AboutBox::tr("Save State Editor"));
    box->label6_1_->show();
    box->lbl_email1_1_->show();
    box->lbl_email_adress1_1_->show();
    box->label7_->setText(QStringList{
        AboutBox::tr("Release #%1").arg(3), QString(),
        AboutBox::tr("Thanks to %1 for finding where the values are kept.")
            .arg(QStringLiteral("Alex")),
        AboutBox::tr("Thanks to %1 for testing every release.").arg(QStringLiteral("Jo"))}
                              .join(QLatin1Char('\n')));
    FitBeforeExitButton(*box->lbl_program_name_, *box->cmd_exit_);
    box->DescribeForScreenReaders();
    box->show();
    // Asked for by the user, the window comes up active with its Exit
    // button focused, so that Enter or Space closes it at once; also when
    // it was open already, perhaps behind the main window.
    Activate(*box, *box->cmd_exit_);
}

void KeepAboutBoxAfterMainWindow() {
    QPointer<AboutBox> &box = OpenAboutBox();
    if (box.isNull()) {
        return;
    }
    SetWaylandParent(box, nullptr);
    // Once the main window has gone, which would take the activation with it.
    QTimer::singleShot(0, box, [box = box.data()] { Activate(*box, *box->cmd_exit_); });
}

}  // namespace korvane
